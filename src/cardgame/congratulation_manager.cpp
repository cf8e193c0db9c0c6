/*
 * Fills the result screen of a match in two stages. ShowAwaitedResult first puts up what the table
 * and MatchPlayer already hold, then the service's reply, subscribed to in OnCreate, overwrites it
 * through SetGameResultData. The current mode decides which record is read from the reply. Both
 * kinds of record end in ShowOutcome, which picks win, loss or draw, except when the opponent is
 * still playing. Texts and buttons go through small helpers that skip absent ones, while the
 * panels are used directly and must be set.
 */
#include "cardgame/congratulation_manager.h"

#include <optional>

#include "cardgame/game_manager.h"
#include "engine/host/random.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "service/log_text.h"
#include "service/match_player.h"
#include "service/velquin_connect.h"

namespace Kestrune::Controller {

using GameScripts::GameMode;
using GameScripts::MatchPlayer;
using Model::SerializedData::ResultResponseData;
using Model::SerializedData::TournamentResultResponseData;

namespace {

constexpr const char* kWon = "Congratulations.. You won the match";
constexpr const char* kDraw = " It’s a draw! Your money will be refunded...";
constexpr const char* kStillPlaying = "Opponent still Playing";
constexpr const char* kStillPlayingStatus =
    "The result of the game will be known later. When your opponent finishes the game, we will let you know.";
constexpr const char* kAwaited = "Match over";
constexpr const char* kAwaitedStatus = "The result is awaited.\nIt will also appear in your game history.";
constexpr const char* kRefusedStatus = "The service refused the result of this match.";
constexpr const char* kUnknownScore = "–";

void Show(const Ref<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void Show(const Ref<Text>& text, int value) {
    Show(text, std::to_string(value));
}

void Offer(const Ref<Button>& button, bool offered) {
    if (button) button->Object().SetActive(offered);
}

// Folds two failures into one empty result: a reply that cannot be read as Record, and one whose
// player_name is empty. Callers therefore need a single test before they touch the screen.
template <class Record>
std::optional<Record> ReadResult(const GameScripts::ServiceReply& reply) {
    const std::optional<Record> record = reply.Read<Record>();
    if (!record) return std::nullopt;
    Log::Info("{}", GameScripts::ForLog(record->player_name));
    return record->player_name.empty() ? std::nullopt : record;
}

}  // namespace

void CongratulationManager::OnCreate() {
    GameScripts::VelquinConnect::Instance()->OnGetResultRequestSuccess.Subscribe(
        Bind(this, &CongratulationManager::SetGameResultData));
    // The event's numbers are ignored because ShowBalance asks MatchPlayer for the balance itself.
    // A balance that arrives after the result is thus still shown.
    MatchPlayer::Instance()->LoadCoinsEvent.Subscribe(
        Bind(this, [this](int /*coins*/, int /*stars*/) { ShowBalance(); }));
}

void CongratulationManager::ShowAwaitedResult() {
    const MatchPlayer& player = *MatchPlayer::Instance();
    const GameManager& game = *GameManager::Instance();
    Show(congratulationText, kAwaited);
    ShowStatus(kAwaitedStatus);
    Show(userNameText, player.FullName);
    Show(userScoreText, game.ScoreCount());
    Show(userMovesText, game.StepCount());
    Show(opponentNameText, player._opponentName);
    Show(opponentScoreText, kUnknownScore);
    // A tournament game has no opponent, though the name of an earlier one may still be set.
    opponentPanel->SetActive(player.currentMode != GameMode::Tournament && !player._opponentName.empty());
    ShowBalance();
}

// A refused reply changes only the status line, so the names and scores from ShowAwaitedResult
// stay visible. The record type follows currentMode at the moment of the reply, so the mode must
// still be that of the match the reply belongs to.
void CongratulationManager::SetGameResultData(const GameScripts::ServiceReply& reply) {
    if (!reply.IsSuccess()) return ShowStatus(kRefusedStatus);
    if (MatchPlayer::Instance()->currentMode == GameMode::BeatTheScore) {
        if (const auto data = ReadResult<TournamentResultResponseData>(reply)) SetTournamentGameResult(*data);
    } else if (const auto data = ReadResult<ResultResponseData>(reply)) {
        SetGameResult(*data);
    }
}

void CongratulationManager::SetGameResult(const ResultResponseData& data) {
    Show(userNameText, data.player_name);
    Show(userScoreText, data.player_score);
    // The moves come from the table's own counter, so this has to run before a new deal sets that
    // counter back to 0.
    Show(userMovesText, GameManager::Instance()->StepCount());
    Show(opponentNameText, data.opponent_name);
    Show(opponentScoreText, data.opponent_score);
    ShowBalance();

    const GameMode mode = MatchPlayer::Instance()->currentMode;
    // Offering the friend request also hides the rematch button. In the other modes both buttons
    // stay as they were.
    if (mode == GameMode::RandomPersonPaid || mode == GameMode::FreeGame) EnableAddFriend(true);

    // With the opponent still playing there is nothing to compare yet: Decided is not raised and
    // the effects panels are left alone.
    if (data.opponent_playing == 1) {
        Show(congratulationText, kStillPlaying);
        ShowStatus(kStillPlayingStatus);
        opponentPanel->SetActive(false);
        Log::Info("{}", kStillPlaying);
    } else {
        ShowOutcome(data.player_score, data.opponent_score);
    }
}

// The reply supplies only the player's side here. The opponent's name and score are those that
// MatchPlayer holds, so they must be set before the reply arrives.
void CongratulationManager::SetTournamentGameResult(const TournamentResultResponseData& data) {
    const MatchPlayer& player = *MatchPlayer::Instance();
    Show(userNameText, data.player_name);
    Show(userMovesText, GameManager::Instance()->StepCount());
    Show(opponentNameText, player._opponentName);
    Show(opponentScoreText, player._opponentScore);
    DisableOrEnableAddFriendAndRematch(false);
    ShowOutcome(data.player_score, player._opponentScore);
}

void CongratulationManager::ShowOutcome(int playerScore, int opponentScore) {
    // An empty status hides the status panel, which removes the awaited or still playing message.
    // The opponent panel is switched on again because those same stages may have hidden it. As an
    // example, 120 against 95 is a win, 95 against 120 a loss and 95 against 95 a draw.
    ShowStatus("");
    opponentPanel->SetActive(true);
    if (playerScore == opponentScore) {
        SetDraw();
    } else {
        CongratulationTextFill(opponentScore < playerScore);
    }
}

void CongratulationManager::CongratulationTextFill(bool won) {
    vfxPanel->SetActive(won);
    lostVfxPanel->SetActive(!won);
    // The random headline is drawn only for a loss. An empty loseArray makes at() throw instead of
    // reading past the end.
    Show(congratulationText, won ? kWon : loseArray.at(Host().random.Range(0, static_cast<int>(loseArray.size()))));
    Decided(won);
}

// A draw does not raise Decided and does not touch the two effects panels; listeners hear of wins
// and losses only.
void CongratulationManager::SetDraw() {
    opponentPanel->SetActive(true);
    Show(congratulationText, kDraw);
}

// Exactly one of the two buttons is offered, unlike DisableOrEnableAddFriendAndRematch, which
// switches both the same way.
void CongratulationManager::EnableAddFriend(bool offered) {
    Offer(addFriend, offered);
    Offer(rematch, !offered);
}

void CongratulationManager::DisableOrEnableAddFriendAndRematch(bool offered) {
    Offer(addFriend, offered);
    Offer(rematch, offered);
}

void CongratulationManager::ShowStatus(const std::string& status) const {
    if (!gameStatusPanel) return;
    gameStatusPanel->SetText(status);
    gameStatusPanel->Object().SetActive(!status.empty());
}

void CongratulationManager::ShowBalance() const {
    Show(playerCoins, MatchPlayer::Instance()->GetUserCoins());
}

}  // namespace Kestrune::Controller
