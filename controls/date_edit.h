#pragma once
// Date field typed as dd/mm/yyyy through a mask, with a calendar pop-up (its
// button, F4 or Alt+Down) and, when asked for, "Hoje" and "Limpar" in the
// pop-up. The text is kept as typed: an impossible date such as 31/02/2026
// stays in the field and reads as invalid, never as another day.

#include <QDate>
#include <QLineEdit>

class QCalendarWidget;
class QFrame;
class QPushButton;

namespace korva {

class DateEdit : public QLineEdit {
    Q_OBJECT
public:
    // The text of a field with nothing typed.
    static constexpr QLatin1String kEmptyMask{"  /  /    "};

    explicit DateEdit(QWidget* parent = nullptr);

    // The field as shown: dd/mm/yyyy, blanks where nothing is typed.
    [[nodiscard]] QString maskText() const;
    // Nothing typed: the empty mask.
    [[nodiscard]] bool isEmptyMask() const;
    // The typed date; invalid when the field is empty or its text is no date.
    [[nodiscard]] QDate date() const;
    // The field's own validation: empty or a real date.
    [[nodiscard]] bool validate() const;
    // Shows the date; an invalid date empties the field.
    void setDate(const QDate& date);

    // "Hoje" and "Limpar" in the pop-up.
    void setTodayAndClearButtons(bool shown);
    // The day "Hoje" picks; the local date unless set (the server's date).
    void setToday(const QDate& today) { today_ = today; }

    // Opens the calendar pop-up on the field's date (today when none).
    void showPopup();
    [[nodiscard]] QFrame* popup() const { return popup_; }
    [[nodiscard]] QCalendarWidget* calendar() const { return calendar_; }
    [[nodiscard]] QPushButton* todayButton() const { return todayButton_; }
    [[nodiscard]] QPushButton* clearButton() const { return clearButton_; }

signals:
    // A date was picked or cleared in the pop-up.
    void datePicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pick(const QDate& date);

    QFrame* popup_;
    QCalendarWidget* calendar_;
    QPushButton* todayButton_;
    QPushButton* clearButton_;
    QDate today_;
};

} // namespace korva
