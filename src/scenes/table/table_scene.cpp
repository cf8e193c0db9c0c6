/*
 * Assembles the whole table as one tree of nodes, for a timed match or for offline play.
 * `TableScene` does both, with `offline` choosing the clock, the tutorial, the counting of games
 * and the set of windows. The `GameManager` is added first, because every later piece binds its
 * nodes to fields of it or subscribes its methods. The components are then joined to the board's
 * logic before the visible pieces are built.
 */
#include "scenes/table/table_scene.h"

#include "cardgame/card_shirt_manager.h"
#include "cardgame/statistics_controller.h"
#include "cardgame/tutorial_manager.h"
#include "engine/engine.h"
#include "scenes/table/table_parts.h"
#include "scenes/widgets/basics.h"
#include "toolkit/loading/back_button.h"

namespace Solitaire::Scenes {
namespace {

using Kestrune::Controller::CardShirtManager;
using Kestrune::Controller::TutorialManager;

constexpr int kOfflineMinutes = 45;

// Each window is built up front but inactive, and `layer` is the handle by which it is shown
// later.
Node Window(const Node& window, Ref<SceneObject>& layer) {
    return window.Inactive().As(layer);
}

Nodes MatchWindows(GameManager& game) {
    return {
        Window(RefusedDealWindow(game), game._refusedDealLayer),
        Window(MatchResultWindow(game), game._winLayer),
    };
}

// Shares `_winLayer` with `MatchWindows`. A scene builds only one of the two lists, so the field
// is bound once, and the layers of the other list stay unbound.
Nodes OfflineWindows(const Table& table) {
    GameManager& game = table.game;
    return {
        Window(NewGameWindow(table), game._gameLayer),      Window(ContinueWindow(game), game._continueLayer),
        Window(TutorialWindow(table), game._tutorialLayer), Window(AdsWindow(game), game._adsLayer),
        Window(OfflineEndWindow(table), game._winLayer),
    };
}

// Joins the tutorial and the game in both directions. The subscription is made before
// `_tutorialLayer` is bound, which happens later in `OfflineWindows`, so `FirstPlay` must not fire
// while the scene is being built.
void AddTutorial(const Node& scene, GameManager& game) {
    auto& tutorial = scene.Add<TutorialManager>();
    tutorial.GameManagerComponent = game;
    tutorial.FirstPlay.Subscribe(Bind(game, &GameManager::ShowTutorialLayer));
    game._tutorialComponent = tutorial;
}

// Both handlers answer through their reference argument. They are assigned, not added, so the
// table built last takes over from any earlier one.
void ClaimTheWaysOut(GameManager& game) {
    const auto backButton = GameUtils::BackButton::Instance();
    // There may be no back button instance, in which case only quitting is handled.
    if (backButton) backButton->onBackKey = Bind(game, [&game](bool& claimed) { claimed = game.OnBackKey(); });
    Engine::Current().onQuit = Bind(game, [&game](bool mayAsk, bool& held) { held = game.OnQuit(mayAsk); });
}

Node TableScene(Variant variant, bool offline, const GameConfig& config) {
    const Node scene = Layer().Blocking();
    auto& game = scene.Add<GameManager>();
    game.IsOffline = game.UseLoadLastGameOption = offline;
    // Offline play ignores `config.match_minutes`.
    game.gameTime = offline ? kOfflineMinutes : config.match_minutes;
    // It deals in its first frame, by when the board and the card pictures must be ready.
    game.SetStartOrder(1);
    if (offline) AddTutorial(scene, game);
    ClaimTheWaysOut(game);

    // A braced list is evaluated from left to right, so both components are on the scene before
    // `BuildBoard` runs. `table` is a local, so nothing built from it may keep a reference to it;
    // `game` and the components can be kept.
    const Table table{variant, game, scene.Add<StatisticsController>(), scene.Add<CardShirtManager>(),
                      BuildBoard(variant, game, config.pile_codes)};
    // Statistics and visuals must look at the same logic, the one that the board was built with.
    table.statistics._cardLogicComponent = table.visuals.CLComponent = table.board.logic;
    table.statistics.CountsGames = offline;

    return scene.Children({
        Node().With<Image>().Fill().As(table.visuals.GameBG),
        ScoreStrip(table),
        Layer({BottomBar(table), table.board.node, AutoCompleteButton(table)}).As(game._cardLayer),
        Window(SettingsWindow(table), game._settingLayer),
        Window(RulesWindow(table), game._ruleLayer),
        Window(StatisticsWindow(table), game._statisticLayer),
        Window(PauseWindow(game), game._pauseLayer),
        Window(ExitWindow(game), game._exitLayer),
        Layer(offline ? OfflineWindows(table) : MatchWindows(game)),
        Window(Splash(), game.splashLayer),
    });
}

}  // namespace

// Whatever is neither Klondike nor Spider is called FreeCell, so a new variant needs a case of its
// own here.
const char* VariantName(Variant variant) {
    return variant == Variant::Klondike ? "Klondike" : variant == Variant::Spider ? "Spider" : "FreeCell";
}

Node MatchTable(const GameConfig& config) {
    return TableScene(Variant::Klondike, false, config);
}

// `config` still matters offline: its pile codes go to the board, though its minutes are not used.
Node OfflineTable(Variant variant, const GameConfig& config) {
    return TableScene(variant, true, config);
}

}  // namespace Solitaire::Scenes
