/*
 * Loads the tournament on the first frame and again when the account changes, then draws its
 * scores, money and date. Play is open only if the tournament's date equals the local date.
 * `SetBeatTheScoreData` and `SetNoTournament` swap the two layers, and `OnPlayableChanged` tells
 * listeners whether the player can join.
 */
#include "screens/play/beat_the_score_controller.h"

#include <algorithm>

#include "engine/host/clock.h"
#include "engine/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/play/find_game_controller.h"
#include "service/log_text.h"
#include "service/money.h"

namespace Solitaire::GUI::BeatTheScore {
namespace {

using Date = std::chrono::year_month_day;

/// Exactly as in "12-18-2026".
std::optional<Date> ParseDate(const std::string& text) {
    // A dash in the pattern asks for a dash, and any of its letters for one digit.
    const auto fits = [](char shape, char actual) {
        return shape == '-' ? actual == '-' : '0' <= actual && actual <= '9';
    };
    // The lengths are compared too, so "1-2-2026" fails here and the fixed offsets below stay
    // within the text.
    if (!std::ranges::equal(std::string_view("MM-dd-yyyy"), text, fits)) return std::nullopt;
    // `stoi` stops at a dash, so "12-18-2026" gives month 12 from the start, day 18 from offset 3
    // and year 2026 from offset 6.
    const Date date = std::chrono::year(std::stoi(text.substr(6))) / std::stoi(text) / std::stoi(text.substr(3));
    // The right shape is not yet a date: "02-30-2026" gets this far and is refused.
    return date.ok() ? std::optional(date) : std::nullopt;
}

std::string DateText(Date date) {
    return fmt::format("{:02}-{:02}-{:04}", unsigned(date.month()), unsigned(date.day()), int(date.year()));
}

}  // namespace

void BeatTheScoreController::OnFirstFrame() {
    buttonPlay->Get<Button>()->onClick.Subscribe(Bind(this, &BeatTheScoreController::OnClickPlay));
    ApiCall::VqConnect().OnAccountChanged.Subscribe(Bind(this, &BeatTheScoreController::SendRequest));
    _load.Watch(*this, Bind(this, &BeatTheScoreController::SendRequest));
    SendRequest();
}

void BeatTheScoreController::OnClickPlay() {
    FindGameController::Instance()->FindBeatTheScoreGame();
}

void BeatTheScoreController::SendRequest() {
    // Membership is read at each request, so a changed account gets the address that fits it.
    GameScripts::VelquinConnect& client = ApiCall::VqConnect();
    _load.Start(client.GetBeatTheScoreData(client.isAMember ? myBeatTheScoreUrl : beatTheScoreUrl));
}

void BeatTheScoreController::SetBeatTheScoreData(const GameScripts::ServiceReply& reply) {
    const auto data = reply.Read<BeatTheScoreData>();
    if (!data) return;
    beatTheScoreLayer->SetActive(true);
    noTournamentLayer->SetActive(false);
    tournamentData = *data;
    DisplayData();
}

void BeatTheScoreController::SetNoTournament() {
    beatTheScoreLayer->SetActive(false);
    noTournamentLayer->SetActive(true);
    OnPlayableChanged(false);
}

void BeatTheScoreController::DisplayData() {
    OpponentName = tournamentData.player_name;
    OpponentScore = tournamentData.player_score;
    playerName->SetText(OpponentName);
    if (gameScore) gameScore->SetText(std::to_string(tournamentData.score));
    playerScore->SetText(std::to_string(OpponentScore));
    entryField->SetText(GameScripts::MoneyText(tournamentData.entry_fee));
    prizeField->SetText(GameScripts::MoneyText(tournamentData.total_prize));

    std::string dateText = tournamentData.tournament_date;
    // `ParseDate` accepts only dashes, so "12_18_2026" has to become "12-18-2026" first.
    std::ranges::replace(dateText, '_', '-');
    timeField->SetText(dateText);
    const std::optional<Date> date = ParseDate(dateText);
    if (!date) return Log::Error("The tournament's date is not valid: {}", GameScripts::ForLog(dateText));

    const Date today = Host().clock.LocalDate();
    Log::Info("Tournament date: {}, today: {}", DateText(*date), DateText(today));
    SetMyStatus(tournamentData.score, tournamentData.player_score);
    TournamentActive(*date == today);
}

void BeatTheScoreController::SetMyStatus(int myScore, int opponentScore) {
    // Entry 0 stands for a lead, entry 1 for being behind and the last one for a tie. With three
    // entries, 5 against 5 shows entry 2.
    const std::size_t shown = myScore > opponentScore ? 0 : myScore < opponentScore ? 1 : playerStatus.size() - 1;
    for (std::size_t i = 0; i < playerStatus.size(); ++i) playerStatus[i]->SetActive(i == shown);
}

void BeatTheScoreController::TournamentActive(bool joined) {
    buttonPlay->SetActive(joined);
    OnPlayableChanged(joined);
}

}  // namespace Solitaire::GUI::BeatTheScore
