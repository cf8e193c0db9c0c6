// Starts a program and watches it from outside, as a player would see it: how long its window takes to show its first
// picture, and then, left alone, how much of a core it uses and how much memory it holds. Prints "name value" lines,
// after those of the program itself, and ends the program with SIGTERM.
//
//     solitaire-window-watch SETTLE_SECONDS STILL_SECONDS PROGRAM [ARGUMENTS...]

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "process_figures.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kPatience(20);
/// SDL maps small helper windows of its own; the program's window is larger.
constexpr int kSmallestWindow = 100;

int IgnoreError(Display* /*display*/, XErrorEvent* /*error*/) {
    return 0;
}

/// Whatever the program has drawn there, rather than the black of an empty window on a black root.
bool ShowsSomething(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
    XImage* image = XGetImage(display, window, attributes.width / 2, attributes.height / 2, 1, 1, AllPlanes, ZPixmap);
    if (!image) return false;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel != 0;
}

std::optional<double> MillisecondsToFirstPicture(Display* display, Clock::time_point started) {
    Window shown = 0;
    while (Clock::now() - started < kPatience) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify) continue;
            XWindowAttributes attributes{};
            XGetWindowAttributes(display, event.xmap.window, &attributes);
            if (attributes.width >= kSmallestWindow) shown = event.xmap.window;
        }
        if (shown && ShowsSomething(display, shown)) {
            return std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return std::nullopt;
}

/// User and system time, in seconds.
double CpuSeconds(pid_t process) {
    std::ifstream file("/proc/" + std::to_string(process) + "/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The name in parentheses may hold spaces; the fields after it are numbered from 3.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number >= 14) ticks += std::stol(field);
    }
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s SETTLE_SECONDS STILL_SECONDS PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const std::chrono::duration<double> settle(std::stod(argv[1])), still(std::stod(argv[2]));
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreError);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    std::fflush(stdout);
    const Clock::time_point started = Clock::now();
    const pid_t program = fork();
    if (program == 0) {
        execvp(argv[3], argv + 3);
        std::perror(argv[3]);
        _exit(127);
    }

    const auto firstPicture = MillisecondsToFirstPicture(display, started);
    int status = 0;
    if (firstPicture) {
        std::this_thread::sleep_for(settle);
        const double cpuBefore = CpuSeconds(program);
        std::this_thread::sleep_for(still);
        const double cpu = CpuSeconds(program) - cpuBefore;
        // Printed by the child as well, so both go out in order.
        std::fflush(stdout);
        std::printf("first_frame_ms %.1f\n", *firstPicture);
        std::printf("still_cpu_percent %.2f\n", 100 * cpu / still.count());
        std::printf("still_rss_mb %.1f\n", Solitaire::Benchmarks::ResidentMegabytes(std::to_string(program)));
    } else {
        std::fprintf(stderr, "%s showed no picture\n", argv[3]);
    }
    kill(program, SIGTERM);
    waitpid(program, &status, 0);
    XCloseDisplay(display);
    return firstPicture && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}
