#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string_view>
#include <variant>

#include <glm/ext/vector_int2.hpp>

#include "app/game_setup.h"
#include "drive/screen.h"
#include "drive/stand_ins.h"
#include "engine/input_target.h"
#include "engine/result.h"

namespace Solitaire::Drive {

/// Done, or the reason why a player could not have done it.
using Outcome = Result<std::monostate>;
inline constexpr std::monostate kDone;

/// The real game, with its real store and HTTP, without a window and on a simulated clock. "drive/screen.h" reads what
/// it shows. Points are in scene units. There is one at a time.
class Driver {
public:
    static constexpr int kFrameRate = 60;

    /// Loads the boot scene and runs its first frame. The size, in pixels, is that of screenshots.
    static Result<std::unique_ptr<Driver>> Start(const App::GameSetup& setup, glm::ivec2 size = {540, 960},
                                                 std::chrono::milliseconds patience = std::chrono::seconds(2));
    ~Driver();

    /// Ends the game as SIGTERM does, when the desktop is logged out of. Without this, destroying the driver is like
    /// killing the process.
    void Close();
    /// As the window's close button: a match in play asks first.
    void RequestClose();

    void Wait(double seconds);
    /// After each frame the driver waits, in real time, for the calls in flight. Those that outlast its patience are
    /// left to finish when they will, or to time out in game time.
    void SetPatience(std::chrono::milliseconds patience);
    /// The frames from now on may wait this long in all.
    void LimitWaiting(std::chrono::milliseconds total);
    /// Waits again, for so long, for the calls that were left behind.
    void AwaitOverdueCalls(std::chrono::milliseconds limit);

    /// First lets a control that is still coming in, or one that commits something and has only just been shown,
    /// settle, as a player would see it before aiming at it. A tap at a point is a finger's, which does not wait.
    Outcome Tap(std::string_view control);
    Outcome Tap(Vec2 point);
    Outcome Drag(Vec2 from, Vec2 to);
    /// The steps of a gesture, a frame each.
    Outcome PointerDown(Vec2 point);
    Outcome PointerMove(Vec2 point);
    Outcome PointerUp(Vec2 point);
    Outcome Wheel(Vec2 point, float notches);
    Outcome Type(std::string_view text);
    Outcome Press(Key key);
    void SetTouches(int count);
    void SetFocused(bool focused);
    void SetPaused(bool paused);

    Outcome Shot(const std::filesystem::path& file);
    /// Draws each frame, as the window does, rather than only those of screenshots.
    void DrawEveryFrame() { _drawsEveryFrame = true; }
    /// Whether the picture, which frames draw only where they differ from the last, is the one that drawing the last
    /// frame whole would give.
    bool ShowsWholeFrame() const;

    RecordingDevice& Device();
    RecordingAudio& Audio();

private:
    struct Rig;

    explicit Driver(std::unique_ptr<Rig> rig);

    void Frame();
    /// Gives the game input, if it can take any, and runs a frame.
    template <class Give>
    Outcome Act(Give give);

    std::unique_ptr<Rig> _rig;
    bool _drawsEveryFrame = false;
};

}  // namespace Solitaire::Drive
