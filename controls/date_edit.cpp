/*
 * A line edit for dates typed as dd/MM/yyyy, with a calendar that drops down below it. The text is
 * the only store of the date: date() parses it on each call and setDate() rewrites it. Calendar
 * choices and both buttons end in pick(), which closes the popup, writes the text and then emits
 * datePicked().
 */
#include "controls/date_edit.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace korva {

DateEdit::DateEdit(QWidget* parent) : QLineEdit(parent)
{
    // The part after the semicolon makes a space the blank character, so untyped positions show as
    // spaces between the slashes.
    setInputMask(QStringLiteral("99/99/9999; "));
    QAction* open = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    open->setObjectName(QStringLiteral("abreCalendario"));
    open->setToolTip(QStringLiteral("Calendário"));
    connect(open, &QAction::triggered, this, &DateEdit::showPopup);

    // Qt::Popup makes the frame a window of its own that closes on a click outside, while its
    // parent still deletes it.
    popup_ = new QFrame(this, Qt::Popup);
    popup_->setObjectName(QStringLiteral("calendario"));
    popup_->setFrameShape(QFrame::Box);
    calendar_ = new QCalendarWidget(popup_);
    calendar_->setGridVisible(true);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    todayButton_ = new QPushButton(QStringLiteral("Hoje"), popup_);
    todayButton_->setObjectName(QStringLiteral("btnHoje"));
    clearButton_ = new QPushButton(QStringLiteral("Limpar"), popup_);
    clearButton_->setObjectName(QStringLiteral("btnLimpar"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(todayButton_);
    buttons->addWidget(clearButton_);
    auto* column = new QVBoxLayout(popup_);
    column->setContentsMargins(2, 2, 2, 2);
    column->addWidget(calendar_);
    column->addLayout(buttons);
    setTodayAndClearButtons(false);

    connect(calendar_, &QCalendarWidget::activated, this, &DateEdit::pick);
    connect(calendar_, &QCalendarWidget::clicked, this, &DateEdit::pick);
    connect(todayButton_, &QPushButton::clicked, this,
            [this] { pick(today_.isValid() ? today_ : QDate::currentDate()); });
    // An invalid date takes the clear() branch of setDate().
    connect(clearButton_, &QPushButton::clicked, this, [this] { pick(QDate()); });
}

// text() would drop the mask's blanks; displayText() keeps them, as the comparison with kEmptyMask
// needs.
QString DateEdit::maskText() const { return displayText(); }

bool DateEdit::isEmptyMask() const { return maskText() == kEmptyMask; }

QDate DateEdit::date() const { return QDate::fromString(maskText(), QStringLiteral("dd/MM/yyyy")); }

// An empty field passes; a partial or impossible date such as 31/02/2026 does not.
bool DateEdit::validate() const { return isEmptyMask() || date().isValid(); }

void DateEdit::setDate(const QDate& date)
{
    if (date.isValid())
        setText(date.toString(QStringLiteral("dd/MM/yyyy")));
    else
        clear();
}

void DateEdit::setTodayAndClearButtons(bool shown)
{
    todayButton_->setVisible(shown);
    clearButton_->setVisible(shown);
}

void DateEdit::showPopup()
{
    const QDate current = date();
    calendar_->setSelectedDate(current.isValid() ? current : (today_.isValid() ? today_ : QDate::currentDate()));
    // The buttons may have been shown or hidden since the last opening.
    popup_->adjustSize();
    popup_->move(mapToGlobal(QPoint(0, height())));
    popup_->show();
    calendar_->setFocus(Qt::PopupFocusReason);
}

void DateEdit::pick(const QDate& date)
{
    popup_->hide();
    setDate(date);
    setFocus(Qt::PopupFocusReason);
    // Emitted last, so receivers already read the new date.
    emit datePicked();
}

void DateEdit::keyPressEvent(QKeyEvent* event)
{
    const bool opens =
        event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier));
    if (opens && !isReadOnly()) {
        showPopup();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace korva
