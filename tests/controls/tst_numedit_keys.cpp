/*
 * Sends keys, clipboard text and input method text to the numeric edit in a shown window and
 * compares the resulting text, caret and number of beeps. Typing and navigation are table driven:
 * a row gives the starting text and caret, and the test replays its keys from there. A refused
 * character leaves the text alone and beeps once, while navigation keys and Enter stay silent. For
 * Enter the edit sits directly in a KeyRecorder, which shows what the edit hands on to its parent.
 */
#include "tst_numedit_keys.h"

#include "numedit_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

using korva::TNumEdit;

namespace {

// No real selection length is negative, so -1 is free to mean the whole text, whatever its length.
constexpr int allSelected = -1;

// Records the keys that reach a widget, to see what the edit passes on.
class KeyRecorder : public QWidget {
public:
    QList<int> keys;

protected:
    // Qt offers a key to the parent widget when the child ignores the event, so a key listed here
    // was not consumed by the edit.
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
};

} // namespace

void NumEditKeysTest::cleanup() { verifyNoWindowLeftOpen(); }

void NumEditKeysTest::typing_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("selectionLength"); // -1: all selected
    QTest::addColumn<QString>("keys");        // "\b" is Backspace
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedCaret");
    QTest::addColumn<int>("beeps");

    // Separator
    QTest::newRow("dot is typed as the locale's comma") << 2 << "12" << 2 << 0 << "."
                                                        << "12," << 3 << 0;
    QTest::newRow("separator refused without decimals") << 0 << "12" << 2 << 0 << ".,"
                                                        << "12" << 2 << 2;
    // The comma goes in after "12", giving "12,345"; two places are allowed, so the 5 is dropped
    // and "12,34" remains.
    QTest::newRow("separator keeps at most the decimal places after it") << 2 << "12345" << 2 << 0 << ","
                                                                         << "12,34" << 3 << 0;
    // Here only two digits follow the caret, so "1,23" already fits and nothing is cut.
    QTest::newRow("separator near the end keeps every digit") << 2 << "123" << 1 << 0 << ","
                                                              << "1,23" << 2 << 0;
    // A number has one separator. The second comma leaves the text as it is and moves the caret
    // from 1 to 3, just behind the existing one, without a beep.
    QTest::newRow("second separator jumps past the first") << 2 << "12,3" << 1 << 0 << ","
                                                           << "12,3" << 3 << 0;
    // The selected text goes first, its comma included, so the new comma is the only one and is
    // accepted.
    QTest::newRow("separator replaces a whole selection") << 2 << "12,34" << 0 << allSelected << ","
                                                          << "," << 1 << 0;

    // Full decimal places
    QTest::newRow("full decimals, caret at the end: digit refused") << 2 << "12,34" << 5 << 0 << "5"
                                                                    << "12,34" << 5 << 1;
    // Inserting 9 at caret 4 gives "12,394"; the digit beyond the second place falls off, leaving
    // "12,39". With the caret at the end, as in the row before, the new digit itself would be the
    // extra one, so it is refused.
    QTest::newRow("full decimals, caret inside: last digit pushed out") << 2 << "12,34" << 4 << 0 << "9"
                                                                        << "12,39" << 5 << 0;
    // Two steps: 9 turns "12,34" into "12,93" with the caret at 4, then 8 turns that into "12,98"
    // with the caret at 5.
    QTest::newRow("full decimals, caret after the separator") << 2 << "12,34" << 3 << 0 << "98"
                                                              << "12,98" << 5 << 0;
    QTest::newRow("full decimals do not limit the integer part") << 2 << "12,34" << 1 << 0 << "9"
                                                                 << "192,34" << 2 << 0;
    QTest::newRow("backspace at the end of full decimals") << 2 << "12,34" << 5 << 0 << "\b"
                                                           << "12,3" << 4 << 0;
    // Backspace must delete one character only, never push a digit out too.
    QTest::newRow("backspace inside full decimals") << 2 << "12,34" << 4 << 0 << "\b"
                                                    << "12,4" << 3 << 0;
    // The 7 would be a third decimal place at the end of the text, hence the single beep.
    QTest::newRow("a number typed from scratch stops at two places") << 2 << "" << 0 << 0 << "1234,567"
                                                                     << "1234,56" << 7 << 1;

    // Minus
    QTest::newRow("minus makes 150 negative, caret before the same digit") << 0 << "150" << 1 << 0 << "-"
                                                                           << "-150" << 2 << 0;
    // The caret follows the sign: "-150" with the caret at 2 after the first minus, "150" with the
    // caret at 1 after the second.
    QTest::newRow("minus twice gives 150 back") << 0 << "150" << 1 << 0 << "--"
                                                << "150" << 1 << 0;
    // Zero takes no sign, but the key is not an error either: no beep.
    QTest::newRow("minus leaves 0 alone") << 0 << "0" << 1 << 0 << "-"
                                          << "0" << 1 << 0;
    // Removing the sign must not pull the caret below 0.
    QTest::newRow("minus with the caret before the sign") << 0 << "-150" << 0 << 0 << "-"
                                                          << "150" << 0 << 0;
    // Minus changes the sign of the number instead of replacing the selected "50". The caret ends
    // at the start of the selection, moved by the new sign: 1 + 1 = 2.
    QTest::newRow("minus toggles even with part of the text selected") << 2 << "150,00" << 1 << 2 << "-"
                                                                       << "-150,00" << 2 << 0;
    QTest::newRow("minus replaces a whole selection") << 0 << "150" << 0 << allSelected << "-5"
                                                      << "-5" << 2 << 0;
    QTest::newRow("digit in front of the minus refused") << 0 << "-150" << 0 << 0 << "7"
                                                         << "-150" << 0 << 1;
    // The same digit at the same place as in the row before, but the selected minus is replaced,
    // so nothing ends up in front of a sign.
    QTest::newRow("digit over a selected minus accepted") << 0 << "-150" << 0 << 1 << "7"
                                                          << "7150" << 1 << 0;

    // Filter
    QTest::newRow("letters and spaces refused") << 2 << "12" << 2 << 0 << "a b+"
                                                << "12" << 2 << 4;
    QTest::newRow("digits replace a whole selection") << 2 << "12,34" << 0 << allSelected << "7"
                                                      << "7" << 1 << 0;
}

void NumEditKeysTest::typing()
{
    QFETCH(int, decimals);
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(int, selectionLength);
    QFETCH(QString, keys);

    NumEditWindow w;
    QVERIFY(w.show());
    w.edit->setDecimals(decimals);
    // The decimals are set before the text, so that the row's text is what the keys meet.
    w.prepare(start, caret, selectionLength);

    const BeepCounter beeps;
    // The keys arrive one by one, so a row with several keys also passes through the states in
    // between.
    QTest::keyClicks(w.edit, keys);

    QTEST(w.edit->text(), "expected");
    QTEST(w.edit->cursorPosition(), "expectedCaret");
    QTEST(beeps.count(), "beeps");
}

void NumEditKeysTest::navigationKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedCaret");

    QTest::newRow("left") << int(Qt::Key_Left) << "-1234,5" << 2;
    QTest::newRow("right") << int(Qt::Key_Right) << "-1234,5" << 4;
    QTest::newRow("home") << int(Qt::Key_Home) << "-1234,5" << 0;
    QTest::newRow("end") << int(Qt::Key_End) << "-1234,5" << 7;
    // The caret stands between 2 and 3 in "-1234,5"; Delete takes the 3 and the caret stays.
    QTest::newRow("delete") << int(Qt::Key_Delete) << "-124,5" << 3;
}

void NumEditKeysTest::navigationKeys()
{
    QFETCH(int, key);

    NumEditWindow w;
    QVERIFY(w.show());
    w.prepare(QStringLiteral("-1234,5"), 3);

    const BeepCounter beeps;
    QTest::keyClick(w.edit, Qt::Key(key));

    QTEST(w.edit->text(), "expected");
    QTEST(w.edit->cursorPosition(), "expectedCaret");
    QCOMPARE(beeps.count(), 0);
}

void NumEditKeysTest::enterReachesTheWindow()
{
    KeyRecorder window;
    // The recorder is the parent and so deletes the edit; no other widget stands between them that
    // could take the keys.
    auto* edit = new TNumEdit(&window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();

    const BeepCounter beeps;
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter);

    // Return and the keypad's Enter are different key codes, and both have to get through, in the
    // order pressed.
    QCOMPARE(window.keys, (QList<int>{Qt::Key_Return, Qt::Key_Enter}));
    QCOMPARE(beeps.count(), 0);
}

void NumEditKeysTest::clipboard()
{
    NumEditWindow w;
    QVERIFY(w.show());
    QClipboard* clipboard = QGuiApplication::clipboard();

    w.prepare(QStringLiteral("-150,25"), 1, 3);
    QTest::keyClick(w.edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("150"));

    QTest::keyClick(w.edit, Qt::Key_X, Qt::ControlModifier);
    // Cutting may leave a text that is no complete number; the sign and the decimals stay as they
    // were.
    QCOMPARE(w.edit->text(), QStringLiteral("-,25"));

    // Pasted text is taken as it is; the value skips what is not a number.
    clipboard->setText(QStringLiteral("12abc3"));
    w.edit->selectAll();
    // Created after the cut, so it counts from the first paste on: 0 there, and 1 after the
    // refused paste below.
    const BeepCounter beeps;
    QTest::keyClick(w.edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.edit->text(), QStringLiteral("12abc3"));
    QCOMPARE(w.edit->value(), 123.0);
    QCOMPARE(beeps.count(), 0);

    // Nothing goes in front of the minus sign, pasted or typed.
    w.prepare(QStringLiteral("-150"), 0);
    // The clipboard still holds "12abc3". With the caret before the minus the whole paste is
    // refused with one beep, not one for each character.
    QTest::keyClick(w.edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.edit->text(), QStringLiteral("-150"));
    QCOMPARE(beeps.count(), 1);
}

// Text committed by an input method does not come as key presses, so the filter has to work on
// this path as well. Of "3é,4" only the é is refused, with one beep, and "12" becomes "123,4".
void NumEditKeysTest::inputMethodTextIsFiltered()
{
    NumEditWindow w;
    QVERIFY(w.show());
    w.prepare(QStringLiteral("12"), 2);

    const BeepCounter beeps;
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("3é,4"));
    QCoreApplication::sendEvent(w.edit, &commit);

    QCOMPARE(w.edit->text(), QStringLiteral("123,4"));
    QCOMPARE(beeps.count(), 1);
}

// Minus, a digit and the separator are handled specially by the edit, so each could slip past the
// read-only state. The state is set last, after the text is in place.
void NumEditKeysTest::readOnlyTextIsNotToggled()
{
    NumEditWindow w;
    QVERIFY(w.show());
    w.prepare(QStringLiteral("150,00"), 1);
    w.edit->setReadOnly(true);

    QTest::keyClicks(w.edit, QStringLiteral("-7,"));

    QCOMPARE(w.edit->text(), QStringLiteral("150,00"));
}
