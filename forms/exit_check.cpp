/*
 * Runs a field's check and holds the focus there on Stay. Numeric edits come in through their
 * exited signal, other fields through an event filter, and callers through run(); each route ends
 * in check(), where running_ stops nested runs.
 */
#include "forms/exit_check.h"

#include "controls/numedit.h"
#include "messages/exception_handler.h"

#include <QFocusEvent>
#include <QWidget>

namespace korva {

namespace {

bool isWindowSwitch(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}

} // namespace

ExitCheck::ExitCheck(QWidget* field, Check checkFunction)
    : QObject(field), field_(field), check_(std::move(checkFunction))
{
    if (auto* edit = qobject_cast<TNumEdit*>(field)) {
        connect(edit, &TNumEdit::exited, this, [this, edit] {
            if (check() == ExitVerdict::Stay)
                edit->keepFocus();
        });
    } else {
        // The filter never sees a numeric edit, so its check does not run twice per exit.
        field->installEventFilter(this);
    }
}

ExitVerdict ExitCheck::run()
{
    const ExitVerdict verdict = check();
    if (verdict == ExitVerdict::Stay)
        keepFocus();
    return verdict;
}

ExitVerdict ExitCheck::check()
{
    if (running_)
        return ExitVerdict::Leave; // the check's own dialogs move the focus
    running_ = true;
    // Starts as Stay: when check_ throws inside guarded(), the assignment is skipped and the field
    // is kept.
    ExitVerdict verdict = ExitVerdict::Stay;
    guarded([&] { verdict = check_(); });
    running_ = false;
    return verdict;
}

void ExitCheck::keepFocus()
{
    if (auto* edit = qobject_cast<TNumEdit*>(field_))
        edit->keepFocus();
    else
        field_->setFocus(Qt::OtherFocusReason);
}

bool ExitCheck::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == field_ && event->type() == QEvent::FocusOut &&
        !isWindowSwitch(static_cast<QFocusEvent*>(event)->reason())) {
        if (check() == ExitVerdict::Stay)
            field_->setFocus(Qt::OtherFocusReason);
    }
    // Never consumes the event, so the field still handles its own FocusOut.
    return false;
}

} // namespace korva
