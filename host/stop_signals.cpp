/*
 * Turns a stop signal into a flag and a wake-up byte. StopSignals sets up the pipe and the
 * handlers, onStopSignal() sets `received` and writes the byte, and checkStop() and waitForInput()
 * act on the flag. Nothing here resets the flag, so one signal stops every later checkStop() as
 * well.
 */
#include "host/stop_signals.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <utility>
#include <fcntl.h>

namespace {

volatile std::sig_atomic_t received = 0;
int pipeFds[2] = {-1, -1};
struct sigaction previousInt {};
struct sigaction previousTerm {};
struct sigaction previousHup {};

constexpr int kWakeMs = 250;

extern "C" void onStopSignal(int signal)
{
    received = signal;
    if (pipeFds[1] >= 0) {
        // write() may change errno, and the handler can interrupt code that is about to read it.
        const int saved = errno;
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = ::write(pipeFds[1], &byte, 1);
        errno = saved;
    }
}

} // namespace

int stopSignal() { return received; }

void checkStop()
{
    if (received)
        throw Stopped();
}

StopSignals::StopSignals()
{
    if (::pipe(pipeFds) == 0) {
        // Non-blocking ends keep the handler from hanging on a full pipe, and let the drain loop
        // in waitForInput() end once the pipe is empty.
        for (const int fd : pipeFds) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
    }
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, &previousInt);
    ::sigaction(SIGTERM, &action, &previousTerm);
    ::sigaction(SIGHUP, &action, &previousHup);
}

StopSignals::~StopSignals()
{
    ::sigaction(SIGINT, &previousInt, nullptr);
    ::sigaction(SIGTERM, &previousTerm, nullptr);
    ::sigaction(SIGHUP, &previousHup, nullptr);
    for (int& fd : pipeFds)
        if (fd >= 0)
            ::close(std::exchange(fd, -1));
}

void StoppableWait::waitForInput(PGconn* conn)
{
    const int socket = PQsocket(conn);
    if (socket < 0)
        return;
    pollfd fds[2] = {{socket, POLLIN, 0}, {pipeFds[0], POLLIN, 0}};
    ::poll(fds, pipeFds[0] >= 0 ? 2 : 1, kWakeMs);
    if (fds[1].revents & POLLIN) {
        char drain[16];
        while (::read(pipeFds[0], drain, sizeof drain) > 0) {
        }
    }
    // The flag decides, not the byte: when several threads wait, one may drain the pipe, and the
    // others still see the flag after at most about kWakeMs. Each waiter cancels once.
    if (received && !cancelSent_) {
        cancelSent_ = true;
        korva::cancelStatement(conn);
    }
    if (tick_)
        tick_();
}
