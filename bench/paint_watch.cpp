// Starts a program on the X display and reports how long it took from the start of the process to
// the first pixels of its first window reaching the X server, and the program's peak memory.
//
//   velmora_paint_watch [--until-exit | --grace MS] [--timeout SECONDS] -- PROGRAM [ARGUMENT...]
//
// The display must have no window manager and no other clients creating windows (a private Xvfb):
// the first top-level window mapped after the start is taken as the program's. Its first drawing
// is seen through the X DAMAGE extension, so the program needs no code of its own for this: the
// moment is that of the first paint Qt flushes to the window, which follows the whole paint of
// the window. Then the program is ended with SIGTERM, after a grace of MS milliseconds for a
// program that ends by itself once painted, or, with --until-exit, waited for. Prints one line:
//
//   painted_ms=123.4 mapped_ms=120.1 maxrss_kb=45678 status=0
//
// painted_ms is -1 with --until-exit when no window was painted; the exit status is 1 when the
// program ended or the time ran out before its first paint (unless --until-exit), 2 on a usage
// or display error.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <poll.h>
#include <set>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

struct Child
{
    pid_t pid = -1;
    bool reaped = false;
    int status = 0;
    rusage usage{};

    bool poll(bool block)
    {
        if (reaped)
            return true;
        const pid_t got = wait4(pid, &status, block ? 0 : WNOHANG, &usage);
        if (got == pid)
            reaped = true;
        return reaped;
    }
    int exitCode() const
    {
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    }
};

[[noreturn]] void usage()
{
    std::fputs("usage: velmora_paint_watch [--until-exit | --grace MS] [--timeout SECONDS] -- PROGRAM "
               "[ARGUMENT...]\n",
        stderr);
    std::exit(2);
}

} // namespace

int main(int argc, char** argv)
{
    bool untilExit = false;
    double timeoutMs = 30000;
    double graceMs = 0;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string arg = argv[first];
        if (arg == "--until-exit") {
            untilExit = true;
        } else if (arg == "--grace" && first + 1 < argc) {
            graceMs = std::atof(argv[++first]);
        } else if (arg == "--timeout" && first + 1 < argc) {
            timeoutMs = std::atof(argv[++first]) * 1000;
        } else if (arg == "--") {
            ++first;
            break;
        } else {
            usage();
        }
    }
    if (first >= argc)
        usage();

    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fputs("velmora_paint_watch: cannot connect to the X display\n", stderr);
        return 2;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fputs("velmora_paint_watch: the X server has no DAMAGE extension\n", stderr);
        return 2;
    }
    std::unique_ptr<xcb_damage_query_version_reply_t, decltype(&std::free)> version(
        xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr),
        &std::free);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;

    // Creation and mapping of the root's children, before the program starts.
    const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &rootEvents);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const double start = nowMs();
    Child child;
    child.pid = fork();
    if (child.pid < 0) {
        std::perror("velmora_paint_watch: fork");
        return 2;
    }
    if (child.pid == 0) {
        close(xcb_get_file_descriptor(connection));
        // For a program that wants to time its own steps from the start (velmora_bench_reading).
        setenv("VELMORA_WATCH_START_MS", std::to_string(start).c_str(), 1);
        execvp(argv[first], argv + first);
        std::perror("velmora_paint_watch: exec");
        _exit(127);
    }

    std::set<xcb_window_t> created;
    xcb_window_t watched = XCB_NONE;
    double mapped = -1;
    double painted = -1;
    const int damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;
    pollfd display{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (painted < 0) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const int type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* created_ = reinterpret_cast<xcb_create_notify_event_t*>(event);
                if (created_->parent == root && watched == XCB_NONE) {
                    // Watched from its creation on, so that no drawing after the mapping is missed.
                    created.insert(created_->window);
                    xcb_damage_create(connection, xcb_generate_id(connection), created_->window,
                        XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                }
            } else if (type == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (watched == XCB_NONE && created.count(map->window)) {
                    watched = map->window;
                    mapped = nowMs() - start;
                }
            } else if (type == damageNotify) {
                const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                if (watched != XCB_NONE && notify->drawable == watched && painted < 0)
                    painted = nowMs() - start;
            }
            std::free(event);
        }
        xcb_flush(connection);
        if (painted >= 0)
            break;
        if (xcb_connection_has_error(connection)) {
            std::fputs("velmora_paint_watch: the X connection broke\n", stderr);
            break;
        }
        if (child.poll(false) || nowMs() - start > timeoutMs)
            break;
        ::poll(&display, 1, 20);
    }

    if (untilExit) {
        child.poll(true);
    } else if (!child.poll(false)) {
        const double grace = nowMs();
        while (!child.poll(false) && nowMs() - grace < graceMs)
            usleep(2000);
        if (!child.reaped) {
            kill(child.pid, SIGTERM);
            child.poll(true);
        }
    }
    xcb_disconnect(connection);

    std::printf("painted_ms=%.1f mapped_ms=%.1f maxrss_kb=%ld status=%d\n", painted, mapped,
        child.usage.ru_maxrss, child.exitCode());
    if (painted < 0 && !untilExit) {
        std::fputs(
            "velmora_paint_watch: the program ended or the time ran out before its first paint\n", stderr);
        return 1;
    }
    return 0;
}
