#include "app/windowed_game.h"

#include "platform/system_clock.h"

namespace Solitaire::App {

std::optional<Failure> PlayInWindow(const GameSetup& setup, const WindowPlay& play) {
    using namespace Platform;

    auto assets = FileAssets::OfThisProgram();
    if (!assets) return Failure{assets.Error()};
    auto data = DataFolder::Open(setup.dataFolder);
    if (!data) return Failure{data.Error()};
    const auto opened = Window::Open();
    if (!opened) return Failure{opened.Error()};
    Window& window = **opened;

    CanvasRenderer renderer(window, *assets);
    MixerAudio audio(*assets);
    SystemClock clock;
    DesktopDevice device((*data)->crypto.DeviceIdentifier(), setup.config.api_url);
    Game game(setup, **data, {*assets, audio, clock, device, renderer});

    FrameLoop loop({game.GetEngine(), window, renderer, audio, game.Http(), device});
    loop.Frame();
    window.SetIcon(*assets);
    if (play) {
        WindowedGame playing{game, loop, renderer, window};
        play(playing);
    } else {
        loop.Run();
    }

    window.Hide();
    audio.SetPaused(true);
    game.Close();
    return std::nullopt;
}

}  // namespace Solitaire::App
