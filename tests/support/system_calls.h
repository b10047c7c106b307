#pragma once
// How many system calls a piece of code makes, counted without a tracer:
// the code runs in a child process under a seccomp filter that refuses every
// call but those that end the child and its signal handler, and the handler
// counts what it refuses. The code must cope with calls that fail (ENOSYS);
// it should be warmed up first, so that what it sets up once is not counted.

#include <functional>
#include <optional>

#if defined(__x86_64__)

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <ucontext.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>

namespace korva::test {

struct SystemCalls {
    int count = 0;
    int first = -1; // the number of the first call refused
};

namespace system_calls_detail {

inline volatile sig_atomic_t refused = 0;
inline volatile sig_atomic_t firstRefused = -1;

inline void onRefusedCall(int, siginfo_t* info, void* context)
{
    if (refused == 0)
        firstRefused = info->si_syscall;
    refused = refused + 1;
    static_cast<ucontext_t*>(context)->uc_mcontext.gregs[REG_RAX] = -ENOSYS;
}

} // namespace system_calls_detail

// nullopt when the child could not be run (no seccomp on this kernel).
inline std::optional<SystemCalls> systemCallsOf(const std::function<void()>& work)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        ::close(fds[0]);
        struct sigaction action = {};
        action.sa_sigaction = system_calls_detail::onRefusedCall;
        action.sa_flags = SA_SIGINFO;
        ::sigaction(SIGSYS, &action, nullptr);
        sock_filter filter[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_rt_sigreturn, 3, 0),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_write, 2, 0),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_exit_group, 1, 0),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        sock_fprog program = {static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
        if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
            ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
            ::_exit(2);
        work();
        const int result[2] = {system_calls_detail::refused, system_calls_detail::firstRefused};
        const bool written = ::write(fds[1], result, sizeof result) == static_cast<ssize_t>(sizeof result);
        ::_exit(written ? 0 : 3);
    }
    ::close(fds[1]);
    int result[2] = {-1, -1};
    const bool read = ::read(fds[0], result, sizeof result) == static_cast<ssize_t>(sizeof result);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return SystemCalls{result[0], result[1]};
}

} // namespace korva::test

#else

namespace korva::test {
struct SystemCalls {
    int count = 0;
    int first = -1;
};
inline std::optional<SystemCalls> systemCallsOf(const std::function<void()>&) { return std::nullopt; }
} // namespace korva::test

#endif
