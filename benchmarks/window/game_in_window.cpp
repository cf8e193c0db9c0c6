// The real game in its real window, played by a script: what it holds in memory in the lobby and on a Spider table,
// over many trips between them; how often a still lobby and a resting table draw; how long a frame takes while a run
// of cards is dragged; and how many pictures a frame had to wait for. Prints "name value" lines.
//
//     solitaire-window-bench [TRIPS]
//
// Or it only sets out a Spider table, writes to GRIP_FILE the point of the window, in pixels, at which a card can be
// dragged, and plays on until it is ended, so that `solitaire-window-watch --drag` can drag the card from outside:
//
//     solitaire-window-bench --hold-drag GRIP_FILE

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "app/config.h"
#include "app/windowed_game.h"
#include "cardgame/card_logic.h"
#include "cardgame/game_manager.h"
#include "cardgame/hint_manager.h"
#include "drive/table.h"
#include "engine/engine.h"
#include "engine/host/settings_store.h"
#include "platform/render/pixels.h"
#include "platform/window/window.h"
#include "process_figures.h"
#include "toolkit/loading/scene_loader.h"

namespace {

using namespace Solitaire;
using Benchmarks::ResidentMegabytes;
using namespace Kestrune::Controller;
using GameUtils::SceneLoad::SceneLoader;
using Time = std::chrono::steady_clock;

constexpr int kLobby = 1, kSpider = 4;
constexpr int kDragFrames = 240;
constexpr auto kFrame = std::chrono::microseconds(1'000'000 / 60);

void Print(const char* name, double value) {
    std::printf("%s %.4g\n", name, value);
    std::fflush(stdout);
}

/// The real loop, with its rhythm and its spare time, for so long.
void Play(App::WindowedGame& game, double seconds) {
    game.loop.RunUntil(Time::now() +
                       std::chrono::duration_cast<Time::duration>(std::chrono::duration<double>(seconds)));
}

/// Frames drawn in so many seconds of nothing happening.
long FramesWhileStill(App::WindowedGame& game, double seconds) {
    const long before = game.loop.FramesDrawn();
    Play(game, seconds);
    return game.loop.FramesDrawn() - before;
}

/// As a button does: behind the loading window, which leaves once the scene has been built and started.
void Enter(App::WindowedGame& game, int scene, double seconds) {
    SceneLoader& loader = *SceneLoader::Instance();
    loader.LoadScene(scene);
    for (int wait = 0; wait < 100 && loader.IsLoading(); ++wait) Play(game, 0.05);
    Play(game, seconds);
}

CardLogic& Table() {
    return *GameManager::Instance()->_cardLogic;
}

/// Plays a card onto one a rank higher and returns the point at which to grip the run of two; deals a row while
/// there is no such move.
std::optional<Vec2> MakeRun(App::WindowedGame& game) {
    for (int deal = 0; deal < 5; ++deal) {
        for (const HintElement& move : Table().HintManagerComponent->Hints) {
            const Deck* target = move.DestinationDeck.Get();
            if (!target || !target->IsTableau() || !target->HasCards()) continue;
            move.HintCard->SetPosition(move.ToPosition);
            Table().OnDragEnd(*move.HintCard);
            Play(game, 1);
            const auto& piles = Table().AllDeckArray;
            const auto pile = std::ranges::find_if(piles, [&](const auto& each) { return each.Get() == target; });
            const auto view = Drive::ReadTable();
            if (pile == piles.end() || !view) return std::nullopt;
            const auto& cards = view->piles[pile - piles.begin()].cards;
            if (cards.size() < 2 || !cards[cards.size() - 2].up) return std::nullopt;
            return Vec2(cards[cards.size() - 2].x, cards[cards.size() - 2].y);
        }
        Table().OnClickPack();
        Play(game, 1);
    }
    return std::nullopt;
}

/// Drags the run around the table, a frame at a time at 60 Hz, and gives back the time of each frame in ms.
std::vector<double> DragFrames(App::WindowedGame& game, Vec2 grip) {
    Input& input = Engine::Current().GetInput();
    input.PointerDown(grip);
    game.loop.Frame();
    const long drawnBefore = game.loop.FramesDrawn();
    const auto showingBefore = game.window.TimeShowing();
    std::vector<double> frames;
    double cpu = 0;
    for (int frame = 0; frame < kDragFrames; ++frame) {
        const float turn = 6.2832f * static_cast<float>(frame) / 120;
        input.PointerMove(grip + Vec2(600 * std::sin(turn), -500 * (1 - std::cos(turn))));
        const auto begun = Time::now();
        const double cpuBefore = Benchmarks::ThreadCpuMilliseconds();
        game.loop.Frame();
        cpu += Benchmarks::ThreadCpuMilliseconds() - cpuBefore;
        frames.push_back(std::chrono::duration<double, std::milli>(Time::now() - begun).count());
        std::this_thread::sleep_until(begun + kFrame);
    }
    Print("drag_frames_drawn", static_cast<double>(game.loop.FramesDrawn() - drawnBefore));
    Print("drag_frame_showing_ms",
          std::chrono::duration<double, std::milli>(game.window.TimeShowing() - showingBefore).count() / kDragFrames);
    Print("drag_frame_cpu_ms", cpu / kDragFrames);
    input.PointerUp(grip);
    Play(game, 1);
    return frames;
}

/// False if the game did not get as far as the figures.
bool Measure(App::WindowedGame& game, int trips) {
    Host().settings.SetInt("FirstPlay", 1);
    Play(game, 6);
    if (Engine::Current().Scenes().ActiveIndex() != kLobby) {
        std::fprintf(stderr, "The game did not reach the lobby\n");
        return false;
    }
    Print("lobby_still_frames", static_cast<double>(FramesWhileStill(game, 5)));
    Print("lobby_rss_mb", ResidentMegabytes());

    Enter(game, kSpider, 4);
    Print("spider_rss_mb", ResidentMegabytes());

    // The first move starts the clock.
    const long decodedBefore = game.renderer.PicturesDecodedWhileDrawing();
    const auto grip = MakeRun(game);
    if (!grip) {
        std::fprintf(stderr, "No run of cards to drag\n");
        return false;
    }
    const int clockBefore = GameManager::Instance()->TimeCount();
    Print("table_rest_frames", static_cast<double>(FramesWhileStill(game, 5)));
    // The clock counts down.
    Print("table_clock_changes", std::abs(GameManager::Instance()->TimeCount() - clockBefore));

    std::vector<double> frames = DragFrames(game, *grip);
    std::ranges::sort(frames);
    double sum = 0;
    for (const double frame : frames) sum += frame;
    Print("drag_frame_ms", sum / static_cast<double>(frames.size()));
    Print("drag_frame_median_ms", frames[frames.size() / 2]);
    Print("drag_frame_worst_ms", frames.back());
    Print("play_pictures_decoded_in_frames",
          static_cast<double>(game.renderer.PicturesDecodedWhileDrawing() - decodedBefore));

    Enter(game, kLobby, 4);
    Print("lobby_rss_before_trips_mb", ResidentMegabytes());
    const long decodedBeforeTrips = game.renderer.PicturesDecodedWhileDrawing();
    game.loop.TakeLongestFrame();
    for (int trip = 0; trip < trips; ++trip) {
        Enter(game, kSpider, 0.2);
        Enter(game, kLobby, 0.2);
    }
    Play(game, 4);
    Print("trips", trips);
    Print("trip_longest_frame_ms", std::chrono::duration<double, std::milli>(game.loop.TakeLongestFrame()).count());
    Print("trip_pictures_decoded_in_frames",
          static_cast<double>(game.renderer.PicturesDecodedWhileDrawing() - decodedBeforeTrips));
    Print("lobby_rss_after_trips_mb", ResidentMegabytes());
    Enter(game, kSpider, 4);
    Print("spider_rss_after_trips_mb", ResidentMegabytes());
    return true;
}

/// False if there was no card to offer.
bool OfferCard(App::WindowedGame& game, const std::string& gripFile) {
    Host().settings.SetInt("FirstPlay", 1);
    Play(game, 3);
    Enter(game, kSpider, 2);
    const auto view = Drive::ReadTable();
    if (!view) return false;
    const auto pile = std::ranges::find_if(view->piles, [](const auto& pile) {
        return pile.kind == "tableau" && !pile.cards.empty() && pile.cards.back().up;
    });
    if (pile == view->piles.end()) return false;
    const Vec2 grip = Platform::Viewport(Platform::Pixels(game.renderer.PixelSize()))
                          .ToPixels({pile->cards.back().x, pile->cards.back().y});
    std::ofstream(gripFile + ".part") << std::lround(grip.x) << ' ' << std::lround(grip.y) << '\n';
    std::filesystem::rename(gripFile + ".part", gripFile);
    const long drawnBefore = game.loop.FramesDrawn();
    game.loop.Run();
    Print("held_frames_drawn", static_cast<double>(game.loop.FramesDrawn() - drawnBefore));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const bool holdDrag = argc > 2 && std::string(argv[1]) == "--hold-drag";
    const int trips = argc > 1 && !holdDrag ? std::stoi(argv[1]) : 100;
    auto config = App::LoadConfig();
    if (!config) {
        std::fprintf(stderr, "%s\n", config.Error().c_str());
        return 2;
    }
    const auto data = std::filesystem::temp_directory_path() / ("solitaire-window-bench-" + std::to_string(getpid()));
    std::filesystem::create_directory(data);
    bool measured = false;
    const auto failure = App::PlayInWindow({*config, data, /*seed=*/1}, [&](App::WindowedGame& game) {
        measured = holdDrag ? OfferCard(game, argv[2]) : Measure(game, trips);
    });
    std::filesystem::remove_all(data);
    if (failure) std::fprintf(stderr, "%s\n", failure->message.c_str());
    return measured ? 0 : 1;
}
