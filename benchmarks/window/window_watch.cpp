// Starts a program and watches it from outside, as a player would see it: how long its window takes to show its first
// picture, and then, left alone, how much of a core it uses and how much memory it holds. Prints "name value" lines,
// after those of the program itself, and ends the program with SIGTERM.
//
//     solitaire-window-watch SETTLE_SECONDS STILL_SECONDS PROGRAM [ARGUMENTS...]
//
// With `--drag GRIP_FILE` first, it waits for the program to write into that file the point of its window, in pixels,
// at which something can be dragged, and instead of leaving it alone drags it in circles with xdotool for
// STILL_SECONDS, some 75 pointer events a second, and tells how much of a core the program used meanwhile.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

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
constexpr double kDragEventsPerSecond = 75;
/// Of the circles that the pointer goes round, in pixels, and how long one takes.
constexpr double kDragRadius = 120;
constexpr double kDragTurnSeconds = 1.5;

struct Pixel {
    long x = 0, y = 0;

    Pixel operator+(Pixel other) const { return {x + other.x, y + other.y}; }
};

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

std::optional<double> MillisecondsToFirstPicture(Display* display, Clock::time_point started, Window& shown) {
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

/// The time that the process's threads have run, in seconds, to the nanosecond: the clock ticks of its user and system
/// time are too coarse for a process that is mostly asleep. Threads that ended are no longer counted.
double CpuSeconds(pid_t process) {
    double milliseconds = 0;
    std::error_code error;
    for (const auto& thread :
         std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/task", error)) {
        std::ifstream figures(thread.path() / "sched");
        for (std::string line; std::getline(figures, line);) {
            if (line.starts_with("se.sum_exec_runtime")) milliseconds += std::stod(line.substr(line.find(':') + 1));
        }
    }
    return milliseconds / 1000;
}

std::optional<Pixel> ReadGrip(const std::string& file, Clock::time_point started) {
    while (Clock::now() - started < kPatience) {
        std::ifstream grip(file);
        Pixel point{};
        if (grip >> point.x >> point.y) return point;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
}

/// Runs xdotool and waits for it; false if it could not be run or failed.
bool Run(std::vector<std::string> arguments) {
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> words;
        words.reserve(arguments.size() + 1);
        for (std::string& word : arguments) words.push_back(word.data());
        words.push_back(nullptr);
        execvp(words[0], words.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Presses at `from`, goes round in circles beside it and lets go there, as one xdotool command, so that starting
/// programs costs the display nothing while it lasts.
std::vector<std::string> DragCommand(Pixel from, double seconds) {
    std::vector<std::string> command{"xdotool",   "mousemove", std::to_string(from.x), std::to_string(from.y),
                                     "mousedown", "1"};
    const int events = static_cast<int>(seconds * kDragEventsPerSecond);
    for (int event = 1; event <= events; ++event) {
        const double turn = 2 * M_PI * event / kDragEventsPerSecond / kDragTurnSeconds;
        command.insert(command.end(), {"mousemove", std::to_string(std::lround(from.x + kDragRadius * std::sin(turn))),
                                       std::to_string(std::lround(from.y - kDragRadius * (1 - std::cos(turn)))),
                                       "sleep", std::to_string(1 / kDragEventsPerSecond)});
    }
    command.insert(command.end(), {"mouseup", "1"});
    return command;
}

}  // namespace

int main(int argc, char** argv) {
    std::string gripFile;
    if (argc > 2 && std::string(argv[1]) == "--drag") {
        gripFile = argv[2];
        argv += 2;
        argc -= 2;
    }
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s [--drag GRIP_FILE] SETTLE_SECONDS STILL_SECONDS PROGRAM [ARGUMENTS...]\n",
                     argv[0]);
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

    Window shown = 0;
    const auto firstPicture = MillisecondsToFirstPicture(display, started, shown);
    Pixel shownAt;
    if (Window child = 0; firstPicture) {
        int x = 0, y = 0;
        XTranslateCoordinates(display, shown, DefaultRootWindow(display), 0, 0, &x, &y, &child);
        shownAt = {x, y};
    }
    int status = 0;
    bool dragged = gripFile.empty();
    if (firstPicture && !gripFile.empty()) {
        const auto grip = ReadGrip(gripFile, Clock::now());
        std::this_thread::sleep_for(settle);
        if (grip) {
            const Clock::time_point begun = Clock::now();
            const double cpuBefore = CpuSeconds(program);
            dragged = Run(DragCommand(*grip + shownAt, still.count()));
            const std::chrono::duration<double> spent = Clock::now() - begun;
            std::fflush(stdout);
            std::printf("drag_cpu_percent %.2f\n", 100 * (CpuSeconds(program) - cpuBefore) / spent.count());
            std::printf("drag_events_per_second %.1f\n", still.count() * kDragEventsPerSecond / spent.count());
        }
        if (!dragged) std::fprintf(stderr, "%s offered nothing to drag, or xdotool failed\n", argv[3]);
    } else if (firstPicture) {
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
    return firstPicture && dragged && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}
