// SPDX-License-Identifier: GPL-3.0-or-later
// bench-mapwait: start a program on the current X display and report how long
// it took to show its first window, how much CPU it had used by then, and how
// much memory it holds a moment later. bench/startup calls it once per run.
//
//   bench-mapwait [-t TIMEOUT_S] [-s SETTLE_MS] PROGRAM [ARG...]
//
// On success it prints one line, "map_us=N cpu_ms=N pss_kib=N rss_kib=N",
// stops the program and exits 0. It exits 1 when the program cannot be started, dies, or
// shows no window within TIMEOUT_S (default 30), and 2 on a usage or X error.
//
// What "shown" means here: the MapNotify that the X server sends for a
// top-level window of the program, i.e. the moment the server has made the
// window viewable. We select SubstructureNotify on the root window before the
// program starts, so we hear about every child of the root that gets mapped,
// at the time the server processes the program's MapWindow request. The
// benchmark runs its own Xvfb with no window manager, so nothing delays or
// redirects that map (no reparenting frame, no map redirection), and the only
// other client there is this helper. A window whose _NET_WM_PID names another
// process is ignored, and so are override-redirect windows (menus, tooltips).
// The map is what the program controls; the first paint follows on the Expose
// that the map triggers and is not part of the figure.
//
// map_us: from just before fork/exec to that MapNotify, in microseconds.
// cpu_ms: user + system time of the program from /proc/PID/stat, read as soon
//         as the MapNotify arrives (the kernel reports it in clock ticks, so it
//         moves in steps of 10 ms on most systems).
// pss_kib, rss_kib: "Pss:" and "Rss:" of /proc/PID/smaps_rollup, SETTLE_MS
//         (default 1000) after the map. PSS charges each shared page in part,
//         so other processes using the same libraries at that time lower it;
//         RSS does not depend on them.

#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <poll.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char *const kName = "bench-mapwait";

long long nowUs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000LL + ts.tv_nsec / 1000;
}

void sleepMs(long ms)
{
    timespec ts{ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

// User + system time of the whole process (all its threads) so far, in ms.
long long cpuMs(pid_t pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
    FILE *f = std::fopen(path, "re");
    if (!f)
        return -1;
    char buf[4096];
    const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    buf[n] = '\0';

    // Field 2 is the command name in parentheses and may itself contain spaces
    // or ')', so the fixed fields start after the last ')'. From there: state
    // (3), then 4..13, then utime (14) and stime (15).
    const char *p = std::strrchr(buf, ')');
    if (!p)
        return -1;
    unsigned long long utime = 0;
    unsigned long long stime = 0;
    if (std::sscanf(p + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &utime,
                    &stime)
        != 2)
        return -1;
    const long ticks = sysconf(_SC_CLK_TCK);
    if (ticks <= 0)
        return -1;
    return static_cast<long long>((utime + stime) * 1000ULL / static_cast<unsigned long long>(ticks));
}

struct Memory {
    long long pssKib = -1;
    long long rssKib = -1;
};

// Proportional and resident set size of the process, in KiB.
Memory memory(pid_t pid)
{
    Memory m;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/smaps_rollup", static_cast<int>(pid));
    FILE *f = std::fopen(path, "re");
    if (!f)
        return m;
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
        long long kib = 0;
        if (std::sscanf(line, "Pss: %lld kB", &kib) == 1)
            m.pssKib = kib;
        else if (std::sscanf(line, "Rss: %lld kB", &kib) == 1)
            m.rssKib = kib;
    }
    std::fclose(f);
    return m;
}

xcb_atom_t internAtom(xcb_connection_t *c, const char *name)
{
    const xcb_intern_atom_cookie_t ck =
        xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, ck, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// The window's _NET_WM_PID, or -1 when it has none.
long windowPid(xcb_connection_t *c, xcb_window_t window, xcb_atom_t pidAtom)
{
    const xcb_get_property_cookie_t ck =
        xcb_get_property(c, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(c, ck, nullptr);
    long pid = -1;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
        pid = static_cast<long>(*static_cast<const uint32_t *>(xcb_get_property_value(reply)));
    std::free(reply);
    return pid;
}

// Returns true when the program had already exited (and reports how).
bool reapIfExited(pid_t child, const char *when)
{
    int status = 0;
    if (waitpid(child, &status, WNOHANG) != child)
        return false;
    if (WIFEXITED(status))
        std::fprintf(stderr, "%s: program exited with status %d %s\n", kName, WEXITSTATUS(status),
                     when);
    else if (WIFSIGNALED(status))
        std::fprintf(stderr, "%s: program was killed by signal %d %s\n", kName, WTERMSIG(status),
                     when);
    return true;
}

void stopProgram(pid_t child)
{
    kill(child, SIGTERM);
    for (int i = 0; i < 300; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return;
        sleepMs(10);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

int usage()
{
    std::fprintf(stderr, "usage: %s [-t TIMEOUT_S] [-s SETTLE_MS] PROGRAM [ARG...]\n", kName);
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    long timeoutS = 30;
    long settleMs = 1000;
    int opt = 0;
    while ((opt = getopt(argc, argv, "+t:s:")) != -1) {
        char *end = nullptr;
        switch (opt) {
        case 't':
            timeoutS = std::strtol(optarg, &end, 10);
            if (*end != '\0' || timeoutS <= 0)
                return usage();
            break;
        case 's':
            settleMs = std::strtol(optarg, &end, 10);
            if (*end != '\0' || settleMs < 0)
                return usage();
            break;
        default:
            return usage();
        }
    }
    if (optind >= argc)
        return usage();
    char **programArgv = argv + optind;

    int screenNo = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNo);
    if (xcb_connection_has_error(c)) {
        const char *display = std::getenv("DISPLAY");
        std::fprintf(stderr, "%s: cannot open X display '%s'\n", kName, display ? display : "");
        return 2;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNo && it.rem > 0; ++i)
        xcb_screen_next(&it);
    if (it.rem == 0) {
        std::fprintf(stderr, "%s: X screen %d not found\n", kName, screenNo);
        return 2;
    }
    const xcb_window_t root = it.data->root;

    // Listen before the program exists, and wait for the server to confirm,
    // so that no map can slip past.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_generic_error_t *error =
        xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask));
    if (error) {
        std::fprintf(stderr, "%s: cannot watch the root window (X error %d)\n", kName,
                     error->error_code);
        std::free(error);
        return 2;
    }
    const xcb_atom_t pidAtom = internAtom(c, "_NET_WM_PID");
    const int xfd = xcb_get_file_descriptor(c);
    fcntl(xfd, F_SETFD, FD_CLOEXEC);

    // The child reports a failed exec through this pipe; a successful exec
    // closes it.
    int execPipe[2];
    if (pipe2(execPipe, O_CLOEXEC) != 0) {
        std::perror(kName);
        return 2;
    }

    const long long start = nowUs();
    const pid_t child = fork();
    if (child < 0) {
        std::perror(kName);
        return 2;
    }
    if (child == 0) {
        close(execPipe[0]);
        execvp(programArgv[0], programArgv);
        const int err = errno;
        const ssize_t written = write(execPipe[1], &err, sizeof err);
        (void)written;
        _exit(127);
    }
    close(execPipe[1]);
    int execErr = 0;
    ssize_t got = 0;
    do {
        got = read(execPipe[0], &execErr, sizeof execErr);
    } while (got < 0 && errno == EINTR);
    close(execPipe[0]);
    if (got == static_cast<ssize_t>(sizeof execErr)) {
        std::fprintf(stderr, "%s: cannot run %s: %s\n", kName, programArgv[0],
                     std::strerror(execErr));
        waitpid(child, nullptr, 0);
        return 1;
    }

    const long long deadline = start + timeoutS * 1000000LL;
    long long mapUs = -1;
    long long cpu = -1;
    while (mapUs < 0) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const long long now = nowUs();
                const long long cpuNow = cpuMs(child);
                const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event);
                bool ours = map->event == root && !map->override_redirect;
                if (ours) {
                    const long pid = windowPid(c, map->window, pidAtom);
                    ours = pid < 0 || pid == child;
                }
                if (ours) {
                    mapUs = now - start;
                    cpu = cpuNow;
                }
            }
            std::free(event);
            if (mapUs >= 0)
                break;
        }
        if (mapUs >= 0)
            break;
        if (xcb_connection_has_error(c)) {
            std::fprintf(stderr, "%s: lost the X connection\n", kName);
            stopProgram(child);
            return 2;
        }
        if (reapIfExited(child, "before showing a window"))
            return 1;
        const long long left = deadline - nowUs();
        if (left <= 0) {
            std::fprintf(stderr, "%s: no window shown within %ld s\n", kName, timeoutS);
            stopProgram(child);
            return 1;
        }
        pollfd pfd{xfd, POLLIN, 0};
        poll(&pfd, 1, static_cast<int>(left / 1000 < 50 ? left / 1000 + 1 : 50));
    }
    xcb_disconnect(c);

    // Let the program settle, but notice if it dies meanwhile.
    for (long waited = 0; waited < settleMs; waited += 10) {
        if (reapIfExited(child, "after showing its window"))
            return 1;
        sleepMs(settleMs - waited < 10 ? settleMs - waited : 10);
    }
    if (reapIfExited(child, "after showing its window"))
        return 1;
    const Memory mem = memory(child);
    stopProgram(child);

    if (cpu < 0 || mem.pssKib < 0 || mem.rssKib < 0) {
        std::fprintf(stderr, "%s: cannot read /proc for the program\n", kName);
        return 2;
    }
    std::printf("map_us=%lld cpu_ms=%lld pss_kib=%lld rss_kib=%lld\n", mapUs, cpu, mem.pssKib,
                mem.rssKib);
    return 0;
}
