/*
 * Fetches statement results either by blocking in libpq or, with a waiter installed on the thread,
 * by alternating waits with PQconsumeInput until a result is complete. EventLoopWaiter spends each
 * wait in a nested Qt event loop, from which its setUserInput and cancel may be called. loop_ and
 * waiting_ are set only during a wait and tell those calls what to act on.
 */
#include "data/result_wait.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <memory>

namespace korva {

namespace {

thread_local ResultWaiter* currentWaiter = nullptr;

// A wait also ends after this long, so that input libpq holds in a buffer of
// its own (not visible on the socket) is never left waiting.
constexpr int kRecheckMs = 100;

} // namespace

ScopedResultWaiter::ScopedResultWaiter(ResultWaiter& waiter) : previous_(currentWaiter) { currentWaiter = &waiter; }

ScopedResultWaiter::~ScopedResultWaiter() { currentWaiter = previous_; }

PGresult* nextResult(PGconn* conn)
{
    if (ResultWaiter* waiter = currentWaiter) {
        // PQisBusy judges only by input already consumed, so without PQconsumeInput this loop
        // would not end.
        while (PQisBusy(conn)) {
            waiter->waitForInput(conn);
            if (!PQconsumeInput(conn))
                break; // a broken connection: PQgetResult reports it
        }
    }
    return PQgetResult(conn);
}

bool cancelStatement(PGconn* conn, QString* error)
{
    PGcancel* cancel = PQgetCancel(conn);
    if (!cancel) {
        if (error)
            *error = QStringLiteral("conexão inválida");
        return false;
    }
    char reason[256] = {};
    // PQcancel uses a connection of its own, so `conn` may be in the middle of a statement;
    // success means only that the request was sent.
    const bool sent = PQcancel(cancel, reason, sizeof reason) == 1;
    PQfreeCancel(cancel);
    if (!sent && error)
        *error = QString::fromUtf8(reason).trimmed();
    return sent;
}

EventLoopWaiter::EventLoopWaiter() = default;

EventLoopWaiter::~EventLoopWaiter() { delete notifier_; }

QSocketNotifier* EventLoopWaiter::notifierFor(PGconn* conn)
{
    const int socket = PQsocket(conn);
    if (!notifier_ || socket != socket_) {
        delete notifier_;
        notifier_ = new QSocketNotifier(socket, QSocketNotifier::Read);
        // A new notifier starts enabled; it is switched on only around the loop's run.
        notifier_->setEnabled(false);
        socket_ = socket;
    }
    return notifier_;
}

void EventLoopWaiter::waitForInput(PGconn* conn)
{
    if (PQsocket(conn) < 0)
        return;
    QSocketNotifier* notifier = notifierFor(conn);
    QEventLoop loop;
    QObject::connect(notifier, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    // With the loop as context object, a timer that outlives this wait is dropped with it.
    QTimer::singleShot(kRecheckMs, &loop, &QEventLoop::quit);
    loop_ = &loop;
    waiting_ = conn;
    notifier->setEnabled(true);
    loop.exec(userInput_ ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    notifier->setEnabled(false);
    QObject::disconnect(notifier, nullptr, &loop, nullptr);
    loop_ = nullptr;
    waiting_ = nullptr;
}

void EventLoopWaiter::setUserInput(bool allowed)
{
    if (userInput_ == allowed)
        return;
    userInput_ = allowed;
    if (loop_)
        loop_->quit(); // the next wait runs with the new setting
}

void EventLoopWaiter::cancel()
{
    if (cancelled_)
        return;
    cancelled_ = true;
    // The wait is not ended here: the server's answer to the cancelled statement arrives as input
    // and ends it.
    if (waiting_)
        cancelStatement(waiting_);
}

} // namespace korva
