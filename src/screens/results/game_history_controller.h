#pragma once

#include <set>
#include <vector>

#include "screens/shell/api_call.h"
#include "screens/shell/list_load.h"
#include "screens/shell/row_list.h"

namespace Solitaire::GUI {

class GameHistory;

/// The player's games, newest first. Pulling the list past its end adds the next page.
class GameHistoryController : public ApiCall {
public:
    static inline Ref<GameHistoryController> Instance;

    void OnCreate() override;

    /// Starts again from the first page, which replaces the rows when it arrives.
    void GetGameHistory();
    /// Does nothing while a page is on its way, or after the last one.
    void LoadNextPage();
    void AddData(const std::vector<VqGameResult>& game);
    void DisplayList();
    /// Keeps a game's details open or closed while its row comes and goes, and makes room for them.
    void ShowDetails(int index, bool show);

    void OnGetDataComplete(const ServiceReply& /*reply*/) override {}
    void SendRequest() override {}
    void DisplayData() override { DisplayList(); }

    std::vector<VqGameResult> myGameHistory;

    /// Of `GameHistory` rows.
    Ref<RowList> container;
    /// Shows once a page has come back empty, be it the first or not.
    Ref<SceneObject> noDataText;
    ListLoad load;
    /// What a row grows by while its details show.
    float detailsHeight = 0;

private:
    void RequestPage(int page);
    void OnPageFailed();
    void FillRow(GameHistory& row, int index) const;
    void Forget();

    /// The last page that is shown or on its way.
    int _scrollIndex = 0;
    bool _loading = false;
    int _prevCount = 0;
    /// The games whose details are open, by index.
    std::set<int> _detailed;
};

}  // namespace Solitaire::GUI
