/*
 * Shows the record and the challenges between the player and one friend. `GetFirstData` sets the
 * friend and posts the request, `SetData` stores the reply, and the display methods draw the
 * figures and split the challenges into two lists by status. `_friendID` ties this together: it
 * goes out with the request, to the rows and into a new challenge. A withdrawn challenge is
 * dropped from `data` and the lists are redrawn without another request.
 */
#include "screens/friends/jostra_controller.h"

#include "screens/friends/challenge_rows.h"
#include "screens/friends/challenges_controller.h"
#include "screens/friends/friend_lists.h"
#include "screens/friends/my_account_service.h"
#include "service/log_text.h"
#include "service/money.h"

namespace Solitaire::GUI::MyAccount {
namespace {

using DataHandlers::JostraRow;

std::string WinPercentage(const JostraController::FriendJostraData& record) {
    // The 64-bit first term widens the whole sum, so large counts cannot overflow. With 3 wins, 1
    // draw and 2 losses there are 6 games, which gives "50.00%".
    const auto games = static_cast<float>(std::int64_t{record.nr_wins} + record.nr_draws + record.nr_lose);
    // Without a game the rate is not 0 %, but unknown.
    if (games <= 0) return std::string(GameScripts::kUnknownFigure);
    if (record.nr_wins <= 0) return "0%";
    return fmt::format("{:.2f}%", static_cast<float>(record.nr_wins) / games * 100);
}

}  // namespace

void JostraController::OnCreate() {
    if (!Instance) Instance = this;
    load.emptyNotes = {noChallenges, noHistory};
    load.Watch(*this, Bind(this, &JostraController::PostData), true);
}

void JostraController::OnFirstFrame() {
    buttonChallengeField->onClick.Subscribe(Bind(this, &JostraController::OnButtonClick));
    ChallengesController::Instance->OnWithdrawn.Subscribe(Bind(this, &JostraController::OnWithdrawn));
}

// Opening the same friend again keeps the old figures on view until the reply comes, while another
// friend blanks them first. `_friendID` must be set before `PostData`, which reads it.
void JostraController::GetFirstData(const std::string& friendID, const std::string& friendName) {
    ChangeTab(Tab::Tab1);
    scrollRect->ScrollTo(0);
    challengesContainer->Object().MarkShown();
    Log::Info("{}", GameScripts::ForLog(friendID));
    // One friend's record, and challenges that cost money to accept, must never stand under another's name.
    if (std::exchange(_friendID, friendID) != friendID) Forget();
    textNameField->SetText(friendName);
    PostData();
}

void JostraController::PostData() {
    Log::Info("{}", GameScripts::ForLog(_friendID));
    load.Start(ApiCall::VqConnect().GetFriendJostraData(_url, WriteJson(JostraControllerData{_friendID})));
}

void JostraController::SetData(const ServiceReply& reply) {
    auto record = reply.Read<FriendJostraData>();
    if (!record) return;
    data = std::move(*record);
    DisplayData();
}

void JostraController::DisplayData() {
    textGamesWonField->SetText(std::to_string(data.nr_wins));
    textGamesDrawField->SetText(std::to_string(data.nr_draws));
    textGamesLostField->SetText(std::to_string(data.nr_lose));
    textWinPctField->SetText(WinPercentage(data));
    DisplayChallengesData();
}

void JostraController::DisplayChallengesData() {
    ShowRows(*challengesContainer, "waiting", *noChallenges);
    ShowRows(*historyContainer, "finished", *noHistory);
}

void JostraController::ShowRows(RowList& list, std::string_view status, SceneObject& noRows) {
    // These are indexes into `data.challanges`: with the statuses finished, waiting, waiting, the
    // waiting list gets {1, 2}, and its first row shows entry 1.
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < data.challanges.size(); ++i) {
        if (data.challanges[i].status == status) positions.push_back(i);
    }
    noRows.SetActive(positions.empty());
    list.Show<JostraRow>(positions.size(), Bind(this, [this, positions](JostraRow& row, int index) {
                             row.SetData(data.challanges[positions[index]], _friendID);
                         }));
}

void JostraController::Forget() {
    data = {};
    for (const auto& figure : {textGamesWonField, textGamesDrawField, textGamesLostField, textWinPctField}) {
        figure->SetText("–");
    }
    challengesContainer->Clear();
    historyContainer->Clear();
    // An empty `data` means here that nothing has been loaded, so neither note may claim that
    // there are no challenges.
    noChallenges->SetActive(false);
    noHistory->SetActive(false);
}

void JostraController::OnWithdrawn(const std::string& challengeId) {
    if (std::erase_if(data.challanges, [&](const auto& each) { return each.id == challengeId; }) == 0) return;
    DisplayChallengesData();
    challengesContainer->Object().MarkShown();
}

void JostraController::OnButtonClick() {
    MyAccountService::Instance->SendChallengeRequest({.friend_id = _friendID});
}

}  // namespace Solitaire::GUI::MyAccount
