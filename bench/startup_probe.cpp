// Times the real program's start as a user meets it: from exec to its
// window on the X server's screen, and its peak resident memory then.
//   permit_startup_probe [--runs N] [--idle SECONDS] PROGRAM FOLDER...
// Runs PROGRAM in each FOLDER in turn, N rounds (default 7), so that the
// cases alternate under the same load of the machine, and prints each run
// and the medians, with each case's ratio to the first. DISPLAY must name
// an X server on which nothing else maps windows (a private Xvfb).
// With --idle, each run also watches the program sit with its window open
// for SECONDS after its first paint and prints the processor time it took
// then, in per cent of one core.
// PROGRAM may be a relative path: it is resolved before the child changes
// into a folder. A start that fails (no such program, a folder that cannot
// be entered, a program that ends or shows no window) stops the probe with
// the reason and exit status 1; it is never printed as a time.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double seconds = 0;
    double peakMb = 0;
    double idlePercent = 0;
};

// Why a run gave no figure; empty when it gave one.
struct Failure {
    std::string reason;
};

// VmHWM of a process, in MB (10^6 bytes).
double PeakMb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) * 1024 / 1e6;
    }
    return 0;
}

// The processor time of a process so far (user and system), in seconds.
double CpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command's name, which ends with the last ')'.
    const std::size_t end = text.rfind(')');
    if (end == std::string::npos)
        return 0;
    std::vector<std::string> fields;
    std::size_t at = end + 2;
    while (at < text.size()) {
        const std::size_t space = text.find(' ', at);
        fields.push_back(text.substr(at, space - at));
        if (space == std::string::npos)
            break;
        at = space + 1;
    }
    // utime and stime are fields 14 and 15 of the line, 12 and 13 here.
    if (fields.size() < 13)
        return 0;
    const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    return (std::strtod(fields[11].c_str(), nullptr) + std::strtod(fields[12].c_str(), nullptr)) /
           ticks;
}

enum class Wait { Mapped, Exited, TimedOut };

// Waits for a top-level window to be mapped, watching the child: a child
// that ends first is reported at once, not after the timeout.
Wait WaitForMap(xcb_connection_t *x, pid_t pid, int timeoutMs, int &status) {
    const int fd = xcb_get_file_descriptor(x);
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Clock::now() < end) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(x)) {
            const bool mapped =
                (event->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                !reinterpret_cast<xcb_map_notify_event_t *>(event)->override_redirect;
            std::free(event);
            if (mapped)
                return Wait::Mapped;
        }
        if (waitpid(pid, &status, WNOHANG) == pid)
            return Wait::Exited;
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 20);
    }
    return Wait::TimedOut;
}

std::string ExitText(int status) {
    if (WIFEXITED(status))
        return "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return "signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(status);
}

// The child reports a failed chdir or exec through a pipe that the exec
// closes; an empty read means the program runs.
Run RunOnce(xcb_connection_t *x, const std::string &program, const char *folder, int idleSeconds,
            Failure &failure) {
    Run run;
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        failure.reason = std::string("pipe: ") + std::strerror(errno);
        return run;
    }
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        failure.reason = std::string("fork: ") + std::strerror(errno);
        close(report[0]);
        close(report[1]);
        return run;
    }
    if (pid == 0) {
        close(report[0]);
        int step = 0;
        if (chdir(folder) == 0) {
            step = 1;
            const int devNull = open("/dev/null", O_WRONLY);
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
            execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        }
        const int error[2] = {step, errno};
        [[maybe_unused]] const ssize_t written = write(report[1], error, sizeof error);
        _exit(127);
    }
    close(report[1]);
    int error[2] = {0, 0};
    ssize_t got;
    do
        got = read(report[0], error, sizeof error);
    while (got < 0 && errno == EINTR);
    close(report[0]);
    if (got > 0) {
        failure.reason = (error[0] == 0 ? std::string("cannot enter the folder: ")
                                        : "cannot start " + program + ": ") +
                         std::strerror(error[1]);
        waitpid(pid, nullptr, 0);
        return run;
    }
    int status = 0;
    switch (WaitForMap(x, pid, 120000, status)) {
        case Wait::Mapped:
            run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
            // The first paint follows the map; let it happen before reading the peak.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            run.peakMb = PeakMb(pid);
            if (idleSeconds > 0) {
                const double before = CpuSeconds(pid);
                std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
                run.idlePercent = 100 * (CpuSeconds(pid) - before) / idleSeconds;
            }
            if (waitpid(pid, &status, WNOHANG) == pid) {
                failure.reason =
                    "the program ended after showing its window (" + ExitText(status) + ")";
                return run;
            }
            break;
        case Wait::Exited:
            failure.reason =
                "the program ended without showing a window (" + ExitText(status) + ")";
            return run;
        case Wait::TimedOut:
            failure.reason = "no window within 120 s";
            break;
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return run;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char **argv) {
    int rounds = 7;
    int idleSeconds = 0;
    int first = 1;
    while (argc - first > 2 &&
           (std::strcmp(argv[first], "--runs") == 0 || std::strcmp(argv[first], "--idle") == 0)) {
        (argv[first][2] == 'r' ? rounds : idleSeconds) = std::atoi(argv[first + 1]);
        first += 2;
    }
    if (argc - first < 2 || rounds < 1 || idleSeconds < 0) {
        std::fprintf(stderr, "usage: %s [--runs N] [--idle SECONDS] PROGRAM FOLDER...\n", argv[0]);
        return 2;
    }
    // Resolved here: the child enters each folder before its exec.
    char resolved[PATH_MAX];
    if (realpath(argv[first], resolved) == nullptr) {
        std::fprintf(stderr, "%s: %s\n", argv[first], std::strerror(errno));
        return 1;
    }
    if (access(resolved, X_OK) != 0) {
        std::fprintf(stderr, "%s: not executable: %s\n", resolved, std::strerror(errno));
        return 1;
    }
    const std::string program = resolved;
    const std::vector<const char *> folders(argv + first + 1, argv + argc);
    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no X server at DISPLAY\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    std::vector<std::vector<Run>> runs(folders.size());
    for (int r = 0; r < rounds; ++r) {
        for (std::size_t f = 0; f < folders.size(); ++f) {
            Failure failure;
            const Run run = RunOnce(x, program, folders[f], idleSeconds, failure);
            if (!failure.reason.empty()) {
                std::fprintf(stderr, "round %d  %s: %s\n", r + 1, folders[f],
                             failure.reason.c_str());
                xcb_disconnect(x);
                return 1;
            }
            std::printf("round %d  %-40s %8.3f s %8.1f MB", r + 1, folders[f], run.seconds,
                        run.peakMb);
            if (idleSeconds > 0)
                std::printf(" %6.2f %% idle", run.idlePercent);
            std::printf("\n");
            std::fflush(stdout);
            runs[f].push_back(run);
        }
    }
    std::printf("\nmedians of %d runs\n", rounds);
    double firstSeconds = 0;
    double firstPeak = 0;
    for (std::size_t f = 0; f < folders.size(); ++f) {
        std::vector<double> seconds;
        std::vector<double> peaks;
        std::vector<double> idle;
        for (const Run &run : runs[f]) {
            seconds.push_back(run.seconds);
            peaks.push_back(run.peakMb);
            idle.push_back(run.idlePercent);
        }
        const double s = Median(seconds);
        const double p = Median(peaks);
        if (f == 0)
            firstSeconds = s, firstPeak = p;
        std::printf("%-40s %8.3f s (%5.2fx) %8.1f MB (+%.1f MB)", folders[f], s, s / firstSeconds,
                    p, p - firstPeak);
        if (idleSeconds > 0)
            std::printf(" %6.2f %% of a core idle", Median(idle));
        std::printf("\n");
    }
    xcb_disconnect(x);
    return 0;
}
