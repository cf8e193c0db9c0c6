/*
 * Runs the game frame by frame on a simulated clock and turns a player's deeds into input for it.
 * Start builds a Rig, which holds the game together with the host it runs on, and runs the first
 * frame. Gestures and keys go through Act, which refuses them when the game has quit or is paused,
 * and otherwise hands them over and calls Frame. Frame advances the clock, steps the engine and
 * then waits in real time for HTTP calls, within both the patience for one frame and the allowance
 * left for all.
 */
#include "drive/driver.h"

#include <algorithm>
#include <cmath>

#include "app/game.h"
#include "platform/render/canvas_renderer.h"
#include "platform/render/memory_canvas.h"

namespace Solitaire::Drive {
namespace {

constexpr double kFrameSeconds = 1.0 / Driver::kFrameRate;
constexpr int kDragSteps = 8;
/// The longest that a tap by name waits for its control to come in and settle, as a player's eye would.
constexpr double kSettlingLimit = 2;
#ifdef NDEBUG
constexpr bool kChecksPainting = false;
#else
constexpr bool kChecksPainting = true;
#endif

}  // namespace

// The order of the members matters: they are built from top to bottom and destroyed in reverse.
// The renderer refers to the canvas and the assets, and the game is given references to most of
// what stands above it, so it must be built after them and destroyed before them.
struct Driver::Rig {
    Rig(const App::GameSetup& setup, Platform::FileAssets files, std::unique_ptr<App::DataFolder> folder,
        glm::ivec2 size)
        : assets(std::move(files)),
          data(std::move(folder)),
          canvas(size),
          device(data->crypto.DeviceIdentifier(), setup.config.api_url),
          game(setup, *data, {assets, audio, clock, device, renderer}) {}

    Platform::FileAssets assets;
    std::unique_ptr<App::DataFolder> data;
    Platform::MemoryCanvas canvas;
    Platform::CanvasRenderer renderer{canvas, assets};
    RecordingAudio audio;
    SimulatedClock clock;
    RecordingDevice device;
    App::Game game;
    Engine& engine = game.GetEngine();
    Platform::CurlHttp& http = game.Http();

    std::chrono::nanoseconds patience{0};
    // Practically no limit until LimitWaiting sets one.
    std::chrono::nanoseconds waitingLeft = std::chrono::nanoseconds::max();
    /// Earlier calls have outlasted the driver's patience.
    Platform::CurlHttp::Serial firstAwaited = 0;
};

Result<std::unique_ptr<Driver>> Driver::Start(const App::GameSetup& setup, glm::ivec2 size,
                                              std::chrono::milliseconds patience) {
    auto assets = Platform::FileAssets::OfThisProgram();
    if (!assets) return Failure{assets.Error()};
    auto data = App::DataFolder::Open(setup.dataFolder);
    if (!data) return Failure{data.Error()};
    std::unique_ptr<Driver> driver(
        new Driver(std::make_unique<Rig>(setup, std::move(*assets), std::move(*data), size)));
    // Must come before the first frame, as the rig starts with a patience of zero and the boot
    // scene's calls would get no time.
    driver->SetPatience(patience);
    driver->Frame();
    return driver;
}

Driver::Driver(std::unique_ptr<Rig> rig) : _rig(std::move(rig)) {}

// Defined here, where Rig is complete, because the unique_ptr needs its destructor.
Driver::~Driver() = default;

void Driver::Close() {
    _rig->engine.Quit();
    _rig->game.Close();
}

void Driver::RequestClose() {
    _rig->engine.Quit(QuitRequest::Asked);
    // The engine may hold back a quit that was merely asked for; the game is closed once the
    // engine has agreed.
    if (_rig->engine.QuitRequested()) _rig->game.Close();
}

// While the game is paused or has quit, the engine is not stepped, yet the clock advances and
// calls in flight are still awaited and aged.
void Driver::Frame() {
    Engine& engine = _rig->engine;
    _rig->clock.Advance(kFrameSeconds);
    if (!engine.IsPaused() && !engine.QuitRequested()) {
        engine.Step(static_cast<float>(kFrameSeconds));
        if (_drawsEveryFrame) {
            engine.Draw();
        } else if (kChecksPainting) {
            // So that every frame of the tests goes through the debug check of painting; only shots draw.
            engine.Paint();
        }
        // Read after the step, while the key press still belongs to this frame.
        const bool leaves = Device().BackKeyLeavesApplication() && engine.GetInput().WentDownThisFrame(Key::Back);
        if (leaves || engine.QuitRequested()) Close();
    }

    Platform::CurlHttp& http = _rig->http;
    if (!http.IsBusy()) return;
    const auto begun = std::chrono::steady_clock::now();
    if (!http.Await(std::min(_rig->patience, _rig->waitingLeft), _rig->firstAwaited)) {
        // Calls begun so far have had their chance. Later frames wait from the next serial on, so
        // one slow call does not cost its full patience again at each frame.
        _rig->firstAwaited = http.NextSerial();
    }
    _rig->waitingLeft -= std::chrono::steady_clock::now() - begun;
    // Calls age by one simulated frame, however much real time was spent on them.
    http.Age(std::chrono::duration<double>(kFrameSeconds), _rig->patience);
}

// Wait(0.5) runs 30 frames, and Wait(0.11), which is 6.6 frames, runs 7.
void Driver::Wait(double seconds) {
    // Rounded up, but for the error in a time that is meant to be a whole number of frames.
    for (auto frames = std::llround(std::ceil(seconds * kFrameRate - 1e-3)); frames > 0; --frames) Frame();
}

void Driver::SetPatience(std::chrono::milliseconds patience) {
    _rig->patience = patience;
}

void Driver::LimitWaiting(std::chrono::milliseconds total) {
    _rig->waitingLeft = total;
}

void Driver::AwaitOverdueCalls(std::chrono::milliseconds limit) {
    const auto begun = std::chrono::steady_clock::now();
    // Given no serial to start from, unlike the wait in Frame, so it takes in the calls that were
    // left behind.
    _rig->http.Await(limit);
    _rig->waitingLeft -= std::chrono::steady_clock::now() - begun;
}

template <class Give>
Outcome Driver::Act(Give give) {
    // Checked before the input is handed over, so a refused deed changes nothing and runs no
    // frame.
    if (_rig->engine.QuitRequested()) return Failure{"the game has quit"};
    if (_rig->engine.IsPaused()) return Failure{"the game is paused"};
    give(_rig->engine.GetInput());
    Frame();
    return kDone;
}

Outcome Driver::Tap(std::string_view control) {
    const double limit = _rig->engine.Time() + kSettlingLimit;
    while (IsSettling(control) && _rig->engine.Time() < limit) Frame();
    // Asked after the wait, since the control may have moved. One that is still settling gives a
    // Failure here.
    const Result<Vec2> point = FindControl(control);
    return point ? Tap(*point) : Failure{point.Error()};
}

Outcome Driver::Tap(Vec2 point) {
    if (Outcome pressed = PointerDown(point); !pressed) return pressed;
    Outcome released = PointerUp(point);
    // Lets the game act on the release before the caller looks at it; a tap takes three frames in
    // all.
    Frame();
    return released;
}

Outcome Driver::Drag(Vec2 from, Vec2 to) {
    Outcome outcome = PointerDown(from);
    for (int step = 1; outcome && step <= kDragSteps; ++step) {
        // From x = 0 to x = 80 the pointer stops at 10, 20 and so on up to 80. The last step is
        // the end point itself.
        outcome = PointerMove(glm::mix(from, to, static_cast<float>(step) / kDragSteps));
    }
    if (!outcome) return outcome;
    // The pointer rests on the end point for a frame before it lets go, which makes twelve frames
    // for a whole drag.
    Frame();
    outcome = PointerUp(to);
    Frame();
    return outcome;
}

Outcome Driver::PointerDown(Vec2 point) {
    return Act([&](Input& input) { input.PointerDown(point); });
}

Outcome Driver::PointerMove(Vec2 point) {
    return Act([&](Input& input) { input.PointerMove(point); });
}

Outcome Driver::PointerUp(Vec2 point) {
    return Act([&](Input& input) { input.PointerUp(point); });
}

Outcome Driver::Wheel(Vec2 point, float notches) {
    return Act([&](Input& input) { input.Wheel(point, notches); });
}

Outcome Driver::Type(std::string_view text) {
    if (!_rig->engine.GetInput().KeyboardHolder()) return Failure{"no field holds the keyboard; tap one first"};
    return Act([&](Input& input) { input.TextTyped(std::string(text)); });
}

Outcome Driver::Press(Key key) {
    Outcome outcome = Act([&](Input& input) {
        input.KeyDown(key);
        // The A key also produces its letter, so a field that holds the keyboard gets the text as
        // well as the key.
        if (key == Key::A) input.TextTyped("a");
    });
    Frame();
    return outcome;
}

void Driver::SetTouches(int count) {
    _rig->engine.GetInput().SetTouchCount(count);
    Frame();
}

void Driver::SetFocused(bool focused) {
    _rig->engine.SetFocused(focused);
    Frame();
}

// Does not go through Act, which refuses a paused game and so would never let it resume.
void Driver::SetPaused(bool paused) {
    _rig->engine.SetPaused(paused);
    Frame();
}

bool Driver::ShowsWholeFrame() const {
    const Platform::MemoryCanvas& shown = _rig->canvas;
    Platform::MemoryCanvas whole(shown.Size());
    // A new renderer on an empty canvas has no earlier frame to build on, so it draws everything.
    Platform::CanvasRenderer(whole, _rig->assets).Present(_rig->engine.Shown());
    for (int y = 0; y < shown.Size().y; ++y) {
        for (int x = 0; x < shown.Size().x; ++x) {
            if (shown.ColorAt({x, y}) != whole.ColorAt({x, y})) return false;
        }
    }
    return true;
}

Outcome Driver::Shot(const std::filesystem::path& file) {
    _rig->engine.Draw();
    // If the picture on the canvas cannot be relied on, the same frame is presented again before
    // it is saved.
    if (!_rig->renderer.IsIntact()) _rig->renderer.Present(_rig->engine.Shown());
    if (auto failure = _rig->canvas.SavePng(file)) return *failure;
    return kDone;
}

RecordingDevice& Driver::Device() {
    return _rig->device;
}

RecordingAudio& Driver::Audio() {
    return _rig->audio;
}

}  // namespace Solitaire::Drive
