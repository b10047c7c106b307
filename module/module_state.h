#pragma once
// The module's global objects: made when the library loads, released by
// LibExit in the same order, and the owner of the report windows.

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <functional>

class QDialog;

namespace korva {

class ModuleState {
public:
    static ModuleState& instance();

    // Load-time set-up: an application object when the host has none, the
    // hidden dialogs and the data module.
    void load();
    // LibExit: releases the load-time objects in creation order.
    void release();
    // Unload: what LibExit left (modeless report windows, the hidden
    // application window, an application object of our own).
    void unload();

    bool loaded() const { return loaded_; }

    // The hidden window that owns the module's top-level windows.
    QWidget* applicationWindow();

private:
    bool loaded_ = false;
    bool ownsApplication_ = false;
    QPointer<QWidget> applicationWindow_;
};

// The local clock, replaceable by tests.
QDateTime localClock();
void setLocalClock(std::function<QDateTime()> clock);

// True when the two clocks are no more than 0.125 day (three hours) apart,
// either way.
bool clocksAgree(const QDateTime& server, const QDateTime& local);

// Shows a newly made report window; a modal call checks the clocks first and
// destroys the window when it closes.
void MostrarRelatorio(QDialog* form, bool modal);

} // namespace korva
