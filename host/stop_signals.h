#pragma once
// Ctrl-C (SIGINT), SIGTERM and SIGHUP (a closed terminal, a dropped ssh) as
// a request to stop a command-line run. The handler only notes the signal
// and writes a byte to a pipe, both safe in a signal handler; the program polls stopSignal() between its steps and
// waits on the pipe beside the server's socket (StoppableWait), so that a statement running on the server is cancelled
// at once.

#include "data/result_wait.h"

#include <functional>
#include <stdexcept>

// The signal that asked to stop; 0 while none did.
int stopSignal();

// Installs the handlers for its lifetime (one at a time).
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
};

// Thrown by checkStop() once a stop was asked for.
class Stopped : public std::runtime_error {
public:
    Stopped() : std::runtime_error("interrompido") {}
};
void checkStop();

// Waits for a statement's results on its socket and on the signal pipe; a
// stop cancels the statement on the server (its error then ends the run).
// `tick` runs on every wake-up, a few times a second at least.
class StoppableWait : public korva::ResultWaiter {
public:
    explicit StoppableWait(std::function<void()> tick) : tick_(std::move(tick)) {}
    void waitForInput(PGconn* conn) override;

private:
    std::function<void()> tick_;
    bool cancelSent_ = false;
};
