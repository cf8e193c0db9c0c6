#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "screens/shell/list_load.h"
#include "screens/shell/row_list.h"
#include "service/records/tournament.h"
#include "service/service_call.h"
#include "toolkit/mono_singleton_generic.h"

namespace Solitaire::GUI {

/// One player of the leaderboard.
class Leaderboard : public Component {
public:
    /// `index` is the position, from 1. The games played are not shown.
    void SetData(std::string tournamentID, std::string name, int playerScore, int playedGames, int index);

    Ref<Text> playerName, score, position;

private:
    std::string _tournamentID;
};

/// The weekly tournament's leaderboard. The service sends it whole, so pulling it past its end brings it up to date.
class LeaderBoardController : public MonoSingletonGeneric<LeaderBoardController> {
public:
    void OnCreate() override;

    void GETFirstData();
    /// Replaces the board; without rows it leaves the board as it is.
    void AddData(const std::vector<GameScripts::VqLeaderBoardResult>& rows);
    void DisplayList();

    std::vector<GameScripts::VqLeaderBoardResult> leaderBoardHistory;

    std::string _tournamentID = "WeeklyTournament08_07_2022";
    /// Of `Leaderboard` rows.
    Ref<RowList> container;
    Ref<SceneObject> noDataText;
    ListLoad load;

private:
    void Reload();
    void FillRow(Leaderboard& row, int index) const;

    int _prevCount = 0;
};

}  // namespace Solitaire::GUI
