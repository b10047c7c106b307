/*
 * Moves the focus into and out of the numeric edit with simulated keys, clicks and window
 * switches, and checks the text, the selection, the signals and what the neighbouring widgets
 * notice. The tests put the edit into a known state first and attach their spies afterwards, so
 * signals caused by the set-up are not counted. leaveEdit() provides the two ways out, and
 * runModalDialog() gives an exit handler a nested event loop, during which the window loses its
 * activation. Tests with such a dialog then wait for the focus, because activation comes back
 * through events.
 */
#include "tst_numedit_focus.h"

#include "numedit_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using korva::TNumEdit;

namespace {

enum class Leave { Tab, Click };

void leaveEdit(NumEditWindow& w, Leave how)
{
    if (how == Leave::Tab)
        QTest::keyClick(w.edit, Qt::Key_Tab);
    else
        QTest::mouseClick(w.next, Qt::LeftButton);
}

// Runs a modal dialog the way a message box of an exit handler would, and
// closes it from its own event loop. The window manager activates the parent
// again when a dialog closes; the offscreen platform leaves that to us.
void runModalDialog(QWidget* parent)
{
    QDialog dialog(parent);
    // Queued before exec(), which blocks: the zero timer fires as soon as the dialog's own loop
    // runs. Without it exec() would not return.
    QTimer::singleShot(0, &dialog, &QDialog::accept);
    dialog.exec();
    parent->activateWindow();
}

} // namespace

// Lets a Leave travel through QVariant, which addColumn and QFETCH need. The macro specialises a
// template of the global namespace, so it stands outside the unnamed one.
Q_DECLARE_METATYPE(Leave)

void NumEditFocusTest::cleanup() { verifyNoWindowLeftOpen(); }

void NumEditFocusTest::enteringRewritesAndSelectsAll()
{
    NumEditWindow w;
    QVERIFY(w.show());
    // The text has to be set while the focus is elsewhere, so that the Backtab below is a real
    // entry into the edit.
    w.next->setFocus();
    w.edit->setText(QStringLiteral("1.234,5"));
    QSignalSpy entered(w.edit, &TNumEdit::entered);

    QTest::keyClick(w.next, Qt::Key_Backtab);

    QVERIFY(w.edit->hasFocus());
    // The dot is grouping and the comma the decimal separator: "1.234,5" is read as 1234.5 and
    // written back ungrouped with two places.
    QCOMPARE(w.edit->text(), QStringLiteral("1234,50"));
    QCOMPARE(w.edit->selectedText(), w.edit->text());
    QCOMPARE(entered.count(), 1);
}

void NumEditFocusTest::firstClickSelectsAll()
{
    NumEditWindow w;
    QVERIFY(w.show());
    w.next->setFocus();
    w.edit->setValue(1234.5);

    // A mouse press normally places the caret and drops the selection, so selecting on focus-in
    // alone would not survive this click.
    QTest::mouseClick(w.edit, Qt::LeftButton);
    QVERIFY(w.edit->hasFocus());
    QCOMPARE(w.edit->selectedText(), QStringLiteral("1234,50"));

    // A click into the focused control places the caret as usual.
    QTest::mouseClick(w.edit, Qt::LeftButton);
    QVERIFY(!w.edit->hasSelectedText());
}

void NumEditFocusTest::rangeCheckOnLeaving_data()
{
    QTest::addColumn<double>("minValue");
    QTest::addColumn<double>("maxValue");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("handlerConnected");
    QTest::addColumn<Leave>("how");
    QTest::addColumn<bool>("leaves");
    QTest::addColumn<int>("beeps");

    QTest::newRow("above the range, by Tab") << 1.0 << 10.0 << "11" << true << Leave::Tab << false << 0;
    QTest::newRow("above the range, by click") << 1.0 << 10.0 << "11" << true << Leave::Click << false << 0;
    // "0,5" is 0.5, below 1. The beep stands in for the signal only when nothing is connected to
    // it; the refused rows with a handler expect no beep.
    QTest::newRow("below the range, nobody listening: beep")
        << 1.0 << 10.0 << "0,5" << false << Leave::Tab << false << 1;
    QTest::newRow("upper bound is inside") << 1.0 << 10.0 << "10" << true << Leave::Tab << true << 0;
    QTest::newRow("lower bound is inside") << 1.0 << 10.0 << "1" << true << Leave::Click << true << 0;
    QTest::newRow("negative range") << -5.0 << -1.0 << "-3" << true << Leave::Tab << true << 0;
    // Two zero bounds switch the check off, so even -99999 may leave.
    QTest::newRow("both bounds 0: no range") << 0.0 << 0.0 << "-99999" << true << Leave::Tab << true << 0;
}

void NumEditFocusTest::rangeCheckOnLeaving()
{
    QFETCH(double, minValue);
    QFETCH(double, maxValue);
    QFETCH(QString, text);
    QFETCH(bool, handlerConnected);
    QFETCH(Leave, how);
    QFETCH(bool, leaves);

    NumEditWindow w;
    QVERIFY(w.show());
    w.edit->setMinValue(minValue);
    w.edit->setMaxValue(maxValue);
    w.prepare(text, 0);
    QSignalSpy exited(w.edit, &TNumEdit::exited);
    int outOfRange = 0;
    // A plain counter, connected only on request: a QSignalSpy on outOfRange would itself be a
    // listener and spoil the row that needs none.
    if (handlerConnected)
        connect(w.edit, &TNumEdit::outOfRange, w.edit, [&outOfRange] { ++outOfRange; });
    // Baselines taken after the set-up, which moves the focus too; only the differences are
    // compared below.
    const int nextFocusIns = w.focusIns(w.next);
    const int nextFocusOuts = w.focusOuts(w.next);

    const BeepCounter beeps;
    leaveEdit(w, how);

    QCOMPARE(w.next->hasFocus(), leaves);
    QCOMPARE(exited.count(), leaves ? 1 : 0);
    QCOMPARE(outOfRange, !leaves && handlerConnected ? 1 : 0);
    QTEST(beeps.count(), "beeps");
    // The widget the focus was going to hears nothing of a refused change.
    QCOMPARE(w.focusIns(w.next) - nextFocusIns, leaves ? 1 : 0);
    QCOMPARE(w.focusOuts(w.next) - nextFocusOuts, 0);
    if (!leaves) {
        QVERIFY(w.edit->hasFocus());
        // After a refusal the whole text is selected, so the next digit typed replaces the wrong
        // number.
        QCOMPARE(w.edit->selectedText(), w.edit->text());
    }
}

// The dialog takes the activation away and gives it back while the exit is still being handled.
// That must count as one exit and no new entry, and the Tab target must see no focus event at all.
void NumEditFocusTest::exitHandlerKeepsTheFocus()
{
    NumEditWindow w;
    QVERIFY(w.show());
    w.prepare(QStringLiteral("7"), 1);
    QSignalSpy entered(w.edit, &TNumEdit::entered);
    int exits = 0;
    connect(w.edit, &TNumEdit::exited, w.edit, [&] {
        ++exits;
        runModalDialog(&w.window); // the window's "not found" message
        w.edit->keepFocus();
    });

    QTest::keyClick(w.edit, Qt::Key_Tab);

    QTRY_VERIFY(w.edit->hasFocus()); // once the window is active again
    QCOMPARE(exits, 1);
    QCOMPARE(w.edit->selectedText(), QStringLiteral("7"));
    QCOMPARE(w.focusIns(w.next), 0);
    QCOMPARE(w.focusOuts(w.next), 0);
    QCOMPARE(entered.count(), 0);
}

// The same dialog without keepFocus(): the clicked edit ends up with the focus and is entered
// exactly once, although the window was deactivated in between.
void NumEditFocusTest::exitHandlerWithDialogLetsGo()
{
    NumEditWindow w;
    QVERIFY(w.show());
    w.prepare(QStringLiteral("7"), 1);
    connect(w.edit, &TNumEdit::exited, w.edit, [&] { runModalDialog(&w.window); });
    QSignalSpy lastEntered(w.last, &TNumEdit::entered);
    QSignalSpy lastExited(w.last, &TNumEdit::exited);

    QTest::mouseClick(w.last, Qt::LeftButton);

    QTRY_VERIFY(w.last->hasFocus()); // once the window is active again
    QCOMPARE(w.focusIns(w.last), 1);
    QCOMPARE(lastEntered.count(), 1);
    QCOMPARE(lastExited.count(), 0);
    QCOMPARE(w.last->selectedText(), QStringLiteral("0,00"));
    // Once left, the edit shows its display form: the typed "7" becomes "7,00".
    QCOMPARE(w.edit->shownText(), QStringLiteral("7,00"));
}

void NumEditFocusTest::exitHandlerMovesTheFocusElsewhere()
{
    NumEditWindow w;
    QVERIFY(w.show());
    w.prepare(QStringLiteral("7"), 1);
    // The handler's own choice wins over the Tab target, which must not receive the focus even
    // briefly.
    connect(w.edit, &TNumEdit::exited, w.edit, [&] { w.last->setFocus(Qt::OtherFocusReason); });

    QTest::keyClick(w.edit, Qt::Key_Tab);

    QVERIFY(w.last->hasFocus());
    QCOMPARE(w.focusIns(w.next), 0);
    QCOMPARE(w.focusIns(w.last), 1);
}

void NumEditFocusTest::windowSwitchIsNotAnExit()
{
    NumEditWindow w;
    QVERIFY(w.show());
    w.edit->setMinValue(1);
    w.edit->setMaxValue(10);
    // 11 lies above the maximum of 10, so a range check triggered by the window switch would show
    // up in outOfRange.
    w.prepare(QStringLiteral("11"), 2);
    QSignalSpy entered(w.edit, &TNumEdit::entered);
    QSignalSpy exited(w.edit, &TNumEdit::exited);
    QSignalSpy outOfRange(w.edit, &TNumEdit::outOfRange);

    {
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    }
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));

    QVERIFY(w.edit->hasFocus());
    QCOMPARE(w.edit->cursorPosition(), 2);
    QCOMPARE(entered.count(), 0);
    QCOMPARE(exited.count(), 0);
    QCOMPARE(outOfRange.count(), 0);
}
