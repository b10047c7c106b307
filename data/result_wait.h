#pragma once
// How a statement waits for its results. With no waiter installed, libpq
// blocks until the server answers. While a ResultWaiter is installed, every
// statement sent through Query waits through it instead: the caller's event
// loop can run (a progress window repaints, its Cancelar is pressed) and the
// statement can be cancelled on the server.

#include <libpq-fe.h>

#include <QString>

class QEventLoop;
class QSocketNotifier;

namespace korva {

class ResultWaiter {
public:
    virtual ~ResultWaiter() = default;
    // Called while libpq has no complete result for `conn`; returns once the
    // connection's socket may have more input (or earlier).
    virtual void waitForInput(PGconn* conn) = 0;
};

// Installs `waiter` for the scope's lifetime on this thread; the previous one
// comes back at its end.
class ScopedResultWaiter {
public:
    explicit ScopedResultWaiter(ResultWaiter& waiter);
    ~ScopedResultWaiter();
    ScopedResultWaiter(const ScopedResultWaiter&) = delete;
    ScopedResultWaiter& operator=(const ScopedResultWaiter&) = delete;

private:
    ResultWaiter* previous_;
};

// The next result of the statement sent on `conn` (PQgetResult), waiting
// through the installed waiter while it is not complete.
PGresult* nextResult(PGconn* conn);

// Asks the server to cancel what `conn` is running. False, with the reason,
// when the request could not be delivered; a statement that had already
// finished is not affected.
bool cancelStatement(PGconn* conn, QString* error = nullptr);

// SQLSTATE of a statement cancelled on request.
inline constexpr const char* kQueryCanceled = "57014";

// Waits by running a nested Qt event loop until the socket is readable. Until
// setUserInput(true), keys and clicks wait in the queue, so that nothing in
// the windows starts while a statement runs and no modal window covers them.
class EventLoopWaiter : public ResultWaiter {
public:
    EventLoopWaiter();
    ~EventLoopWaiter() override;
    EventLoopWaiter(const EventLoopWaiter&) = delete;
    EventLoopWaiter& operator=(const EventLoopWaiter&) = delete;

    void waitForInput(PGconn* conn) override;

    // Whether keys and clicks are processed during waits (true while a modal
    // window is up to receive them).
    void setUserInput(bool allowed);
    // Cancels the statement being waited for, if any; from now on
    // cancelled() is true. Safe to call from inside the wait.
    void cancel();
    bool cancelled() const { return cancelled_; }

private:
    QSocketNotifier* notifierFor(PGconn* conn);

    QEventLoop* loop_ = nullptr; // the loop of the current wait
    PGconn* waiting_ = nullptr;  // the connection of the current wait
    QSocketNotifier* notifier_ = nullptr;
    int socket_ = -1;
    bool userInput_ = false;
    bool cancelled_ = false;
};

} // namespace korva
