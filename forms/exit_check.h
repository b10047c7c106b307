#pragma once
// A field's exit check: runs when the focus leaves the field and on demand
// (after a lookup has filled it). A check that answers Stay keeps the focus
// in the field, so the focus change is refused: Tab, a click elsewhere and
// the toolbar runners (which leave the field before a report starts) all
// stop there, and the check's message is shown once.
//
// Numeric edits refuse through their exit event (TNumEdit::exited and
// keepFocus), so the focus never reaches the other control. Other fields run
// the check once the focus has left and take it back on Stay. Focus that
// moves because a message box, a lookup or a pop-up takes the activation is
// not leaving the field: no check runs then.

#include <QObject>

#include <functional>

class QWidget;

namespace korva {

enum class ExitVerdict { Leave, Stay };

class ExitCheck : public QObject {
public:
    using Check = std::function<ExitVerdict()>;

    // Watches `field` (and is owned by it).
    ExitCheck(QWidget* field, Check check);

    // Runs the check now; on Stay the field takes (or keeps) the focus. A
    // silent abort or an error (which goes to the module's handler) counts
    // as Stay: a field whose check did not finish is not left.
    ExitVerdict run();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ExitVerdict check();
    void keepFocus();

    QWidget* field_;
    Check check_;
    bool running_ = false;
};

} // namespace korva
