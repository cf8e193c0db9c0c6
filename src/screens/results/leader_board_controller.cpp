/*
 * Loads one tournament's board and lists it in the order in which it arrives. The first load and
 * each pull go through `Reload`, which lets one request run at a time. `AddData` then swaps in the
 * new rows and `DisplayList` draws them.
 */
#include "screens/results/leader_board_controller.h"

#include "screens/shell/api_call.h"

namespace Solitaire::GUI {

void Leaderboard::SetData(std::string tournamentID, std::string name, int playerScore, int /*playedGames*/, int index) {
    _tournamentID = std::move(tournamentID);
    playerName->SetText(std::move(name));
    score->SetText(std::to_string(playerScore));
    position->SetText(std::to_string(index));
}

void LeaderBoardController::OnCreate() {
    MonoSingletonGeneric::OnCreate();
    container->OnPulledPastEnd.Subscribe(Bind(this, &LeaderBoardController::Reload));
    load.emptyNotes = {noDataText};
    load.Watch(*this, Bind(this, &LeaderBoardController::Reload));
}

void LeaderBoardController::GETFirstData() {
    _prevCount = 0;
    leaderBoardHistory.clear();
    container->Clear();
    // `Reload` returns at once while a load is pending, so without this a fresh start could be
    // skipped.
    load.Cancel();
    Reload();
}

void LeaderBoardController::Reload() {
    if (load.IsPending()) return;
    // Hidden while the board is on its way; `DisplayList` decides again from the rows it has.
    noDataText->SetActive(false);
    load.Start(ApiCall::VqConnect().GETLeaderBoardHistory(_tournamentID));
}

void LeaderBoardController::AddData(const std::vector<GameScripts::VqLeaderBoardResult>& rows) {
    if (!rows.empty()) leaderBoardHistory = rows;
    DisplayList();
}

void LeaderBoardController::DisplayList() {
    // Looks at the kept board, not at the reply, so an empty reply after a filled one does not
    // bring up the note.
    noDataText->SetActive(leaderBoardHistory.empty());
    container->Show<Leaderboard>(leaderBoardHistory.size(), Bind(this, &LeaderBoardController::FillRow));
    container->ScrollPast(_prevCount);
    _prevCount = container->Count();
}

void LeaderBoardController::FillRow(Leaderboard& row, int index) const {
    const auto& player = leaderBoardHistory[index];
    // Positions count from 1: the row at index 0 shows 1.
    row.SetData(player.tournament_id, player.player_name, player.score, player.game_played, index + 1);
}

}  // namespace Solitaire::GUI
