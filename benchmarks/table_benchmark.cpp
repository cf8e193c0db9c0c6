#include <benchmark/benchmark.h>

#include "cardgame/card_logic.h"
#include "cardgame/game_manager.h"
#include "cardgame/hint_manager.h"
#include "cardgame/undo_performer.h"
#include "engine/engine.h"
#include "engine/host/random.h"
#include "engine/host/settings_store.h"
#include "running_game.h"

namespace Solitaire::Benchmarks {
namespace {

using namespace Kestrune::Controller;

constexpr int kKlondike = 3, kSpider = 4, kFreecell = 5;

CardLogic& Table() {
    return *GameManager::Instance()->_cardLogic;
}

const std::vector<HintElement>& PossibleMoves() {
    return Table().HintManagerComponent->Hints;
}

/// The drop and all that follows from it: snapshot, layout, score, statistics, log, sound and the new hints.
void Drop(HintElement move) {
    move.HintCard->SetPosition(move.ToPosition);
    Table().OnDragEnd(*move.HintCard);
}

/// Plays at random until the game has so many steps and a card can be moved, dealing again when it gets stuck.
void PlayUpTo(int steps) {
    const GameManager& game = *GameManager::Instance();
    Random random(1);
    while (game.StepCount() < steps || PossibleMoves().empty()) {
        const int before = game.StepCount();
        if (PossibleMoves().empty() || random.Range(0, 20) == 0) Table().OnClickPack();
        if (game.StepCount() == before && !PossibleMoves().empty()) {
            Drop(PossibleMoves()[random.Range(0, static_cast<int>(PossibleMoves().size()))]);
        }
        if (game.StepCount() == before || game.StepCount() > steps || game.IsGameOver()) {
            Table().Shuffle(false);
            Table().UndoPerformerComponent->ResetUndoStates();
        }
    }
}

/// Shows the time of an iteration in percent of a 60 Hz frame.
void ReportShareOfFrame(benchmark::State& state, std::chrono::duration<double> total) {
    state.counters["%frame"] = total.count() / static_cast<double>(state.iterations()) * 60 * 100;
}

/// Should stay under 2 % of a frame, however long the game has lasted.
void NthMove(benchmark::State& state, int scene) {
    RunningGame game(scene);
    PlayUpTo(static_cast<int>(state.range(0)) - 1);
    UndoPerformer& undo = *Table().UndoPerformerComponent;

    std::chrono::duration<double> total{0};
    for (std::size_t turn = 0; [[maybe_unused]] auto iteration : state) {
        // Klondike takes no snapshot before a card move.
        if (scene == kKlondike) Table().WriteUndoState(false);
        const auto start = std::chrono::steady_clock::now();
        Drop(PossibleMoves()[turn++ % PossibleMoves().size()]);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        total += elapsed;
        undo.Undo(false);
        game.Driver().Wait(1.0 / 60);
    }
    ReportShareOfFrame(state, total);
}

void FirstAndLateMove(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1)->Arg(500)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(NthMove, Klondike, kKlondike)->Apply(FirstAndLateMove);
BENCHMARK_CAPTURE(NthMove, Spider, kSpider)->Apply(FirstAndLateMove);
BENCHMARK_CAPTURE(NthMove, Freecell, kFreecell)->Apply(FirstAndLateMove);

/// Should stay under 150 ms.
void SaveSpiderAfter200Moves(benchmark::State& state) {
    const RunningGame game(kSpider);
    PlayUpTo(200);
    UndoPerformer& undo = *Table().UndoPerformerComponent;
    for ([[maybe_unused]] auto iteration : state) {
        // The store would not write the same text twice.
        GameManager::Instance()->CardMove();
        GameManager::Instance()->SaveGame();
        undo.Undo(true);
    }
    state.counters["MB"] = static_cast<double>(Host().settings.GetString(undo.LastGameKey()).size()) / 1e6;
}
BENCHMARK(SaveSpiderAfter200Moves)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

void LoadSpiderAfter200Moves(benchmark::State& state) {
    const RunningGame game(kSpider);
    PlayUpTo(200);
    GameManager::Instance()->SaveGame();
    for ([[maybe_unused]] auto iteration : state) GameManager::Instance()->LoadGame();
}
BENCHMARK(LoadSpiderAfter200Moves)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

/// A frame in which nothing happens, with the question whether there is anything to draw.
void SpiderFrameAtRest(benchmark::State& state) {
    const RunningGame game(kSpider);
    Engine& engine = Engine::Current();
    engine.Draw();
    for ([[maybe_unused]] auto iteration : state) {
        engine.Step(1.f / 60);
        if (engine.Draw()) state.SkipWithError("A table at rest was drawn again");
    }
}
BENCHMARK(SpiderFrameAtRest)->Iterations(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Solitaire::Benchmarks
