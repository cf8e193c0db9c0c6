/*
 * Reports a match to the service and leads the player out of it afterwards. Scores and results are
 * written as JSON from the manager's counts and the match data in MatchPlayer, and an empty match
 * id means that nothing is posted. The result can be kept, posted after a short wait or posted at
 * once, and these ways share ResultPost. Continue, rematch and friend request all leave through
 * LeaveBehindSplash, which gives the waiting post its time.
 */
#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "cardgame/congratulation_manager.h"
#include "cardgame/game_manager.h"
#include "cardgame/public.h"
#include "service/match_player.h"
#include "service/records/match.h"
#include "service/velquin_connect.h"
#include "toolkit/loading/scene_loader.h"

namespace Kestrune::Controller {

using GameScripts::GameMode;
using GameScripts::MatchPlayer;
using GameScripts::VelquinConnect;
using namespace Model::SerializedData;

namespace {

constexpr int kLobbyScene = 1;

}  // namespace

void GameManager::SendScoreData(const std::string& move) {
    const MatchPlayer& player = *MatchPlayer::Instance();
    if (player._matchId.empty()) return;
    VelquinConnect& client = *VelquinConnect::Instance();
    // A tournament score also carries the tournament's id and goes to its own address.
    if (player.currentMode == GameMode::BeatTheScore) {
        const TournamentScoreData post{player._tournamentId, player._matchId, _scoreCount, move, _timeCount};
        client.PostScoreData(Public::URL_TO_POSTSCORE_TOURNAMENT, WriteJson(post));
    } else {
        const ScoreData post{player._matchId, _scoreCount, move, _timeCount};
        client.PostScoreData(Public::URL_TO_POSTSCORE, WriteJson(post));
    }
}

Routine GameManager::GetGameResult() {
    co_await Seconds(1);
    PostResult();
}

// Gives the address and the JSON body, or nothing without a match id. The stars sent are the
// account's count plus those filled in this match, so 40 and 2 give 42; the cap on the account's
// count leaves room for three more. The stars are counted anew on each call, so a kept result
// equals the posted one only while they stay unchanged.
std::optional<std::pair<std::string, std::string>> GameManager::ResultPost() const {
    const MatchPlayer& player = *MatchPlayer::Instance();
    if (player._matchId.empty()) return std::nullopt;
    // The account's count is the service's, and may be anything.
    const int stars = GetCompletedStars() + std::min(player.Stars, std::numeric_limits<int>::max() - 3);
    if (player.currentMode == GameMode::BeatTheScore) {
        return std::pair<std::string, std::string>(Public::URL_TO_POSTTOURNAMENTRESULT,
                                                   WriteJson(TournamentResultData{player._matchId, stars}));
    }
    return std::pair<std::string, std::string>(Public::URL_TO_POSTRESULT,
                                               WriteJson(ResultData{player._matchId, stars}));
}

/// From the end of the match, so that the result outlives even a process that is killed before it has been posted.
void GameManager::KeepResult() const {
    if (const auto result = ResultPost()) VelquinConnect::Instance()->KeepResult(result->first, result->second);
}

void GameManager::PostResult() const {
    if (const auto result = ResultPost()) VelquinConnect::Instance()->EndGamePost(result->first, result->second);
}

void GameManager::PostResultNow() {
    // A routine that is no longer running leaves nothing to bring forward, so the result is not
    // posted a second time. Stopping it before posting serves the same end.
    if (!_resultRoutine.IsRunning()) return;
    _resultRoutine.Stop();
    PostResult();
}

void GameManager::SetGameResult(const GameScripts::ServiceReply& reply) {
    if (!_congratManagerComponent) return;
    _congratManagerComponent->SetGameResultData(reply);
    // The prize or the refund has only now been paid.
    VelquinConnect::Instance()->GetCoins();
}

void GameManager::OnClickContinueButton() {
    StartRoutine(LeaveBehindSplash(Bind(this, [] {
        // This must wait for the splash, because a result post that is still pending reads its
        // match id from MatchPlayer.
        MatchPlayer::Instance()->ResetMatchData();
        GameUtils::SceneLoad::SceneLoader::Instance()->LoadScene(kLobbyScene);
    })));
}

void GameManager::Rematch() {
    StartRoutine(LeaveBehindSplash(Bind(MatchPlayer::Instance(), &MatchPlayer::SendRematchRequest)));
}

void GameManager::SendAddFriendRequest() {
    StartRoutine(LeaveBehindSplash(Bind(MatchPlayer::Instance(), &MatchPlayer::SendAddFriendRequest)));
}

/// The splash takes as long as the result post waits, so that even the quickest player leaves with the result sent.
Routine GameManager::LeaveBehindSplash(Action leave) {
    // A visible splash means that a way out has already been taken, so a second tap, on this
    // button or another, does nothing.
    if (splashLayer->IsActive()) co_return;
    splashLayer->SetActive(true);
    co_await AppearWindow(splashLayer);
    leave();
}

}  // namespace Kestrune::Controller
