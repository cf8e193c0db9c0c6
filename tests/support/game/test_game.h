#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/engine.h"
#include "engine/host/settings_store.h"
#include "support/service/test_service.h"

namespace Solitaire::Testing {

/// The active component of that type on the object of that name, which must be there.
template <class T>
T& Named(std::string_view name) {
    const auto all = FindAll<T>();
    return **std::ranges::find(all, name, [](const T* each) { return each->Object().Name(); });
}

struct GameOptions {
    /// JSON laid over the configuration that the service hands out, as in R"({"match_minutes": 1})".
    std::string config = "{}";
    std::uint64_t seed = 1;
    bool devHub = false;
    /// When false the game waits for `Start`, so that the service and the settings can be prepared.
    bool start = true;
    /// How long, in real time, game time stands still for each new call. Shorten it where the service is made to hang.
    std::chrono::milliseconds patience{5000};
};

/// The whole game on a device of its own, played through the driver against a test service. What a player could not do
/// fails the test with the driver's reason. Only one game runs at a time: `Stop` one before starting the next.
///
///     TestGame game;
///     ASSERT_TRUE(game.WaitForControl("play-free"));
///     game.Tap("play-free");
///     ASSERT_TRUE(game.WaitForScene(2));
class TestGame {
public:
    /// The game time that a `WaitFor...` allows, in seconds.
    static constexpr float kWaitLimit = 30;

    explicit TestGame(GameOptions options = {});
    /// Plays against somebody else's service, which must outlive it.
    explicit TestGame(TestService& service, GameOptions options = {});
    ~TestGame();

    void Start();
    /// As SIGTERM does it, when the desktop is logged out of: a match in play is ended, then focus loss, pause, exit.
    void Stop();
    /// Ends the game without a word to it.
    void Kill();
    /// `Stop` and `Start`, with the same data folder.
    void Restart();

    /// Waits up to 5 s of game time for the control to come within reach and to rest, as a player would.
    void Tap(std::string_view control);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    /// Notches are positive away from the player, which scrolls towards the top.
    void Wheel(Vec2 point, float notches);
    void Type(std::string_view text);
    /// Taps a field and replaces its text.
    void Fill(std::string_view field, std::string_view text);
    void Press(Key key);

    /// Runs game time. A call is answered in the frame after it was sent, unless the service holds it back.
    void Wait(float seconds);
    /// These fail the test, saying what is on the screen, and return false if the limit passes first.
    bool WaitUntil(const std::function<bool()>& condition, std::string_view what = "a condition",
                   float limit = kWaitLimit);
    bool WaitForScene(int index, float limit = kWaitLimit);
    bool WaitForSlide(std::string_view description, float limit = kWaitLimit);
    bool WaitForText(std::string_view piece, float limit = kWaitLimit);
    bool WaitForControl(std::string_view name, float limit = kWaitLimit);

    int Scene();
    /// Empty outside the lobby.
    std::string Slide();
    std::vector<std::string> Texts();
    /// Whether a visible text contains `piece`.
    ::testing::AssertionResult Shows(std::string_view piece);
    /// Whether `Tap` would reach the control, which may first have to settle after being shown.
    ::testing::AssertionResult CanTap(std::string_view control);
    void Shot(const std::filesystem::path& file);

    TestService& Service() { return _service; }
    /// For everything else: fingers, focus, pause, a pointer held down.
    Drive::Driver& Driver();
    /// Also while the game is not running. The reference lasts until the next `Start` or `Stop`.
    SettingsStore& Settings();
    const std::filesystem::path& DataFolder() const { return _data.Folder(); }
    /// The log file, over all runs.
    std::string Log() const;
    const std::vector<std::string>& OpenedUrls() { return Driver().Device().openedUrls; }
    std::string& Clipboard() { return Driver().Device().clipboard; }
    /// The paths of the sounds that have been played audibly.
    std::vector<std::string>& Sounds() { return Driver().Audio().heard; }

    /// May be changed: the patience applies at once, the rest from the next `Start`.
    GameOptions options;

private:
    bool RunUntil(const std::function<bool()>& condition, float limit);
    std::string DescribeScreen();

    std::unique_ptr<TestService> _ownService;
    TestService& _service;
    ScratchFolder _data;
    std::unique_ptr<SettingsStore> _settingsAtRest;
    std::unique_ptr<Drive::Driver> _driver;
};

}  // namespace Solitaire::Testing
