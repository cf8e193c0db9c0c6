/*
 * Runs the windowed game from start to end: it opens the assets, the data folder and the window,
 * builds the services on them, plays, and then shuts down in order.
 */
#include "app/windowed_game.h"

#include "platform/system_clock.h"

namespace Solitaire::App {

std::optional<StartFailure> PlayInWindow(const GameSetup& setup, const WindowPlay& play) {
    using namespace Platform;

    auto assets = FileAssets::OfThisProgram();
    if (!assets) return StartFailure{assets.Error()};
    // Comes before the window, so that a start refused over the folder opens none.
    auto data = DataFolder::Open(setup.dataFolder);
    if (!data) return StartFailure{data.Error(), /*playerCanAct=*/true};
    const auto opened = Window::Open();
    if (!opened) return StartFailure{opened.Error()};
    Window& window = **opened;

    CanvasRenderer renderer(window, *assets);
    MixerAudio audio(*assets);
    SystemClock clock;
    DesktopDevice device((*data)->crypto.DeviceIdentifier(), setup.config.api_url);
    Game game(setup, **data, {*assets, audio, clock, device, renderer});

    FrameLoop loop({game.GetEngine(), window, renderer, audio, game.Http(), device});
    // Drawn before the icon is set and before `play` takes over.
    loop.Frame();
    window.SetIcon(*assets);
    if (play) {
        WindowedGame playing{game, loop, renderer, window};
        play(playing);
    } else {
        loop.Run();
    }

    // Hidden first, so that the player does not watch the wait for the last posts.
    window.Hide();
    audio.SetPaused(true);
    game.Close();
    return std::nullopt;
}

}  // namespace Solitaire::App
