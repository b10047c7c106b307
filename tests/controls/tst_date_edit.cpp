// The date edit typed and picked as a person does, offscreen: the mask, the
// empty state, the editor's own validation, the calendar pop-up.
#include "controls/date_edit.h"
#include "tests/support/ui_test_support.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFrame>
#include <QPushButton>
#include <QTest>

using korva::DateEdit;

// Each test function, and each row of typing, starts from a new, empty, focused editor made by
// init() and destroyed by cleanup().
class DateEditTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        edit_ = std::make_unique<DateEdit>();
        edit_->show();
        edit_->activateWindow();
        // Simulated keys depend on the focus, which the editor gets only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(edit_.get()));
        edit_->setFocus();
    }
    void cleanup() { edit_.reset(); }

    // Empty counts as valid although date() is not, so validate() alone does not prove that there
    // is a date.
    void startsEmpty()
    {
        QCOMPARE(edit_->maskText(), DateEdit::kEmptyMask);
        QCOMPARE(edit_->maskText(), QStringLiteral("  /  /    "));
        QVERIFY(edit_->isEmptyMask());
        QVERIFY(!edit_->date().isValid());
        QVERIFY(edit_->validate());
    }

    // The rows pair the keys with the mask they leave. An impossible or unfinished date keeps its
    // text but yields no date and fails validation.
    void typing_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QDate>("date"); // invalid: no date
        QTest::addColumn<bool>("valid");

        QTest::newRow("a day") << "15032026"
                               << "15/03/2026" << QDate(2026, 3, 15) << true;
        QTest::newRow("29 February of a leap year") << "29022028"
                                                    << "29/02/2028" << QDate(2028, 2, 29) << true;
        // Kept as typed, never moved to another day.
        QTest::newRow("31 February") << "31022026"
                                     << "31/02/2026" << QDate() << false;
        QTest::newRow("month 13") << "01132026"
                                  << "01/13/2026" << QDate() << false;
        // Four digits fill day and month; the four year places stay blank, and the mask is no
        // longer an empty one.
        QTest::newRow("typed halfway") << "0303"
                                       << "03/03/    " << QDate() << false;
        // The a, b and x are dropped without using up a place, which leaves 15032026.
        QTest::newRow("letters are not taken") << "ab1503x2026"
                                               << "15/03/2026" << QDate(2026, 3, 15) << true;
    }
    void typing()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QDate, date);
        QFETCH(bool, valid);
        // Typing fills the mask from the caret on, so the caret must stand on the first day digit.
        QTest::keyClick(edit_.get(), Qt::Key_Home);
        QTest::keyClicks(edit_.get(), keys);
        QCOMPARE(edit_->maskText(), shown);
        QCOMPARE(edit_->date(), date);
        QCOMPARE(edit_->validate(), valid);
        QVERIFY(!edit_->isEmptyMask());
    }

    // Covers both ways to empty the field: select all and delete by keyboard, and setDate() with
    // an invalid date.
    void clearingGivesTheEmptyMaskBack()
    {
        edit_->setDate(QDate(2026, 3, 3));
        QCOMPARE(edit_->maskText(), QStringLiteral("03/03/2026"));
        QTest::keyClick(edit_.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit_.get(), Qt::Key_Backspace);
        QVERIFY(edit_->isEmptyMask());
        edit_->setDate(QDate(2026, 3, 3));
        edit_->setDate(QDate());
        QVERIFY(edit_->isEmptyMask());
    }

    void calendarPopup()
    {
        edit_->setDate(QDate(2026, 3, 3));
        // The pop-up is still closed, so isVisible() would be false for any button in it;
        // isVisibleTo() asks whether the button would show once it opens.
        QVERIFY(!edit_->todayButton()->isVisibleTo(edit_->popup()));
        QTest::keyClick(edit_.get(), Qt::Key_F4);
        QVERIFY(edit_->popup()->isVisible());
        QCOMPARE(edit_->calendar()->selectedDate(), QDate(2026, 3, 3));
        edit_->calendar()->setSelectedDate(QDate(2026, 3, 20));
        // The key goes to the calendar's inner widget that holds the focus, if there is one.
        // Return is what takes the selected day over and closes the pop-up.
        QTest::keyClick(edit_->calendar()->focusWidget() ? edit_->calendar()->focusWidget() : edit_->calendar(),
                        Qt::Key_Return);
        QVERIFY(!edit_->popup()->isVisible());
        QCOMPARE(edit_->date(), QDate(2026, 3, 20));
    }

    void todayAndClearInThePopup()
    {
        edit_->setTodayAndClearButtons(true);
        // A fixed today keeps the expected 15/12/2026 independent of the clock.
        edit_->setToday(QDate(2026, 12, 15));
        QTest::keyClick(edit_.get(), Qt::Key_Down, Qt::AltModifier);
        QVERIFY(edit_->popup()->isVisible());
        QVERIFY(edit_->todayButton()->isVisible() && edit_->clearButton()->isVisible());
        QTest::mouseClick(edit_->todayButton(), Qt::LeftButton);
        QVERIFY(!edit_->popup()->isVisible());
        QCOMPARE(edit_->maskText(), QStringLiteral("15/12/2026"));
        // Choosing today closed the pop-up, so it is opened again to reach the clear button.
        edit_->showPopup();
        QTest::mouseClick(edit_->clearButton(), Qt::LeftButton);
        QVERIFY(edit_->isEmptyMask());
    }

private:
    std::unique_ptr<DateEdit> edit_;
};

KORVA_UI_TEST_MAIN(DateEditTest)

#include "tst_date_edit.moc"
