/*
 * Opens, closes and swaps the game's windows, and turns buttons, the back key and quit requests
 * into such changes. OpenWindow hides the cards and starts the appear animation. ReplaceWindow
 * takes the window's input away, plays the disappear animation and, after kWindowCloseTime, hides
 * the window and runs the next step; CloseWindow builds on it to bring the cards back. The running
 * change is held in _windowChange, so that the back key can wait for it and DismissWindows can
 * call it off.
 */
#include <algorithm>
#include <utility>

#include "cardgame/audio_controller.h"
#include "cardgame/game_manager.h"
#include "cardgame/statistics_controller.h"
#include "cardgame/tutorial_manager.h"
#include "cardgame/undo_performer.h"
#include "cardgame/variants/freecell_card_logic.h"
#include "cardgame/variants/klondike_card_logic.h"
#include "cardgame/variants/spider_card_logic.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/scene_object.h"

namespace Kestrune::Controller {

using AudioType = AudioController::AudioType;

namespace {

bool IsShown(const Ref<SceneObject>& window) {
    return window && window->IsActive();
}

}  // namespace

Routine GameManager::AppearWindow(Ref<SceneObject> window) {
    if (!window) co_await NextFrame();
    if (!window) co_return;
    window->SetTakesInput(true);
    if (!window->Get<Animator>()) co_await NextFrame();

    if (_audioController) _audioController->Play(AudioType::WindowOpen);
    // Tested again because the window may have gone during the wait. Without an animator it simply
    // stays shown.
    if (auto* animator = window ? window->Get<Animator>() : nullptr) animator->SetTrigger(_appearTrigger);
    // LeaveBehindSplash relies on this second: it leaves when this routine ends, and the result
    // post waits just as long.
    co_await Seconds(1);
}

void GameManager::DisappearWindow(Ref<SceneObject> window) {
    auto* animator = window ? window->Get<Animator>() : nullptr;
    if (!animator) return;
    window->SetTakesInput(false);
    if (_audioController) _audioController->Play(AudioType::WindowClose);
    animator->SetTrigger(_disappearTrigger);
}

Routine GameManager::InvokeAction(Action action, float time) {
    co_await Seconds(time);
    action();
}

// The splash is not among them, so DismissWindows leaves it up and OnBackKey has to ask for it
// separately.
std::vector<Ref<SceneObject>> GameManager::Windows() const {
    return {_gameLayer, _winLayer,   _continueLayer, _settingLayer,     _ruleLayer,    _statisticLayer,
            _exitLayer, _pauseLayer, _adsLayer,      _refusedDealLayer, _tutorialLayer};
}

bool GameManager::IsWindowOpen() const {
    return std::ranges::any_of(Windows(), IsShown);
}

void GameManager::OpenWindow(Ref<SceneObject> window) {
    if (!window || IsGameOver()) return;
    _cardLayer->SetActive(false);
    window->SetActive(true);
    StartRoutine(AppearWindow(window));
}

// A window on its way out is still active but has lost its input, so a second tap on one of its
// buttons finds it unanswerable.
bool GameManager::IsAnswerable(const Ref<SceneObject>& window) {
    return IsShown(window) && window->TakesInput();
}

void GameManager::ReplaceWindow(Ref<SceneObject> window, Action next) {
    if (!IsAnswerable(window)) return;
    DisappearWindow(window);
    // Both are captured by value, since this runs long after the call has returned.
    const auto finish = [window, next] {
        window->SetActive(false);
        next();
    };
    _windowChange = StartRoutine(InvokeAction(Bind(this, finish), kWindowCloseTime));
}

void GameManager::CloseWindow(Ref<SceneObject> window, Action then) {
    ReplaceWindow(window, Bind(this, [this, then] {
                      // By now the closing window is inactive and does not count itself; the cards
                      // stay hidden only if another window is open. The extra step comes last, so
                      // it finds the card layer already settled.
                      _cardLayer->SetActive(!IsWindowOpen());
                      then();
                  }));
}

// Hides the windows at once, without animation. A pending change must be stopped first, or its
// next step could still open a window afterwards. The card layer is left as it is.
void GameManager::DismissWindows() {
    _windowChange.Stop();
    _isPaused = false;
    for (const Ref<SceneObject>& window : Windows()) {
        if (window) window->SetActive(false);
    }
}

bool GameManager::OnBackKey() {
    // True means that the key has been dealt with. It is swallowed here because the window on
    // screen is already going, or the player is already leaving.
    if (_windowChange.IsRunning() || IsShown(splashLayer)) return true;

    const std::pair<Ref<SceneObject>, Action> waysBack[] = {
        {_gameLayer, Bind(this, &GameManager::OnClickModalClose)},
        {_settingLayer, Bind(this, &GameManager::OnClickSettingLayerCloseBtn)},
        {_ruleLayer, Bind(this, &GameManager::OnClickRuleBackBtn)},
        {_statisticLayer, Bind(this, &GameManager::OnClickStatisticLayerCloseBtn)},
        {_exitLayer, Bind(this, &GameManager::OnClickExitNoBtn)},
        {_pauseLayer, Bind(this, &GameManager::OnClickPauseCloseBtn)},
        {_adsLayer, Bind(this, &GameManager::OnClickAdsCloseBtn)},
        {_tutorialLayer, Bind(_tutorialComponent, &TutorialManager::CloseTutorial)},
        {_winLayer, Bind(this, &GameManager::OnClickContinueButton)},
        {_refusedDealLayer, Bind(this, &GameManager::OnClickContinueButton)},
    };
    // The first shown window in the order of the list takes the key, so one press goes back one
    // step.
    for (const auto& [window, goBack] : waysBack) {
        if (!IsShown(window)) continue;
        goBack();
        return true;
    }

    // An offline game is saved and the key is left to the caller. Otherwise leaving would end the
    // match, so the player is asked first.
    if (IsOffline) {
        SaveGame();
        return false;
    }
    OnClickExitBtn();
    return true;
}

// True holds the quit back until the player answers the exit window, where the no button drops it.
// Offline, before a game has started or after it is over, there is no match to lose and the quit
// goes ahead.
bool GameManager::OnQuit(bool mayAsk) {
    if (IsOffline || !_cardLogic->IsGameStarted || IsGameOver()) return false;
    if (mayAsk) {
        // The question is already on screen, so it is not opened afresh.
        if (IsAnswerable(_exitLayer)) return true;
        // This also lifts a pause, so the clock runs on behind the question.
        DismissWindows();
        OpenWindow(_exitLayer);
        return true;
    }
    EndGame();
    // No frame may follow to post it.
    PostResultNow();
    return false;
}

void GameManager::OnClickPlayBtn() {
    // A cast gives null when another variant is being played, and its toggles are then left alone.
    if (auto* klondike = dynamic_cast<KlondikeCardLogic*>(_cardLogic.Get())) klondike->InitRuleToggles();
    if (auto* spider = dynamic_cast<SpiderCardLogic*>(_cardLogic.Get())) spider->InitSuitsToggles();
    if (auto* freecell = dynamic_cast<FreecellCardLogic*>(_cardLogic.Get())) freecell->InitFreecellToggles();
    OpenWindow(_gameLayer);
}

void GameManager::DealNewGame(bool replay) {
    if (!IsAnswerable(_gameLayer)) return;
    // First, so that the game counts for the rule that it is played by.
    _cardLogic->OnNewGameStart();
    Redeal(replay);
    CloseWindow(_gameLayer);
}

void GameManager::Redeal(bool replay) {
    _cardLogic->Shuffle(replay);
    _undoPerformComponent->ResetUndoStates();
    StatisticsController::Instance->PlayedGames();
}

void GameManager::OnClickWinNewGame() {
    if (!IsGameOver()) return;
    CloseWindow(_winLayer);
    Redeal(false);
}

void GameManager::OnClickContinueYesBtn() {
    // The saved game is loaded only after the window has gone and the card layer has been settled.
    CloseWindow(_continueLayer, Bind(this, &GameManager::LoadGame));
}

void GameManager::OnClickContinueNoBtn() {
    // CloseWindow has the same check, but it would come after the deal, and a second tap would
    // deal again.
    if (!IsAnswerable(_continueLayer)) return;
    DealFirstGame();
    CloseWindow(_continueLayer);
}

void GameManager::OnClickExitNoBtn() {
    Engine::Current().DropHeldQuit();
    CloseWindow(_exitLayer);
}

void GameManager::OnClickExitYesBtn() {
    if (IsAnswerable(_exitLayer)) EndGame();
}

void GameManager::OnClickPauseBtn() {
    OpenWindow(_pauseLayer);
    // OpenWindow may refuse, for instance once the game is over, so the pause follows what is
    // really shown. Otherwise the clock would stand still with no window to resume it from.
    _isPaused = IsShown(_pauseLayer);
}

void GameManager::OnClickPauseCloseBtn() {
    CloseWindow(_pauseLayer);
    _isPaused = false;
    // The next tick is a full second away, wherever in a second the pause began.
    if (_timeRoutine.IsRunning()) StartGameTimer();
}

void GameManager::OnClickSettingLayerRuleBtn() {
    ReplaceWindow(_settingLayer, Bind(this, &GameManager::OnRuleAppearing));
}

void GameManager::OnClickRuleBackBtn() {
    ReplaceWindow(_ruleLayer, Bind(this, &GameManager::OnClickSettingBtn));
}

void GameManager::OnClickStatisticBtn() {
    ReplaceWindow(_settingLayer, Bind(this, &GameManager::OnStatisticAppearing));
}

void GameManager::OnStatisticAppearing() {
    OpenWindow(_statisticLayer);
}

void GameManager::OnClickStatisticLayerCloseBtn() {
    ReplaceWindow(_statisticLayer, Bind(this, [this] {
                      // The statistics go back to the rule of the current game while no window is
                      // showing them.
                      if (const auto* klondike = dynamic_cast<KlondikeCardLogic*>(_cardLogic.Get())) {
                          StatisticsController::Instance->InitRuleToggle(klondike->CurrentRule);
                      }
                      OnClickSettingBtn();
                  }));
}

// Unlike OpenWindow, this keeps the cards visible beneath the window, and it gives way to any
// window that is already open.
void GameManager::ShowTutorialLayer() {
    if (IsWindowOpen()) return;
    _cardLayer->SetActive(true);
    _tutorialLayer->SetActive(true);
    StartRoutine(AppearWindow(_tutorialLayer));
}

}  // namespace Kestrune::Controller
