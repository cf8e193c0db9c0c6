/*
 * Takes a game from its deal or saved state to its single end. InitMenuView sets the counters and
 * clears _ending; Finish sets it, and from then on a second ending is ignored. The end window
 * opens at once, while AnnounceEnding waits for the end of the frame before it records the score
 * and raises GameEnded. Pausing saves a game in progress and sends a result that is still waiting
 * to go.
 */
#include "cardgame/game_manager.h"

#include <algorithm>

#include "cardgame/audio_controller.h"
#include "cardgame/card_logic.h"
#include "cardgame/statistics_controller.h"
#include "cardgame/tutorial_manager.h"
#include "cardgame/undo_performer.h"
#include "engine/engine.h"
#include "engine/host/settings_store.h"
#include "engine/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "service/match_player.h"
#include "service/velquin_connect.h"
#include "toolkit/progress_sliders.h"

namespace Kestrune::Controller {

using GameScripts::MatchPlayer;

namespace {

constexpr int kTargetFrameRate = 300;

}  // namespace

void GameManager::OnCreate() {
    MonoSingletonGeneric::OnCreate();
    InitializeGame();
}

void GameManager::OnFirstFrame() {
    MatchPlayer& player = *MatchPlayer::Instance();
    if (IsOffline) player.ResetMatchData();
    ShowSwitches();
    InitGameState();

    SetCoinsLabel();
    player.LoadCoinsEvent.Subscribe(Bind(this, [this](int /*coins*/, int /*stars*/) { SetCoinsLabel(); }));
    nameLabel->SetText(player.FullName);
    if (player.currentAvatar) playerAvatarIconGame->SetSprite(player.currentAvatar);
}

void GameManager::OnPauseChange(bool paused) {
    // The frame clock stops here, and for good if the application is closing.
    if (paused && _resultRoutine.IsRunning()) {
        // Stopped before posting, so that the routine cannot send the same result again when the
        // application resumes.
        _resultRoutine.Stop();
        PostResult();
    }
    Suspend(paused);
}

void GameManager::OnDestroyed() {
    if (_cardLogic) _cardLogic->UnsubscribeEvents();
}

void GameManager::InitializeGame() {
    Engine::Current().SetTargetFrameRate(kTargetFrameRate);
    _cardLogic->SubscribeEvents();
    _audioController = AudioController::Instance();
    // Without an audio controller the sound counts as off.
    _soundEnable = _audioController && _audioController->SoundOn();
}

void GameManager::InitGameState() {
    InitMenuView(false);
    // When there is a game to continue, nothing is dealt yet: the table waits for the player's
    // answer in the window.
    if (UseLoadLastGameOption && _tutorialComponent->IsHasKey() && _undoPerformComponent->IsHasGame()) {
        OpenWindow(_continueLayer);
    } else {
        DealFirstGame();
    }
}

// An offline table goes on whatever Shuffle returns. Online, a failed Shuffle opens the refusal
// window, and BeginMatch is called only after a successful one with a match id.
void GameManager::DealFirstGame() {
    _cardLogic->InitCardLogic();
    if (IsOffline) {
        _cardLogic->Shuffle(false);
    } else if (!_cardLogic->Shuffle()) {
        OpenWindow(_refusedDealLayer);
    } else if (!MatchPlayer::Instance()->_matchId.empty()) {
        GameScripts::VelquinConnect::Instance()->BeginMatch();
    }
    // A game is played from its deal: one that is continued was counted when it was dealt.
    StatisticsController::Instance->PlayedGames();
}

void GameManager::LoadGame() {
    _cardLogic->InitCardLogic();
    // Must come before InitMenuView(true), which takes time, steps and score from the loaded
    // state.
    _undoPerformComponent->LoadGame();
    _cardLogic->OnNewGameStart();
    InitMenuView(true);
}

void GameManager::SaveGame() {
    if (UseLoadLastGameOption && _cardLogic->IsGameStarted) _cardLogic->SaveGameState(true);
}

void GameManager::Suspend(bool suspended) {
    if (!_cardLogic->IsGameStarted) {
        Log::Warning("Game does not started.");
    } else if (suspended) {
        SaveGame();
    } else {
        _undoPerformComponent->Undo(true);
    }
}

void GameManager::InitMenuView(bool isLoadGame) {
    const UndoData& saved = _undoPerformComponent->StatesData();
    // A new game counts down from gameTime in seconds, so 5 minutes give 300; a loaded one goes on
    // from its saved time.
    _timeCount = isLoadGame ? saved.Time : gameTime * 60;
    _stepCount = isLoadGame ? saved.Steps : 0;
    _scoreCount = isLoadGame ? saved.Score : 0;
    // Without this, Finish would return at once in the next game and that game could not end.
    _ending.reset();
    StopGameTimer();

    ShowTime();
    _stepsLabel->SetText(std::to_string(_stepCount));
    _scoreLabel->SetText(std::to_string(_scoreCount));
    RecomputeStars();
}

void GameManager::HasWinGame() {
    Finish(MatchEnding::Won);
}

void GameManager::EndGame() {
    // With 12 seconds left the game was given up; at 0 the time ran out. If the game has already
    // ended, Finish keeps the first ending, but the game is still marked as not started.
    Finish(_timeCount > 0 ? MatchEnding::GivenUp : MatchEnding::TimeUp);
    _cardLogic->SetIsGameStarted(false);
}

void GameManager::Finish(MatchEnding ending) {
    if (IsGameOver()) return;
    _ending = ending;
    _resultRoutine = StartRoutine(GetGameResult());
    StopGameTimer();
    // The saved game goes with the ending, so that InitGameState does not offer a finished game
    // for continuing.
    if (UseLoadLastGameOption) _undoPerformComponent->DeleteLastGame();

    DismissWindows();
    _cardLayer->SetActive(false);
    _winLayer->SetActive(true);
    if (winVfxLayer) winVfxLayer->SetActive(ending == MatchEnding::Won);
    if (const Sprite& avatar = MatchPlayer::Instance()->currentAvatar) playerAvatarIconResult->SetSprite(avatar);
    _scoreWinLabel->SetText("");
    _stepsWinLabel->SetText("");
    if (_audioController) _audioController->Play(AudioController::AudioType::Win);
    StartRoutine(AppearWindow(_winLayer));
    if (timerProgressBar) timerProgressBar->SetFillAmount(1);
    StartRoutine(AnnounceEnding(ending));
}

// Time played counts for every ending; score, won games and best values count only for a win.
void GameManager::RecordStatistics(MatchEnding ending) const {
    const StatisticsController& statistics = *StatisticsController::Instance;
    statistics.PlayedGamesTime(SecondsPlayed());
    statistics.AverageTime();
    if (ending != MatchEnding::Won) return;
    statistics.IncreaseScore(_scoreCount);
    statistics.IncreaseWonGames();
    statistics.AverageScore();
    // A best time of 0 would read as none.
    statistics.BestTime(std::max(SecondsPlayed(), 1));
    statistics.BestMoves(_stepCount);
}

Routine GameManager::AnnounceEnding(MatchEnding ending) {
    // The winning move scores after the win, so the score is final only once its frame is over.
    co_await EndOfFrame();
    // The result, the best score and the statistics are all handled before GameEnded is raised, so
    // its subscribers run after them.
    KeepResult();
    SetBestValuesToPrefs(_scoreCount);
    RecordStatistics(ending);
    GameEnded(ending);
}

// The first score is stored whatever it is, even 0. After that only a higher one replaces it: with
// 300 stored, 300 changes nothing and 310 is written. AnnounceEnding calls this for lost games
// too.
void GameManager::SetBestValuesToPrefs(int score) {
    SettingsStore& settings = Host().settings;
    if (!settings.HasKey(_bestScoreKey) || settings.GetInt(_bestScoreKey) < score)
        settings.SetInt(_bestScoreKey, score);
}

void GameManager::SetCoinsLabel() {
    if (coinsLabel) coinsLabel->SetText(MatchPlayer::Instance()->GetUserCoins());
}

}  // namespace Kestrune::Controller
