/*
 * Runs a test body as an ordinary user and reports what the body returned. Outside Windows, when
 * the effective uid is root, the body runs in a forked child that drops to uid and gid 65534 and
 * sends its failure text back over a pipe; otherwise it runs in place.
 */
#include "ordinary_user.h"

#ifndef _WIN32
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#endif

namespace io_test {

#ifdef _WIN32

UserRun AsOrdinaryUser(const std::function<std::string()> &body) {
    return {true, body()};
}

bool MayChangeOwners() {
    return false;
}

#else

namespace {

constexpr uid_t kNobody = 65534;

}  // namespace

bool MayChangeOwners() {
    return ::geteuid() == 0;
}

UserRun AsOrdinaryUser(const std::function<std::string()> &body) {
    if (::geteuid() != 0)
        return {true, body()};
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {};
    // Flushed so that output buffered before the fork is not held in both processes.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return {};
    }
    if (child == 0) {
        ::close(pipeEnds[0]);
        // Groups and gid are set first, as they need root; exit code 77 means the drop failed.
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(77);
        const std::string failure = body();
        const ssize_t written = ::write(pipeEnds[1], failure.data(), failure.size());
        ::_exit(written == static_cast<ssize_t>(failure.size()) ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    std::string failure;
    char buffer[512];
    // The loop stops at end-of-file, which needs the parent's write end to be closed above.
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        failure.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        return {};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        failure += " (the ordinary user's process ended abnormally)";
    return {true, failure};
}

#endif

}  // namespace io_test
