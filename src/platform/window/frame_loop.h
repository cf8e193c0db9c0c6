#pragma once

#include <chrono>
#include <functional>
#include <utility>

#include "engine/engine.h"
#include "platform/curl_http.h"
#include "platform/desktop_device.h"
#include "platform/mixer_audio.h"
#include "platform/render/canvas_renderer.h"
#include "platform/window/window.h"

namespace Solitaire::Platform {

/// Runs an engine in the window, in real time.
class FrameLoop {
public:
    using Time = std::chrono::steady_clock;

    /// Where the loop reads the time and how it waits: the real clock, SDL's events and the thread's sleep, unless a
    /// test gives simulated ones.
    struct Waiting {
        std::function<Time::time_point()> now = Time::now;
        /// Returns once an event has arrived, or after so long at most.
        std::function<void(std::chrono::milliseconds)> forEvent = AwaitEvent;
        /// Returns at that time, whatever arrives.
        std::function<void(Time::time_point)> until = SleepUntil;
    };

    struct Members {
        Engine& engine;
        Window& window;
        CanvasRenderer& renderer;
        MixerAudio& audio;
        CurlHttp& http;
        const DesktopDevice& device;
        Waiting waiting = {};
    };

    explicit FrameLoop(const Members& members) : _game(members) {}

    /// Runs one frame at once, without waiting for the time of the next.
    void Frame();
    /// Returns when the window is closed, which a match in play asks about first, SIGTERM or SIGINT arrives, or the
    /// game quits.
    void Run() { RunUntil(Time::time_point::max()); }
    /// As `Run`, but returns at that time at the latest.
    void RunUntil(std::chrono::steady_clock::time_point end);

    long FramesDrawn() const { return _framesDrawn; }
    /// The longest time that a frame has taken since the last call.
    std::chrono::steady_clock::duration TakeLongestFrame() { return std::exchange(_longestFrame, {}); }

private:
    static void AwaitEvent(std::chrono::milliseconds limit);
    static void SleepUntil(Time::time_point time);

    void HandleEvents();
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void SetPaused(bool paused);
    void AwaitNextFrame();
    bool PreparePicture();
    void Doze();
    void AwaitReturn();

    Members _game;
    int _refreshRate = _game.window.RefreshRate();
    Time::time_point _lastStep = _game.waiting.now();
    Time::time_point _nextFrame = _lastStep;
    Time::time_point _lastStir = _lastStep;
    /// How long the last doze meant to last, in seconds, so that the step after it is not taken for a stall.
    float _plannedSleep = 0;
    bool _heapIsUntidy = false;
    long _framesDrawn = 0;
    Time::duration _longestFrame{};
};

}  // namespace Solitaire::Platform
