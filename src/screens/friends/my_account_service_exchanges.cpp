/*
 * Carries out the two exchanges that shorten a list: answering a friend request and removing a
 * friend. The row is greyed when its request goes out and is freed again if the call fails. Each
 * reply names its entry through the request it belongs to, so replies may arrive in any order.
 */
#include "screens/friends/all_friends_controller.h"
#include "screens/friends/friend_requests_controller.h"
#include "screens/friends/my_account_service.h"
#include "screens/shell/gui_slider.h"

namespace Solitaire::GUI::MyAccount {
namespace {

constexpr float kRowGoneSeconds = 0.05f;

void SetWaiting(SceneObject& row, bool waiting) {
    row.SetTakesInput(!waiting);
    row.SetOpacity(waiting ? 0.5f : 1);
}

void WaitFor(const GameScripts::ServiceCall& call, SceneObject& row) {
    SetWaiting(row, true);
    call.OnFailure(Bind(row, [&row] { SetWaiting(row, false); }));
}

}  // namespace

void MyAccountService::AcceptOrDenyRequest(const DataHandlers::FriendRequest& postData, SceneObject& row) {
    GameScripts::VelquinConnect& client = ApiCall::VqConnect();
    // Without a registered account nothing is sent, and the row is not greyed either.
    if (client.IsRegisteredAccount())
        WaitFor(client.PostAcceptOrDenyRequest(manageRequestUrl, WriteJson(postData)), row);
}

void MyAccountService::SetManageFriendResponse(const ServiceReply& reply) {
    if (!reply.IsSuccess()) return Log::Info("{}", reply.BodyForLog());
    const auto answer = reply.Request<DataHandlers::FriendRequest>();
    StartRoutine(
        DeleteFriendRequest(Bind(friendRequestsController, &FriendRequestsController::Remove, answer.friendid)));
}

void MyAccountService::ShowRemoveFriendPopUp(const std::string& friendId) {
    const auto position = allFriendsController->PositionOf(friendId);
    // The friend may have left the list, which leaves the text blank; the removal itself rests on
    // the id alone.
    friendToRemoveText->SetText(position ? allFriendsController->data.friends[*position].name : "");
    GuiSlider::Instance()->ShowGuiSlidePopUp(removeFriendPopup);
    _friendIDToRemove = friendId;
}

void MyAccountService::SendRemoveFriendRequest() {
    GuiSlider::Instance()->HideGuiSlidePopUp(removeFriendPopup);
    // The stored id is emptied before the event runs, so a second confirmation carries an empty
    // id, which the rows ignore.
    OnRemoveFriendConfirmed(std::exchange(_friendIDToRemove, {}));
}

void MyAccountService::RemoveFriend(const RemoveFriendData& postData, SceneObject& row) {
    GameScripts::VelquinConnect& client = ApiCall::VqConnect();
    if (client.IsRegisteredAccount()) WaitFor(client.RemoveFriend(removeFriendUrl, WriteJson(postData)), row);
}

void MyAccountService::SetFriendRemoved(const ServiceReply& reply) {
    StartRoutine(DeleteFriend(reply.Request<RemoveFriendData>().friendid));
}

// The id is taken by value, so the coroutine owns it and does not depend on the caller's
// temporary.
Routine MyAccountService::DeleteFriend(std::string friendId) {
    const Action removeEntry = Bind(allFriendsController, &AllFriendsController::Remove, friendId);
    co_await DeleteFriendRequest(removeEntry);
    // Renumbering waits for the pause in `DeleteFriendRequest`, which gives the removed row time
    // to go.
    allFriendsController->RefreshIndexes();
}

Routine MyAccountService::DeleteFriendRequest(Action removeEntry) {
    removeEntry();
    friendRequestsController->UpdateInputCountField();
    co_await Seconds(kRowGoneSeconds);
}

}  // namespace Solitaire::GUI::MyAccount
