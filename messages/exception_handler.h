#pragma once
// The module's handler for errors that escape a window's own handling, and
// the guard that keeps exceptions from crossing Qt's event loop.

#include "messages/silent_abort.h"

#include <exception>
#include <functional>
#include <stdexcept>

namespace korva {

// DBSync installs the exception dialog here; before that a plain message box
// shows the error's text.
using ExceptionHandler = std::function<void(const std::exception&)>;
ExceptionHandler setExceptionHandler(ExceptionHandler handler);

// Hands an error to the installed handler. A failure of the handler itself is
// dropped: it must not cross the event loop either.
void handleException(const std::exception& error) noexcept;

// Runs an action started from Qt (a slot, an event handler): a silent abort
// ends it quietly, every other error goes to handleException. Returns false
// when the action did not complete.
template <class Action> bool guarded(Action&& action) noexcept
{
    try {
        action();
        return true;
    } catch (const SilentAbort&) {
        return false;
    } catch (const std::exception& e) {
        handleException(e);
        return false;
    } catch (...) {
        handleException(std::runtime_error("erro desconhecido"));
        return false;
    }
}

} // namespace korva
