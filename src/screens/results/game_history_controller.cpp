/*
 * Loads the player's games page by page and shows them in one growing list. A request sets
 * `_loading`, which holds back further pulls; `AddData` appends the page and `DisplayList` shows
 * the whole vector. Row numbers are positions in `myGameHistory`, and `_detailed` uses them too,
 * so both have to be cleared together.
 */
#include "screens/results/game_history_controller.h"

#include "screens/results/game_history.h"
#include "screens/shell/member_load.h"

namespace Solitaire::GUI {

void GameHistoryController::OnCreate() {
    ApiCall::OnCreate();
    if (!Instance) Instance = this;
    container->OnPulledPastEnd.Subscribe(Bind(this, &GameHistoryController::LoadNextPage));
    load.emptyNotes = {noDataText};
    load.Watch(*this, Bind(this, &GameHistoryController::LoadNextPage));
    WhenAccountIsLeft(Bind(this, &GameHistoryController::Forget));
}

void GameHistoryController::GetGameHistory() {
    Loading = true;
    // Bypasses the `_loading` check, so a fresh start works even after the last page has been
    // reached.
    RequestPage(0);
}

void GameHistoryController::LoadNextPage() {
    if (!_loading) RequestPage(_scrollIndex + 1);
}

void GameHistoryController::RequestPage(int page) {
    _loading = true;
    _scrollIndex = page;
    load.Start(VqConnect().GetGameHistory(page), Bind(this, &GameHistoryController::OnPageFailed));
}

void GameHistoryController::OnPageFailed() {
    // The index moved on when the request started, so this makes the next pull ask for the same
    // page. A failed page 4 goes back to 3, and a failed page 0 to -1, from which `LoadNextPage`
    // asks for 0.
    --_scrollIndex;
    Loading = _loading = false;
}

void GameHistoryController::AddData(const std::vector<VqGameResult>& game) {
    // The old rows stay on screen until the first page is here.
    if (_scrollIndex == 0) Forget();
    Loading = false;
    noDataText->SetActive(game.empty());
    // `_loading` stays set, since there is no page after an empty one.
    if (game.empty()) return;
    myGameHistory.insert(myGameHistory.end(), game.begin(), game.end());
    DisplayList();
}

void GameHistoryController::DisplayList() {
    container->Show<GameHistory>(myGameHistory.size(), Bind(this, &GameHistoryController::FillRow));
    // Needs the count from before this page, so `_prevCount` is updated last. With 20 rows shown
    // and 10 added, it gets 20.
    container->ScrollPast(_prevCount);
    Loading = _loading = false;
    _prevCount = container->Count();
}

void GameHistoryController::ShowDetails(int index, bool show) {
    if (show) {
        _detailed.insert(index);
    } else {
        _detailed.erase(index);
    }
    container->SetExtraHeight(index, show ? detailsHeight : 0);
}

void GameHistoryController::FillRow(GameHistory& row, int index) const {
    const VqGameResult& game = myGameHistory[index];
    row.SetData(index, game.player_name, game.player_score, game.opponent_name, game.opponent_score,
                game.opponent_playing, game.game_id, game.game_hash, game.game_date, game.game_type, game.friend_id,
                game.is_friend);
    // Set on every fill, so a reused row does not keep the open details of another game.
    row.ShowDetails(_detailed.contains(index));
}

void GameHistoryController::Forget() {
    myGameHistory.clear();
    _detailed.clear();
    container->Clear();
    _prevCount = 0;
}

}  // namespace Solitaire::GUI
