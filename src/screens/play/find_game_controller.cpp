/*
 * Runs a search from the request to the table. The `Find…` methods record its kind, `SendRequest`
 * puts all but the free one through the gates, and `Search` shows the slide, sends the call and
 * leaves it with the `MatchGuard`. The reply to a free or paid search is stored, its opponent
 * names are revealed one by one, and `HandOver` passes the match on. `currentCallType` steers the
 * request, the wording and the failure text, so it must not change while a search runs.
 */
#include "screens/play/find_game_controller.h"

#include <ranges>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/play/beat_the_score_controller.h"
#include "screens/play/match_guard.h"
#include "screens/shell/gui_slider.h"
#include "service/log_text.h"
#include "service/match_player.h"
#include "toolkit/components/rotate_object.h"

namespace Solitaire {
namespace {

using namespace Kestrune::Model::SerializedData;
using GameScripts::GameMode;
using GameScripts::MatchPlayer;
using GUI::GuiSlider;

constexpr float kRevealSeconds = 0.5f;
/// The lobby waits for the reveal, so a reply cannot be allowed to make it endless.
constexpr std::size_t kMostNamesRevealed = 20;

MatchPlayer& Player() {
    // Dereferenced unchecked, so a `MatchPlayer` must exist before this component is created.
    return *Ref(MatchPlayer::Instance());
}

std::vector<std::string> NamesToReveal(std::string_view joined) {
    std::vector<std::string> names;
    for (const auto piece : std::views::split(joined, ',')) names.emplace_back(piece.begin(), piece.end());
    // Splitting an empty text yields no pieces at all; the one empty name lets `Reveal` say that
    // the opponent comes later.
    if (names.empty()) names.emplace_back();
    // The last name is the one that counts, so the surplus goes from the front: of 25 names the
    // first 5 are dropped, and the other 20 take 10 s to show.
    if (names.size() > kMostNamesRevealed) names.erase(names.begin(), names.end() - kMostNamesRevealed);
    return names;
}

}  // namespace

void FindGameController::OnCreate() {
    // A second controller removes itself here, before it subscribes to anything.
    if (_instance) return Destroy();
    ApiCall::OnCreate();
    _instance = this;
    GuiSlide = Object().Get<GUI::GuiSlide>();
    GuiSlide->WhenLeft(Bind(this, &FindGameController::OnLeft));
    Player().MatchRefusedEvent.Subscribe(Bind(this, &FindGameController::OnSentinel));
}

void FindGameController::OnFirstFrame() {
    MatchGuard::Get().OnPaidMatchChanged.Subscribe(Bind(this, [this](bool atStake) {
        GuiSlide->holdsScreen = atStake;
        wayBack->SetActive(!atStake);
    }));
}

void FindGameController::FindFreeGame() {
    // Tested before the fields are touched, because a running search still reads `currentCallType`
    // when it fails.
    if (MatchGuard::Get().IsBusy()) return;
    currentCallType = GameType::Free;
    Player().currentMode = GameMode::FreeGame;
    SendRequest();
}

void FindGameController::FindPaidGame(const std::string& gameType) {
    if (MatchGuard::Get().IsBusy()) return;
    Player().currentMode = GameMode::RandomPersonPaid;
    currentCallType = GameType::Paid;
    _newPaidGameUrl = paidGameUrl + "/" + gameType;
    Log::Info("{}", _newPaidGameUrl);
    SendRequest();
}

void FindGameController::FindTournamentGame() {
    if (MatchGuard::Get().IsBusy()) return;
    currentCallType = GameType::Tournament;
    SendRequest();
}

void FindGameController::FindBeatTheScoreGame() {
    if (MatchGuard::Get().IsBusy()) return;
    currentCallType = GameType::BeatTheScore;
    SendRequest();
}

void FindGameController::SendRequest() {
    if (MatchGuard::Get().IsBusy()) return;
    Loading = true;
    // Leans on the order of the enum: `None`, the starting value, lies below `Free`, and a new
    // kind placed after `BeatTheScore` would be refused here.
    if (currentCallType < GameType::Free || currentCallType > GameType::BeatTheScore) {
        return Log::Error("currentCallType is out of range: {}", static_cast<int>(currentCallType));
    }
    if (currentCallType == GameType::Free) return Search();
    MatchGuard::Get().AfterGates(Bind(this, &FindGameController::Search));
}

void FindGameController::Search() {
    ShowSlide();
    ShowSearching();
    _search = Request();
    const bool isFree = currentCallType == GameType::Free;
    // `isFree` is bound now, so a failure is judged by the kind of search that was started.
    MatchGuard::Get().Hold(_search, Bind(this, &FindGameController::OnSearchFailed, isFree),
                           isFree ? MatchGuard::Stake::Free : MatchGuard::Stake::Paid);
}

/// The service may have taken the entry of a search that reached it and whose reply brought no match, so the search is
/// not repeated; the balance and the history show what became of it.
void FindGameController::OnSearchFailed(bool isFree, GameScripts::CallFailure failure) {
    if (currentCallType == GameType::Tournament && VqConnect().IsSendingTournamentGame()) {
        return ShowNoMatch("Your last tournament game is still being sent. Try again in a moment.");
    }
    if (isFree) return ShowNoMatch("The service did not give us a match. Check your connection and try again.");
    // Of the failures of a paid search, this one alone means that the request never went out, so
    // only here is the player told that nothing was charged.
    if (failure == GameScripts::CallFailure::NotSent) {
        return ShowNoMatch(
            "The service could not be reached, and nothing was charged. Check your connection and try again.");
    }
    ShowNoMatch("No match came back, but your entry may have been taken. Your game history will show it.");
    VqConnect().GetCoins();
}

GameScripts::ServiceCall FindGameController::Request() const {
    switch (currentCallType) {
        case GameType::Paid:
            return VqConnect().GetFreeOrPaidGame(_newPaidGameUrl);
        case GameType::Tournament:
            return VqConnect().GetNewTournamentGame();
        case GameType::BeatTheScore:
            return VqConnect().GetNewBeatTheScoreGame();
        default:
            return VqConnect().GetFreeOrPaidGame(freeGameUrl);
    }
}

void FindGameController::ShowSlide() {
    GuiSlider::Instance()->ShowGuiSlide(GuiSlide);
}

void FindGameController::ShowSearching() {
    const bool needsOpponent = currentCallType == GameType::Free || currentCallType == GameType::Paid;
    // Otherwise a reply without names would hand over the opponent of the match before.
    _opponentName.clear();
    headerTextField->SetText(needsOpponent ? "Finding an opponent" : "Starting Game");
    opponentStatusTextField->SetText(needsOpponent ? "Searching…" : "Shuffling the cards…");
    opponentNameText->SetText("");
    ShowPlayer();
    SetSpinning(true);
}

void FindGameController::ShowPlayer() {
    usernameText->SetText(Player().FullName);
    if (Player().currentAvatar) ChangeUserAvatar(Player().currentAvatar);
}

void FindGameController::SetSpinning(bool spinning) {
    searchingAnimation->isRotating = spinning;
    searchingAnimation->Object().SetActive(spinning);
}

void FindGameController::ShowNoMatch(std::string_view reason) {
    Loading = false;
    SetSpinning(false);
    headerTextField->SetText("No match");
    opponentStatusTextField->SetText(std::string(reason));
}

void FindGameController::OnSentinel(std::string_view sentinel) {
    MatchGuard::Get().Release();
    ShowNoMatch(sentinel == kNoCoins   ? "Your balance does not cover the entry."
                : sentinel == kNoGames ? "You have played all your games."
                                       : "No tournament is running right now.");
}

/// Only a free search ends here; one that has been paid for goes on to the table.
void FindGameController::OnLeft() {
    // A search has two stages, the call and then the reveal, and leaving may fall in either.
    // Stopping just the call would let a reveal go on to `HandOver` and start a match the player
    // has walked away from.
    if (MatchGuard::Get().IsHoldingPaidMatch() || !(_search.IsPending() || _reveal.IsRunning())) return;
    _search.Cancel();
    _reveal.Stop();
    Loading = false;
    SetSpinning(false);
    MatchGuard::Get().Release();
}

std::optional<VqFindGame> FindGameController::ReadMatch(const GUI::ServiceReply& reply) {
    std::optional<VqFindGame> match = reply.Read<VqFindGame>();
    if (!match) return std::nullopt;
    const std::string& id = match->game_id;
    if (id.empty()) {
        reply.Reject("the match has no game id");
        return std::nullopt;
    }
    if (id != kNoCoins && id != kNoGames && id != kNoTournament) return match;

    OnSentinel(id);
    if (id == kNoCoins) {
        GuiSlider::Instance()->DisplayDepositMoney();
    } else {
        // Replies to challenges are read here too, so the slide that carries the reason may not be
        // showing yet.
        ShowSlide();
    }
    return std::nullopt;
}

void FindGameController::OnGetFreeOrPaidGame(const GUI::ServiceReply& reply) {
    Log::Info("GameData {}", reply.BodyForLog());
    const std::optional<VqFindGame> match = ReadMatch(reply);
    if (!match) return;
    // Stored before the reveal starts, since `HandOver` reads it after the last name.
    vqFindGameData = *match;
    _reveal = StartRoutine(Reveal(NamesToReveal(match->opponent_name)));
}

// Takes the names by value because the coroutine outlives the caller's list. For "Ann,,Bob" it
// shows Ann after 0.5 s, the promise of a later opponent after 1 s and Bob after 1.5 s. An empty
// piece leaves `_opponentName` alone, so if all are empty an empty name is handed over.
Routine FindGameController::Reveal(std::vector<std::string> names) {
    for (const std::string& name : names) {
        co_await Seconds(kRevealSeconds);
        if (name.empty()) {
            Log::Info("No Opponent");
            opponentNameText->SetText("We will find the opponent later");
        } else {
            opponentNameText->SetText(name);
            _opponentName = name;
        }
    }
    headerTextField->SetText("Match found");
    HandOver();
}

void FindGameController::HandOver() {
    wayBack->SetActive(false);
    SetSpinning(false);
    opponentStatusTextField->SetText("Starting Game");
    Player().SetMatchData(vqFindGameData.game_id, vqFindGameData.game_name, _opponentName, vqFindGameData.play_id);
}

void FindGameController::StartGame(const VqFindGame& record) {
    vqFindGameData = record;
    ShowPlayer();
    headerTextField->SetText("Challenge");
    // Taken whole: no reveal runs here, and a comma does not split the name.
    _opponentName = record.opponent_name;
    opponentNameText->SetText(_opponentName);
    HandOver();
    Log::Info("{}", GameScripts::ForLog(_opponentName));
}

void FindGameController::SetBeatTheScoreData(const GameScripts::VelquinConnect::VqBeatTheScoreGame& game) {
    const Ref panel = GUI::BeatTheScore::BeatTheScoreController::Instance();
    SetSpinning(false);
    opponentNameText->SetText(panel->OpponentName);
    // The ids come from the reply, but the name and the score from the panel, which must therefore
    // still exist.
    Player().SetBeatTheScoreMatchData(game.tournament_id, game.game_id, game.play_id, panel->OpponentName,
                                      panel->OpponentScore);
}

void FindGameController::OnGetDataComplete(const GUI::ServiceReply& reply) {
    // The exchange comes first so that a failed reply ends the loading state too. A tournament
    // reply is then read only to log that none was found; nothing on the slide changes.
    if (!std::exchange(Loading, false) || !reply.IsSuccess() || currentCallType != GameType::Tournament) return;
    Log::Info("{}", reply.BodyForLog());
    const auto found = reply.Read<VqFindTournament>();
    if (found && found->tournament_id == kNoTournament) Log::Info("No Tournament Found");
}

void FindGameController::ChangeUserAvatar(const Sprite& sprite) {
    playerAvatarIcon->SetSprite(sprite);
}

}  // namespace Solitaire
