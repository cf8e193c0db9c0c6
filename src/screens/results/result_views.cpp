/*
 * Displays what `NotificationsController` hands over: the unrevealed rows, the result cards and
 * the totals. A row or card keeps just what its button needs and passes it back to the controller
 * on a click. The row keeps an index into the controller's `data.game`, so it fits only the list
 * that it was last filled from.
 */
#include "screens/results/result_views.h"

#include "screens/friends/my_account_service.h"
#include "screens/results/notifications_controller.h"
#include "service/log_text.h"
#include "service/money.h"

namespace Solitaire::GUI::Notifications {

void NotificationData::OnFirstFrame() {
    buttonViewAll->onClick.Subscribe(Bind(this, &NotificationData::ViewFullDetails));
}

void NotificationData::SetData(std::string data, int index) {
    nameTextField->SetText(std::move(data));
    _index = index;
}

void NotificationData::ViewFullDetails() {
    NotificationsController::Instance()->ViewFullResultDetails(_index);
}

void GameResultData::OnFirstFrame() {
    rematchButton->onClick.Subscribe(Bind(this, &GameResultData::SendFriendIdForRematch));
}

void GameResultData::SetData(const Kestrune::Model::SerializedData::GamesData& data) {
    SetResult(data.player_score, data.opponent_score);
    playerNameTextField->SetText(data.player_name);
    playerScoreTextField->SetText(std::to_string(data.player_score));
    opponentNameTextField->SetText(data.opponent_name);
    opponentScoreTextField->SetText(std::to_string(data.opponent_score));
    entryTextField->SetText(data.game_date);
    // Kept for the rematch button, which challenges the opponent of the game that the card was
    // last filled with.
    _friendId = data.friend_id;

    const auto& hub = MyAccount::MyAccountService::Instance;
    // Null if the account service does not exist yet or knows no tier for this type, so each use
    // of `tier` below checks it.
    const GameData* tier = hub ? hub->GetGameAmountData(data.game_type) : nullptr;
    const std::string prize = tier ? tier->prize : "";
    prizeTextField->SetText(tier ? GameScripts::StakeText(prize) : "");
    // The prize is compared as text: a tier with "0" shows the free mark, one with "50" the paid
    // mark. Without a tier the paid mark stays off.
    paidPlayObj->SetActive(tier && prize != "0");
    freePlayObj->SetActive(prize == "0");
}

// Sets all three marks on each call, and exactly one is active, so a refilled card keeps nothing
// of its last result. 40 against 40 shows the draw alone.
void GameResultData::SetResult(int dataPlayerScore, int dataOpponentScore) {
    wonObject->SetActive(dataPlayerScore > dataOpponentScore);
    lostObject->SetActive(dataPlayerScore < dataOpponentScore);
    drawObject->SetActive(dataPlayerScore == dataOpponentScore);
}

void GameResultData::SendFriendIdForRematch() {
    Log::Info("SendFriendIdForRematch {}", GameScripts::ForLog(_friendId));
    NotificationsController::Instance()->SetRematch(_friendId);
}

void AllResultsController::SetData(int totalMatches, int wonGames) {
    totalMatchesTextField->SetText(std::to_string(totalMatches));
    wonMatchesTextField->SetText(std::to_string(wonGames));
}

}  // namespace Solitaire::GUI::Notifications
