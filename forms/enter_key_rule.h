#pragma once
// The keyboard rule of the module's data-entry windows: Enter moves to the
// next field, wraps a grid's column, and is left alone in a memo. The window
// sees the key before the focused control (key preview).

#include <QObject>

#include <functional>

class QWidget;

namespace korva {

class EnterKeyRule : public QObject {
public:
    // Watches Enter in `window` (through an application event filter, so that
    // the window sees the key first); `moveNext` moves its focus on.
    EnterKeyRule(QWidget* window, std::function<void()> moveNext);

    // What Enter does with the focused control: true when the key is taken
    // (the focus moved on), false when it goes on to the control.
    bool handleEnter(QWidget* focused);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<void()> moveNext_;
};

} // namespace korva
