/*
 * Builds the bar of buttons under the board and the button that finishes the game by itself. Taps
 * are bound straight to methods of the game and of the board's managers, and the nodes that these
 * may have to change later are stored in their fields as they are built. Offline, the whole bar
 * can slide off the screen and leaves a handle behind; otherwise it has fewer buttons and no
 * handle.
 */
#include "cardgame/auto_complete_manager.h"
#include "cardgame/hint_manager.h"
#include "cardgame/undo_performer.h"
#include "engine/animator.h"
#include "engine/ui/layout_group.h"
#include "scenes/table/table_parts.h"
#include "scenes/widgets/buttons.h"
#include "toolkit/tweens/ease_anim.h"

namespace Solitaire::Scenes {
namespace {

using namespace Theme;
using Kestrune::Controller::AutoCompleteManager;
using Kestrune::Controller::HintManager;
using Kestrune::Controller::UndoPerformer;

constexpr float kBarHeight = 344;
constexpr float kBarInset = 64;
constexpr float kBarReach = kBarInset + kBarHeight;

Node BarButton(std::string name, std::string_view icon, std::string label, Action action) {
    const Node caption = Label(std::move(label), {{62, FontWeight::Medium}, Color::Hex(0xD3EEDF), TextAlign::Center});
    const Node button = Column({Icon(icon, kText, 120), caption}, 32).Align(Alignment::Center);
    return Tappable(button.Justify(Alignment::Center), std::move(name), std::move(action));
}

/// When counted undos have run out, the arrow turns gold to say that a tap now leads to more.
Node UndoButton(UndoPerformer& undo) {
    const Node button = BarButton("undo", "undo", "Undo", Bind(undo, &UndoPerformer::Undo, false)).As(undo._undoButton);
    // There is no blend: up to 0.5 the icon has its plain colour, and above that the gold one.
    const auto gild = [](SceneObject& object, float moment) {
        object.GetInChildren<Image>()->SetColor(moment > 0.5f ? kAction : kText);
    };
    button.Add<Kestrune::Model::AdsButtonType>().Type = Kestrune::Model::Enum::RewardAdsType::GetUndo;
    undo._undoButtonAnim = button.Add<Animator>();
    undo._undoButtonAnim->AddState(UndoPerformer::_undoBtnAnimationKey, {0, gild});
    const Node count = Label("", kStrong.Sized(60).Colored(kAction).Centered()).As(undo._undoAvailableCountsText);
    return button.Child(count.Size(120, 80).At(Anchor::TopRight, {-8, -32}));
}

/// What ends a game is kept at the far end from undo, which is tapped in a hurry.
Nodes Buttons(const Table& table) {
    GameManager& game = table.game;
    const Node settings = BarButton("settings", "settings", "Settings", Bind(game, &GameManager::OnClickSettingBtn));
    const Node pause = BarButton("pause", "pause", "Pause", Bind(game, &GameManager::OnClickPauseBtn));
    const Node exit = BarButton("exit", "flag", "End game", Bind(game, &GameManager::OnClickExitBtn));
    const Node hint = BarButton("hint", "hint", "Hint", Bind(table.board.hints, &HintManager::HintButtonAction))
                          .As(table.board.hints->_hintButton);
    // This returns before UndoButton runs, so in a game that is not offline the undo performer
    // gets no button, animator or count from here.
    if (!game.IsOffline) return {settings, pause, hint, exit};

    const Node newGame = BarButton("new-game", "new-game", "New", Bind(game, &GameManager::OnClickPlayBtn));
    return {newGame, exit, settings, pause, hint, UndoButton(*table.board.undo)};
}

/// Stays in reach when it has slid the bar off the screen.
Node Handle(GameManager& game) {
    const Node grip = Box({1, 1, 1, 0.28f}, kRound).Size(180, 20).At(Anchor::Bottom, {0, 36});
    return Tappable(Node().Size(kTouch, kTouch).Child(grip), "bar-handle", Bind(game, &GameManager::TryShowBar));
}

// At 0 the bar lies kBarReach = 64 + 344 = 408 below its place, and at 1 it is back. The easing is
// fast at first: at 0.5 it has covered 0.875 of the way, so the bar is at -51.
void Slide(SceneObject& bar, float shown) {
    bar.SetAnchoredPosition({0, -kBarReach * (1 - GameUtils::Ease(GameUtils::EaseAnim::EaseOutCubic, shown))});
}

}  // namespace

Node BottomBar(const Table& table) {
    GameManager& game = table.game;
    const Node buttons = Filled(EvenRow(Buttons(table), 0), {0, 0, 0, 0.33f}, 104).Padding(Insets::Symmetric(24, 0));
    const Node sliding = Layer({buttons.Height(kBarHeight).Along(Anchor::Bottom, kBarInset, kBarInset)});
    // The handle is a child of the sliding layer, at the bar's full reach. When the layer has gone
    // down by 408, the handle therefore rests on the bottom edge of the screen.
    if (game.IsOffline) sliding.Child(Handle(game).At(Anchor::Bottom, {0, kBarReach}));

    buttons.As(game._settingsRef);
    // The animator moves the inner layer, while bottomPanel refers to the outer one, which stays
    // in place.
    game._settingsPanelAnimator = sliding.Add<Animator>();
    game._settingsPanelAnimator->AddState(GameManager::_showBottomBarKey, {0.25f, Slide});
    return Layer({sliding}).As(game.bottomPanel);
}

// Built inactive. The manager gets a reference to it, through which it can be shown.
Node AutoCompleteButton(const Table& table) {
    const Ref<AutoCompleteManager>& manager = table.board.autoComplete;
    return PrimaryButton("auto-complete", "Finish the game", Bind(manager, &AutoCompleteManager::CompleteGame))
        .Width(960)
        .At(Anchor::Bottom, {0, kBarReach + kTouch / 2})
        .Inactive()
        .As(manager->AutoCompleteHintButtonObj);
}

}  // namespace Solitaire::Scenes
