#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cardgame/reward_ads.h"
#include "engine/component.h"
#include "service/kestrune.h"
#include "toolkit/mono_singleton_generic.h"

class SwitchSpriteComponent;

namespace Solitaire {
class Animator;
class Image;
class LayoutGroup;
class Text;
namespace GameScripts {
class ServiceReply;
}
namespace GameUtils {
class PSlider;
}
}  // namespace Solitaire

namespace Kestrune::Controller {

class AudioController;
class CardLogic;
class CongratulationManager;
class TutorialManager;
class UndoPerformer;

enum class MatchEnding { Won, TimeUp, GivenUp };

/// Runs one card table: the deal, the counters and the countdown, the posts to the service, and the windows.
/// Its object must stay active while windows hide the table. The code is in game_manager*.cpp, by subject.
class GameManager : public MonoSingletonGeneric<GameManager> {
public:
    /// How long a window stays active after its closing animation has begun.
    static constexpr float kWindowCloseTime = 0.42f;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFocusChange(bool hasFocus) override { Suspend(!hasFocus); }
    void OnPauseChange(bool paused) override;
    void OnDestroyed() override;

    // The course of a game: game_manager.cpp.
    void InitializeGame();
    void InitGameState();
    void LoadGame();
    /// Saves a game in progress, on a table that offers saved games; otherwise does nothing.
    void SaveGame();
    void InitMenuView(bool isLoadGame);
    void RestoreInitialState() { InitMenuView(false); }
    /// A game ends once: whichever of these two comes second does nothing.
    void HasWinGame();
    void EndGame();
    /// Nothing from a deal or a load until that game ends.
    std::optional<MatchEnding> Ending() const { return _ending; }
    bool IsGameOver() const { return _ending.has_value(); }
    void SetBestValuesToPrefs(int score);
    void SetCoinsLabel();

    // Steps, score, stars and the countdown: game_manager_counters.cpp.
    int TimeCount() const { return _timeCount; }
    int StepCount() const { return _stepCount; }
    int ScoreCount() const { return _scoreCount; }
    int SecondsPlayed() const;
    void CardMove();
    /// Counts after the end too, as the winning move scores only once it has won.
    void AddScoreValue(int value);
    void FillStarPCt();
    int GetCompletedStars() const;
    void SetTimeLabel(int seconds);
    Routine GameTimer();
    void StopGameTimer();

    // The service and the ways back to the lobby: game_manager_service.cpp. Without a match id nothing is posted.
    void SendScoreData(const std::string& move);
    Routine GetGameResult();
    void SetGameResult(const GameScripts::ServiceReply& reply);
    void OnClickContinueButton();
    void Rematch();
    void SendAddFriendRequest();

    // Windows: game_manager_windows.cpp.
    /// A window without an animator simply stands there. Completes a second later.
    Routine AppearWindow(Ref<SceneObject> window);
    /// The window takes no more input, and stays active until the caller deactivates it.
    void DisappearWindow(Ref<SceneObject> window);
    static Routine InvokeAction(Action action, float time);
    bool IsWindowOpen() const;
    /// Takes one step back. False when that step leads out of the scene, which is left to the caller.
    bool OnBackKey();
    /// The application is to end. A match in play is asked about where that may be, and otherwise ended as the exit
    /// window ends it, its result sent at once. Returns whether the quit waits on the player's answer.
    bool OnQuit(bool mayAsk);

    // A choice that the player confirms is made at the tap, while its window is still closing: the application may be
    // suspended or closed before the window has gone.
    void OnClickPlayBtn();
    void OnClickModalRandom() { DealNewGame(false); }
    void OnClickModalReplay() { DealNewGame(true); }
    void OnClickModalClose() { CloseWindow(_gameLayer); }
    void OnClickWinNewGame();
    void OnClickContinueYesBtn();
    void OnClickContinueNoBtn();
    void OnClickExitBtn() { OpenWindow(_exitLayer); }
    /// Also the answer to a close of the window: the game goes on.
    void OnClickExitNoBtn();
    void OnClickExitYesBtn();
    void OnClickPauseBtn();
    void OnClickPauseCloseBtn();
    void OnClickSettingBtn() { OpenWindow(_settingLayer); }
    void OnClickSettingLayerCloseBtn() { CloseWindow(_settingLayer); }
    void OnClickSettingLayerRuleBtn();
    void OnRuleAppearing() { OpenWindow(_ruleLayer); }
    void OnClickRuleBackBtn();
    void OnClickStatisticBtn();
    void OnStatisticAppearing();
    void OnClickStatisticLayerCloseBtn();
    void OnClickCloseWin(Ref<SceneObject> layer) { ReplaceWindow(layer, {}); }
    void ShowTutorialLayer();
    void HideTutorialLayer() { OnClickCloseWin(_tutorialLayer); }

    // The bottom bar and the switches: game_manager_switches.cpp.
    void TryShowBar();
    void OnClickSoundSwitch();
    void OnClickAutoCompleteEnablingSwitch();
    void OnClickOrientationSwitch();
    void OnClickHighlightDraggableSwitch();

    // The ads layer: game_manager_ads.cpp.
    void OnClickNoAdsBtn();
    void OnClickGetUndoAdsBtn();
    void ShowAdsLayer();
    void UpdateAdsInfoText(Model::Enum::RewardAdsType type);
    void OnClickAdsCloseBtn() { CloseWindow(_adsLayer); }
    void OnRewardActionState(Model::Enum::RewardAdsState state, Model::Enum::RewardAdsType type);
    void OnNoAdsRewardedUser();
    void InitializeBottomPanel(float offset);

    /// Raised at the end of the frame in which a game ends, when the score is final.
    Event<MatchEnding> GameEnded;

    /// An offline table deals at random and belongs to no match.
    bool IsOffline = false;
    bool UseLoadLastGameOption = false;
    /// In minutes, at least 1.
    int gameTime = 5;

    Ref<CardLogic> _cardLogic;
    Ref<UndoPerformer> _undoPerformComponent;
    Ref<CongratulationManager> _congratManagerComponent;
    Ref<TutorialManager> _tutorialComponent;

    Ref<SceneObject> _cardLayer;
    /// A table leaves out the windows that it never opens.
    Ref<SceneObject> _gameLayer, _winLayer, _continueLayer, _settingLayer, _ruleLayer, _statisticLayer, _exitLayer,
        _pauseLayer, _tutorialLayer, _adsLayer, _refusedDealLayer, splashLayer;
    /// Shown in the end window of a game that was won on the table.
    Ref<SceneObject> winVfxLayer;

    Ref<Text> _timeLabel, _stepsLabel, _scoreLabel, _scoreWinLabel, _stepsWinLabel, coinsLabel, nameLabel;
    Ref<Image> playerAvatarIconGame, playerAvatarIconResult;
    Ref<GameUtils::PSlider> timerProgressBar;
    std::array<Ref<Image>, 3> starFillObjects;

    Ref<SceneObject> bottomPanel;
    Ref<Animator> _settingsPanelAnimator;
    /// The bar's buttons, which are mirrored for the left hand.
    Ref<LayoutGroup> _settingsRef;
    Ref<SwitchSpriteComponent> _soundSwitcher, _autoCompleteSwitcher, _orientationSwitcher, _highlightDraggableSwitcher;

    Model::Enum::RewardAdsType _currentAdsType = Model::Enum::RewardAdsType::None;
    Ref<Text> _adsInfoText, _adsDidNotLoadText, _adsClosedTooEarlyText;
    Ref<SceneObject> _watchButton, AdsBtn;

    static constexpr const char* _appearTrigger = "Appear";
    static constexpr const char* _disappearTrigger = "Disappear";
    static constexpr const char* _popUpStar = "PopUp";
    static constexpr const char* _showBottomBarKey = "ShowBar";
    static constexpr const char* _bestScoreKey = "WinBestScore";

private:
    void DealFirstGame();
    void Suspend(bool suspended);
    void Finish(MatchEnding ending);
    void RecordStatistics(MatchEnding ending) const;
    Routine AnnounceEnding(MatchEnding ending);

    void StartGameTimer();
    void Tick();
    void ShowTime();
    void RecomputeStars();

    /// The result's path and body; nothing without a match.
    std::optional<std::pair<std::string, std::string>> ResultPost() const;
    void KeepResult() const;
    void PostResult() const;
    /// The result that was to go a second after the end goes now, as the frame clock is stopping.
    void PostResultNow();
    Routine LeaveBehindSplash(Action leave);

    std::vector<Ref<SceneObject>> Windows() const;
    /// Open, and not yet closing.
    static bool IsAnswerable(const Ref<SceneObject>& window);
    void OpenWindow(Ref<SceneObject> window);
    /// Once the window is gone and the table is back, runs `then`.
    void CloseWindow(Ref<SceneObject> window, Action then = {});
    /// Closes the window and runs `next` without bringing the table back. One that is already closing is left alone.
    void ReplaceWindow(Ref<SceneObject> window, Action next);
    void DismissWindows();
    void DealNewGame(bool replay);
    void Redeal(bool replay);

    void ShowSwitches();
    void ShowAdsMessage(const Ref<Text>& message);

    int _timeCount = 0;
    int _stepCount = 0;
    int _scoreCount = 0;
    std::optional<MatchEnding> _ending;
    RoutineHandle _timeRoutine, _resultRoutine;
    /// What is still to happen after the window that is closing; the end of the game calls it off.
    RoutineHandle _windowChange;
    Ref<AudioController> _audioController;
    bool _isPaused = false;
    bool _isBarActive = true;
    bool _soundEnable = false;
    bool _autoCompleteEnable = true;
};

}  // namespace Kestrune::Controller
