#include "platform/window/frame_loop.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "engine/host/host.h"
#include "engine/host/random.h"
#include "fetch.h"
#include "platform/render/sdl.h"
#include "scripted_peer.h"
#include "support/engine/fake_host.h"
#include "support/engine/log_capture.h"
#include "toolkit/tweens/simple_tween.h"

namespace Solitaire::Testing {
namespace {

using namespace std::chrono_literals;
using namespace Platform;
using Time = FrameLoop::Time;

/// When the loop has long been still.
constexpr float kDue = 2.5f;
/// A frame at the loop's rate, and the millisecond to which a doze is rounded up, twice over.
constexpr double kWithinAFrame = 1.0 / 60 + 0.002;
/// The longest step that may follow a doze of a second.
constexpr double kLongestStep = 1.25;

/// The window without a display, drawn by SDL's software renderer.
std::unique_ptr<Window> OpenHeadless() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    auto opened = Window::Open();
    if (!opened) throw std::runtime_error(opened.Error());
    return std::move(*opened);
}

/// Notes each step the loop gives the game, and when the game first serves what was due.
struct Watcher : Component {
    explicit Watcher(const std::function<double()>& elapsed) : elapsed(elapsed) {}

    void OnEveryFrame() override {
        Engine& engine = Engine::Current();
        longestStep = std::max(longestStep, engine.DeltaTime());
        lost = elapsed() - engine.Time();
        if (engine.Time() >= serveFrom || engine.GetInput().WentDownThisFrame(Key::Enter)) Serve();
    }

    void Serve() {
        if (servedAt) return;
        servedAt = elapsed();
        framesBefore = Engine::Current().FrameCount();
    }

    Routine ServeAfterWaiting() {
        co_await Seconds(kDue);
        Serve();
    }

    std::function<double()> elapsed;
    /// The game time from which any step serves what was due.
    double serveFrom = std::numeric_limits<double>::infinity();
    std::optional<double> servedAt;
    long framesBefore = 0;
    float longestStep = 0;
    /// The time that has passed and the game has not been given.
    double lost = 0;
};

/// The game's loop in a window without a display, on simulated time. Each wait lasts exactly as long as the loop asks,
/// but for a doze that an event ends early, and a call in flight has its reply by the end of the wait that follows it.
struct SimulatedLoop {
    static constexpr Time::time_point kStart{};

    double Elapsed() const { return std::chrono::duration<double>(now - kStart).count(); }

    void Wait(Time::time_point until, bool eventsWake) {
        if (http.IsBusy()) {
            EXPECT_TRUE(http.Await(kAmpleTime));
        }
        if (event && eventAt <= until) {
            SDL_PushEvent(&*event);
            event.reset();
            if (eventsWake) return void(now = std::max(now, eventAt));
        }
        now = std::max(now, until);
        if (eventsWake && suspension > 0s && now - kStart >= 10s) now += std::exchange(suspension, {});
    }

    void PressEnterAt(double seconds) {
        event.emplace().type = SDL_KEYDOWN;
        event->key.keysym.sym = SDLK_RETURN;
        eventAt = kStart + std::chrono::duration_cast<Time::duration>(std::chrono::duration<double>(seconds));
    }

    void RunFor(Time::duration time) { loop.RunUntil(kStart + time); }

    Watcher& Watch() {
        const Node node;
        Watcher& watching = node.Add<Watcher>([this] { return Elapsed(); });
        engine.Scenes().ActiveRoot().AddChild(node);
        return watching;
    }

    std::unique_ptr<Window> window = OpenHeadless();
    FileAssets assets = *FileAssets::OfThisProgram();
    CanvasRenderer renderer{*window, assets};
    MixerAudio audio{assets};
    CurlHttp http;
    DesktopDevice device{"0123456789abcdef0123456789abcdef", ""};
    LogCapture log;
    FakeClock clock;
    FakeCrypto crypto;
    FakeLocation location;
    Random random{1};
    MemorySettings settings;
    Engine engine{{assets, audio, clock, crypto, device, http, location, random, renderer, settings}};
    ScriptedPeer peer{{ScriptedPeer::Answer("200 OK", "fine")}};

    Time::time_point now = kStart;
    std::optional<SDL_Event> event;
    Time::time_point eventAt;
    /// How long the machine is suspended in the first doze after ten seconds.
    Time::duration suspension{};
    FrameLoop loop{{engine,
                    *window,
                    renderer,
                    audio,
                    http,
                    device,
                    {.now = [this] { return now; },
                     .forEvent = [this](std::chrono::milliseconds limit) { Wait(now + limit, true); },
                     .until = [this](Time::time_point until) { Wait(until, false); }}}};
    Watcher& watcher = Watch();
};

TEST(FrameLoop, AStillGameSleepsUntilTheNextThingIsDueAndServesItWithinAFrame) {
    const struct {
        const char* what;
        std::function<void(SimulatedLoop&)> setDue;
    } cases[] = {
        {"a timer", [](SimulatedLoop& t) { t.watcher.Invoke(kDue, Bind(t.watcher, &Watcher::Serve)); }},
        {"a tween",
         [](SimulatedLoop& t) {
             // It is served once its delay has run out, which is in the step that reaches that time; it begins
             // reporting values in the step after.
             GameUtils::SimpleTween::Value(t.watcher.Object(), 0.f, 1.f, 0.5f).SetDelay(kDue);
             t.watcher.serveFrom = kDue;
         }},
        {"a routine", [](SimulatedLoop& t) { t.watcher.StartRoutine(t.watcher.ServeAfterWaiting()); }},
        {"a key", [](SimulatedLoop& t) { t.PressEnterAt(kDue); }},
        {"a reply",
         [](SimulatedLoop& t) {
             t.watcher.Invoke(kDue, Bind(t.watcher, [&t] {
                                  Host().http.Send({.url = t.peer.Url()},
                                                   Bind(t.watcher, [&t](const HttpResult& result) {
                                                       EXPECT_EQ(result.state, RequestState::Finished);
                                                       t.watcher.Serve();
                                                   }));
                              }));
         }},
    };
    for (const auto& [what, setDue] : cases) {
        SCOPED_TRACE(what);
        SimulatedLoop t;
        setDue(t);
        t.RunFor(5s);
        ASSERT_TRUE(t.watcher.servedAt);
        EXPECT_GE(*t.watcher.servedAt, kDue - 0.001);
        EXPECT_LE(*t.watcher.servedAt, kDue + kWithinAFrame);
        // At the loop's rate there would have been 150 frames by then.
        EXPECT_LT(t.watcher.framesBefore, 40);
    }
}

TEST(FrameLoop, TheCloseButtonAsksTheSceneWhichMayHoldItWhileSigtermOrdersTheQuit) {
    SimulatedLoop t;
    std::vector<bool> mayAsk;
    t.engine.onQuit = Bind(&t.watcher, [&mayAsk](bool asking, bool& held) {
        mayAsk.push_back(asking);
        held = asking;
    });
    SDL_Event close{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_CLOSE}};
    SDL_PushEvent(&close);
    t.RunFor(1s);
    EXPECT_FALSE(t.engine.QuitRequested());
    EXPECT_TRUE(t.engine.QuitIsHeld());

    SDL_Event signal{.type = SDL_QUIT};
    SDL_PushEvent(&signal);
    t.RunFor(2s);
    EXPECT_TRUE(t.engine.QuitRequested());
    EXPECT_EQ(mayAsk, (std::vector{true, false}));
}

TEST(FrameLoop, AStepAfterADozeIsTheDozeButNotTheTimeThatTheMachineWasSuspended) {
    const struct {
        const char* what;
        Time::duration suspension;
        double lostAtLeast, lostAtMost;
    } cases[] = {
        {"half a minute of dozes", {}, 0, 0.001},
        {"an hour's suspension", 1h, 3600 - kLongestStep, 3600},
    };
    for (const auto& [what, suspension, lostAtLeast, lostAtMost] : cases) {
        SCOPED_TRACE(what);
        SimulatedLoop t;
        t.suspension = suspension;
        t.RunFor(30s + suspension);
        EXPECT_LE(t.watcher.longestStep, kLongestStep);
        EXPECT_GE(t.watcher.lost, lostAtLeast);
        EXPECT_LE(t.watcher.lost, lostAtMost);
        EXPECT_LT(t.engine.FrameCount(), 70);
    }
}

TEST(Window, OffersOnlyPixelsInTheCanvasFormatForDirectWriting) {
    const auto surface = [](Uint32 format) { return Surface(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, format)); };
    const Surface canvasFormat = surface(SDL_PIXELFORMAT_XRGB8888), withAlpha = surface(SDL_PIXELFORMAT_ARGB8888),
                  otherOrder = surface(SDL_PIXELFORMAT_XBGR8888), shallow = surface(SDL_PIXELFORMAT_RGB565);
    EXPECT_EQ(WritableAsCanvas(canvasFormat.get()), canvasFormat.get());
    for (SDL_Surface* other : {withAlpha.get(), otherOrder.get(), shallow.get()}) {
        EXPECT_EQ(WritableAsCanvas(other), nullptr) << SDL_GetPixelFormatName(other->format->format);
    }
    EXPECT_EQ(WritableAsCanvas(nullptr), nullptr);

    const auto window = OpenHeadless();
    SDL_Surface* memory = window->Memory();
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(memory->format->format, SDL_PIXELFORMAT_XRGB8888);
    EXPECT_EQ(Pixels(memory->w, memory->h), window->Size());
}

}  // namespace
}  // namespace Solitaire::Testing
