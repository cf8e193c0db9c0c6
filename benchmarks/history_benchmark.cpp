#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/ui/scroll_view.h"
#include "running_game.h"
#include "screens/results/game_history_controller.h"
#include "screens/shell/gui_slider.h"

namespace Solitaire::Benchmarks {
namespace {

constexpr int kLobby = 1;
/// A brisk drag: two screens a second.
constexpr float kUnitsPerFrame = 128;

std::vector<GUI::VqGameResult> Games(int count) {
    std::vector<GUI::VqGameResult> games;
    for (int i = 0; i < count; ++i) {
        games.push_back({.player_name = "Robin",
                         .player_score = 100 + i * 137 % 400,
                         .opponent_name = "Player " + std::to_string(i),
                         .opponent_score = 100 + i * 53 % 400,
                         .game_type = std::to_string(i % 4)});
    }
    return games;
}

/// A frame of scrolling from end to end and back. With 1,000 rows it should cost at most 1.5 times what it does with
/// 10. Drawing is by software here, so the figure without it is the stricter one.
void ScrollHistory(benchmark::State& state, bool drawn) {
    RunningGame game(kLobby);
    GUI::GuiSlider::Instance()->Open("history");
    game.Driver().Wait(1);
    GUI::GameHistoryController& history = *GUI::GameHistoryController::Instance;
    history.GetGameHistory();
    history.AddData(Games(static_cast<int>(state.range(0))));
    ScrollView& view = *history.container->Object().GetInParents<ScrollView>();

    Engine& engine = Engine::Current();
    float step = kUnitsPerFrame;
    for ([[maybe_unused]] auto iteration : state) {
        const float target = view.Offset() + step;
        view.ScrollTo(target);
        if (view.Offset() != target) step = -step;
        engine.Step(1.f / 60);
        if (drawn) engine.Draw();
    }
}

void ShortAndLongList(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(10)->Arg(1000)->Iterations(2000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(ScrollHistory, Drawn, true)->Apply(ShortAndLongList);
BENCHMARK_CAPTURE(ScrollHistory, NotDrawn, false)->Apply(ShortAndLongList);

}  // namespace
}  // namespace Solitaire::Benchmarks
