#include "platform/window/frame_loop.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

#include <malloc.h>

#include "platform/window/sdl_input.h"

namespace Solitaire::Platform {
namespace {

/// A longer gap between frames is a stall or a suspended machine, and is not played through.
constexpr float kLongestStep = 0.25f;
/// A frame that begins no later than this keeps its place in the rhythm; a later one begins a new rhythm.
constexpr std::chrono::milliseconds kLateness(2);

/// With nothing drawn or touched for so long, the game sleeps until something is due, and input wakes it.
constexpr std::chrono::milliseconds kStillAfter(400);
/// While something waits for a frame without drawing, as a routine may wait for a condition.
constexpr int kStillFrameRate = 10;
/// For what looks at the wall clock in every frame without saying when it is due, such as a countdown to the hour.
constexpr std::chrono::seconds kLongestSleep(1);

constexpr std::chrono::milliseconds kPausedNetwork(50);
/// A signal that lands on another thread does not end SDL's wait.
constexpr std::chrono::milliseconds kPausedSignal(1000);

}  // namespace

void FrameLoop::AwaitEvent(std::chrono::milliseconds limit) {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(limit.count()));
}

void FrameLoop::SleepUntil(Time::time_point time) {
    std::this_thread::sleep_until(time);
}

void FrameLoop::Frame() {
    const auto now = _game.waiting.now();
    const std::chrono::duration<float> elapsed = now - std::exchange(_lastStep, now);
    _game.engine.Step(std::min(elapsed.count(), kLongestStep + std::exchange(_plannedSleep, 0.f)));
    if (_game.engine.Draw()) {
        _lastStir = now;
        ++_framesDrawn;
    }
    if (!_game.renderer.IsIntact()) _game.renderer.Present(_game.engine.Shown());
    if (_game.device.BackKeyLeavesApplication() && _game.engine.GetInput().WentDownThisFrame(Key::Back)) {
        _game.engine.Quit();
    }
    _game.audio.Update();
    _game.http.Advance();
    _longestFrame = std::max(_longestFrame, _game.waiting.now() - now);
}

void FrameLoop::RunUntil(Time::time_point end) {
    for (HandleEvents(); !_game.engine.QuitRequested() && _game.waiting.now() < end; HandleEvents()) {
        if (_game.engine.IsPaused()) {
            AwaitReturn();
        } else {
            Frame();
            AwaitNextFrame();
        }
    }
}

void FrameLoop::HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        _lastStir = _game.waiting.now();
        switch (event.type) {
            // SIGTERM and SIGINT, as when the desktop is logged out of.
            case SDL_QUIT:
                _game.engine.Quit(QuitRequest::Ordered);
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(event.window);
                break;
            case SDL_RENDER_DEVICE_RESET:
                _game.renderer.ForgetTextures();
                break;
            default:
                if (!_game.engine.IsPaused()) ForwardInput(event, _game.window, _game.engine.GetInput());
        }
    }
}

void FrameLoop::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return _game.engine.SetFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        case SDL_WINDOWEVENT_CLOSE:
            return _game.engine.Quit(QuitRequest::Asked);
        case SDL_WINDOWEVENT_MINIMIZED:
            return SetPaused(true);
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return SetPaused(false);
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return _game.renderer.Invalidate();
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            _refreshRate = _game.window.RefreshRate();
            break;
        default:
            break;
    }
}

void FrameLoop::SetPaused(bool paused) {
    if (paused == _game.engine.IsPaused()) return;
    _game.engine.SetPaused(paused);
    _game.audio.SetPaused(paused);
    _game.renderer.Invalidate();
    _lastStep = _game.waiting.now();
}

void FrameLoop::AwaitNextFrame() {
    if (_lastStep - _lastStir > kStillAfter && !_game.http.IsBusy() && !PreparePicture()) return Doze();
    const int rate = std::clamp(_game.engine.TargetFrameRate(), 1, _refreshRate);
    _nextFrame = std::max(_nextFrame, _lastStep - kLateness) + Time::duration(std::chrono::seconds(1)) / rate;
    while (PreparePicture() && _game.waiting.now() < _nextFrame) {
    }
    _game.waiting.until(_nextFrame);
}

bool FrameLoop::PreparePicture() {
    const bool prepared = _game.renderer.PrepareNext();
    _heapIsUntidy |= prepared;
    return prepared;
}

void FrameLoop::Doze() {
    // Loading a scene and decoding its pictures leaves megabytes free, which the allocator would keep.
    if (std::exchange(_heapIsUntidy, false)) malloc_trim(0);
    using Milliseconds = std::chrono::duration<double, std::milli>;
    const double due = _game.engine.NextDue() - _game.engine.Time();
    const Milliseconds sleep = due <= 0 ? Milliseconds(1000.0 / kStillFrameRate)
                                        : std::min(Milliseconds(due * 1000), Milliseconds(kLongestSleep));
    _plannedSleep = static_cast<float>(sleep.count() / 1000);
    _game.waiting.forEvent(std::chrono::milliseconds(static_cast<int>(std::ceil(sleep.count()))));
}

// Calls in flight go on, so that none times out unread; their replies wait for the next frame.
void FrameLoop::AwaitReturn() {
    _game.http.Advance();
    _game.waiting.forEvent(_game.http.IsBusy() ? kPausedNetwork : kPausedSignal);
}

}  // namespace Solitaire::Platform
