#include "messages/exception_handler.h"

#include "messages/messages.h"

#include <QString>

namespace korva {

namespace {

ExceptionHandler& currentHandler()
{
    static ExceptionHandler handler;
    return handler;
}

} // namespace

ExceptionHandler setExceptionHandler(ExceptionHandler handler)
{
    return std::exchange(currentHandler(), std::move(handler));
}

void handleException(const std::exception& error) noexcept
{
    try {
        // A copy: the handler may install another one while it runs (DBSync
        // called by the host while an error is shown).
        if (const ExceptionHandler handler = currentHandler())
            handler(error);
        else
            mensagem(MessageKind::Error, QString::fromUtf8(error.what()));
    } catch (...) {
        // The handler failed (for example the connection is gone): neither
        // error is shown, and nothing crosses the event loop.
    }
}

} // namespace korva
