/*
 * Loads the received friend requests for a registered account into `data`, from which both the
 * rows and the count badge are drawn. A successful read replaces `data`, `Remove` shrinks it after
 * an answer, and `Forget` empties it. The badge does not follow by itself, so a change to `data`
 * needs a call of `UpdateInputCountField`.
 */
#include "screens/friends/friend_requests_controller.h"

#include "screens/friends/friend_lists.h"
#include "screens/friends/my_account_service.h"

namespace Solitaire::GUI::MyAccount {

void FriendRequestsController::OnCreate() {
    if (!Instance) Instance = this;
    load.emptyNotes = {textNoData};
    load.Watch(*this, Bind(this, &FriendRequestsController::SendRequest), true);
}

void FriendRequestsController::SendRequest() {
    GameScripts::VelquinConnect& client = ApiCall::VqConnect();
    if (!client.IsRegisteredAccount()) return;
    load.Start(client.SendFriendRequest(MyAccountService::Instance->getFriendRequestsUrl));
}

void FriendRequestsController::SetData(const ServiceReply& reply) {
    auto requests = reply.Read<AllFriends>();
    if (!requests) return;
    data = std::move(*requests);
    UpdateInputCountField();
    // With nothing left to answer, the hub turns back to its friends tab.
    if (data.friends.empty()) {
        Log::Info("Changing Tab");
        MyAccountService::Instance->ChangeTab(MyAccountService::Tab::Tab1);
    }
    ShowFriendRows(*container, data.friends, *textNoData);
}

void FriendRequestsController::Forget() {
    data = {};
    container->Clear();
    UpdateInputCountField();
}

void FriendRequestsController::Remove(const std::string& friendId) {
    // The badge is recounted by the caller: `MyAccountService::DeleteFriendRequest` does it right
    // after this.
    std::erase_if(data.friends, [&](const FriendData& each) { return each.friend_id == friendId; });
    ShowFriendRows(*container, data.friends, *textNoData);
    container->Object().MarkShown();
}

void FriendRequestsController::UpdateInputCountField() {
    friendRequestCountInputField->SetText(std::to_string(data.friends.size()));
    friendRequestCountGameObj->SetActive(!data.friends.empty());
}

}  // namespace Solitaire::GUI::MyAccount
