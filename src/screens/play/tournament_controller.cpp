/*
 * Draws the weekly panel from two sources: the clock, looked at on every frame, and the service's
 * reply, which passes through `SetData`, `DisplayData` and `SetTournamentData`. The reply settles
 * the figures, the entry object, the caption and `_isDone`, on which `OnClickPlay` then depends.
 * Logging out drops the data and returns the panel to the unknown state in which it began.
 */
#include "screens/play/tournament_controller.h"

#include "engine/host/clock.h"
#include "engine/scene_object.h"
#include "engine/ui/text.h"
#include "screens/play/find_game_controller.h"
#include "screens/shell/api_call.h"
#include "service/match_player.h"
#include "service/money.h"

namespace Solitaire::GameScripts {
namespace {

constexpr std::string_view kNotStarted = "notstarted";
constexpr std::string_view kGamesInAWeek = "10";
constexpr int kSaturday = 6;

auto HourNow() {
    return std::chrono::floor<std::chrono::hours>(Host().clock.UtcNow());
}

std::string Counted(long count, std::string_view unit) {
    return fmt::format("{} {}{}", count, unit, count == 1 ? "" : "s");
}

}  // namespace

void TournamentController::OnFirstFrame() {
    GUI::ApiCall::VqConnect().OnLoggedOut.Subscribe(Bind(this, &TournamentController::ForgetAccount));
    ShowUnknown();
}

void TournamentController::ForgetAccount() {
    tournamentData = {};
    ShowUnknown();
}

void TournamentController::ShowUnknown() {
    TournamentJoined(true);
    gamesText->SetText(std::string(kUnknownFigure));
    pointsText->SetText(std::string(kUnknownFigure));
    _isDone = false;
    buttonTournament->SetText("PLAY");
}

void TournamentController::OnEveryFrame() {
    using namespace std::chrono;
    const auto hour = HourNow();
    const weekday day(floor<days>(hour));
    // The text is touched only when the play button agrees with the day: it is shown from Monday
    // to Saturday while the button is active, and hidden on Sunday while the button is not.
    if (playButton->IsActiveInScene() == (day != Sunday)) finishedText->SetActive(day != Sunday);

    const long hourNumber = hour.time_since_epoch().count();
    // The hour is stored even on Sunday, since the exchange comes before the test of the day. The
    // countdown is thus rebuilt once an hour, on the first frame too because of the initial -1,
    // and resumes with Monday's first hour.
    if (std::exchange(_shownHour, hourNumber) != hourNumber && day != Sunday) {
        SetRemainingTime(static_cast<int>(day.c_encoding()));
    }
}

void TournamentController::SetRemainingTime(int dayOfWeek) {
    // The hour under way counts as a whole one. On a Thursday at 21:30 UTC, hour 21 leaves 3 and
    // day 4 leaves 2, which gives "2 days 3 hours left". On Saturday no days are left and only the
    // hours are written.
    const long hoursLeft = 24 - HourNow().time_since_epoch().count() % 24;
    const long daysLeft = kSaturday - dayOfWeek;
    const std::string days = daysLeft > 0 ? Counted(daysLeft, "day") + " " : "";
    remainingTimeText->SetText(days + Counted(hoursLeft, "hour") + " left");
    OnRemainingTimeChanged(remainingTimeText->GetText());
}

void TournamentController::SendRequest() {
    VelquinConnect& client = GUI::ApiCall::VqConnect();
    if (client.IsRegisteredAccount()) client.GetTournamentData(url);
}

void TournamentController::SetData(const ServiceReply& reply) {
    const auto state = reply.Read<VqTournamentState>();
    // A reply that cannot be read leaves the data and the panel as they were.
    if (!state) return;
    tournamentData = *state;
    DisplayData();
}

void TournamentController::DisplayData() {
    SetTournamentData(tournamentData.tournamentID, std::to_string(tournamentData.gamesPlayed),
                      std::to_string(tournamentData.score));
}

void TournamentController::SetTournamentData(const std::string& tournamentId, const std::string& games,
                                             const std::string& points) {
    const bool joined = tournamentId != kNotStarted;
    TournamentJoined(joined);
    // What is on show may be another week's, or another account's.
    pointsText->SetText(joined ? points : "0");
    gamesText->SetText(joined ? games : "0");
    // Compared as text, so the count must come in the plain form that `std::to_string` writes:
    // "10" matches, "010" would not.
    _isDone = joined && games == kGamesInAWeek;
    buttonTournament->SetText(!joined ? "START" : _isDone ? "DONE" : "NEXT");
}

void TournamentController::OnClickPlay() {
    if (_isDone) return MatchPlayer::SayNoGamesLeft();
    if (FindGameController* search = FindGameController::Instance()) search->FindTournamentGame();
}

void TournamentController::TournamentActive(bool joined) {
    finishedText->SetActive(!joined);
}

void TournamentController::TournamentJoined(bool joined) {
    if (entry) entry->SetActive(!joined);
}

}  // namespace Solitaire::GameScripts
