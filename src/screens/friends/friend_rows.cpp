/*
 * Fills the rows for friends, received requests and sent requests, and turns button taps into
 * calls on the hub or the head-to-head view. A row that sends a request passes its own object
 * along, so that the hub can grey it meanwhile. Removal takes two steps: the tap only opens the
 * hub's pop-up, and the hub's event later brings the confirmed id back to the rows.
 */
#include "screens/friends/friend_rows.h"

#include "screens/friends/all_friends_controller.h"
#include "screens/friends/jostra_controller.h"
#include "screens/friends/my_account_service.h"
#include "screens/shell/gui_slider.h"

namespace Solitaire::GUI::MyAccount {

void MyFriendsData::OnCreate() {
    MyAccountService::Instance->OnRemoveFriendConfirmed.Subscribe(Bind(this, &MyFriendsData::OnRemovalConfirmed));
}

void MyFriendsData::OnFirstFrame() {
    buttonChallengeFriend->onClick.Subscribe(Bind(this, &MyFriendsData::OnButtonClick));
    buttonFriendJostra->onClick.Subscribe(Bind(this, &MyFriendsData::OnButtonClickFriendJostra));
    buttonRemoveFriend->onClick.Subscribe(Bind(this, &MyFriendsData::OnButtonClickFriendRemove));
}

void MyFriendsData::DisplayData() {
    indexField->SetText(std::to_string(Index));
    nameField->SetText(FriendName);
}

void MyFriendsData::SetIndex() {
    // The number is looked up by friend id, since `Index` goes stale when an earlier row is
    // removed. Position 0 shows as "1", and a friend no longer listed keeps the old text.
    const auto position = AllFriendsController::Instance->PositionOf(FriendId);
    if (position) indexField->SetText(std::to_string(*position + 1));
}

void MyFriendsData::OnButtonClick() {
    MyAccountService& hub = *MyAccountService::Instance;
    if (hub.isChallengingFriend) {
        hub.SendChallengeRequestToApi(FriendId);
    } else {
        hub.SendChallengeRequest({.friend_id = FriendId});
    }
}

void MyFriendsData::OnButtonClickFriendJostra() {
    JostraController::Instance->GetFirstData(FriendId, FriendName);
    GuiSlider::Instance()->ShowFriendJostra();
}

void MyFriendsData::OnButtonClickFriendRemove() {
    MyAccountService::Instance->ShowRemoveFriendPopUp(FriendId);
}

void MyFriendsData::OnRemovalConfirmed(const std::string& friendID) {
    // The event reaches the rows of other friends too. The id is empty when the hub has no removal
    // pending, and must not match a row that has no friend.
    if (friendID.empty() || friendID != FriendId || Object().IsDoomed()) return;
    MyAccountService::Instance->RemoveFriend({.id = ID, .friendid = FriendId}, Object());
}

namespace DataHandlers {

void FriendRequestData::OnFirstFrame() {
    buttonAccept->onClick.Subscribe(Bind(this, &FriendRequestData::AcceptFriendRequest));
    buttonReject->onClick.Subscribe(Bind(this, &FriendRequestData::DeclineFriendRequest));
}

void FriendRequestData::DisplayData() {
    indexField->SetText(std::to_string(Index));
    nameField->SetText(FriendName);
}

void FriendRequestData::Answer(bool accepted) {
    const FriendRequest answer{.id = ID,
                               .friendid = FriendId,
                               .confirmed = accepted ? "true" : "false",
                               .denied = accepted ? "false" : "true"};
    MyAccountService::Instance->AcceptOrDenyRequest(answer, Object());
}

void SentRequestsData::DisplayData() {
    indexField->SetText(std::to_string(Index));
    friendNameField->SetText(FriendName);
}

}  // namespace DataHandlers
}  // namespace Solitaire::GUI::MyAccount
