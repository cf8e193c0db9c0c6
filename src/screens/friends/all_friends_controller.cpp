/*
 * Loads the friends list, shows it as rows and posts challenges. `SendRequest` starts the load,
 * `SetData` keeps the parsed list and `DisplayData` draws it. `ChallengeFriend` passes through the
 * gates to `SendChallenge`. Both the rows and `PositionOf` rely on `data.friends`, so it has to
 * change before a redraw.
 */
#include "screens/friends/all_friends_controller.h"

#include <algorithm>

#include "screens/friends/friend_lists.h"
#include "screens/friends/my_account_service.h"
#include "screens/friends/my_friend.h"
#include "screens/play/match_guard.h"
#include "service/log_text.h"
#include "service/match_player.h"

namespace Solitaire::GUI::MyAccount {

void AllFriendsController::OnCreate() {
    ApiCall::OnCreate();
    // The first instance keeps the place; a later one does not replace it while it is set.
    if (!Instance) Instance = this;
    load.emptyNotes = {textForNoData};
    load.Watch(*this, Bind(this, &AllFriendsController::SendRequest), true);
}

void AllFriendsController::OnDisabled() {
    // The service may not be there when this list is disabled, hence the test.
    if (MyAccountService::Instance) MyAccountService::Instance->isChallengingFriend = false;
}

void AllFriendsController::SendRequest() {
    if (!VqConnect().IsRegisteredAccount()) return;
    // Makes the next display hand 0 to `ScrollPast` instead of the count from the former list.
    PrevCount = 0;
    Loading = true;
    load.Start(VqConnect().GetAllFriendsData(MyAccountService::Instance->allFriendsUrl));
}

void AllFriendsController::SetData(const ServiceReply& reply) {
    auto friends = reply.Read<AllFriends>();
    // A reply that cannot be read leaves the former list and its rows in place.
    if (!friends) return;
    data = std::move(*friends);
    DisplayData();
}

void AllFriendsController::DisplayData() {
    ShowFriendRows(*allFriendsContainer, data.friends, *textForNoData);
    if (data.friends.empty()) return;
    // `std::exchange` stores the new count and passes on the old one: with `PrevCount` at 0 and 12
    // rows, `ScrollPast` gets 0 and `PrevCount` becomes 12.
    allFriendsContainer->ScrollPast(std::exchange(PrevCount, allFriendsContainer->Count()));
}

void AllFriendsController::Forget() {
    data = {};
    allFriendsContainer->Clear();
}

// Gives the zero-based index of the first match, or nothing for an unknown id. The index holds
// only until `data.friends` changes.
std::optional<std::size_t> AllFriendsController::PositionOf(const std::string& friendId) const {
    const auto found = std::ranges::find(data.friends, friendId, &FriendData::friend_id);
    if (found == data.friends.end()) return std::nullopt;
    return found - data.friends.begin();
}

void AllFriendsController::Remove(const std::string& friendId) {
    // Edits the loaded list without a new request. An id that is not in it removes nothing.
    std::erase_if(data.friends, [&](const FriendData& each) { return each.friend_id == friendId; });
    ShowFriendRows(*allFriendsContainer, data.friends, *textForNoData);
    allFriendsContainer->Object().MarkShown();
}

void AllFriendsController::RefreshIndexes() {
    for (MyFriend* row : allFriendsContainer->Object().GetAllInChildren<MyFriend>()) row->SetIndex();
}

void AllFriendsController::ChallengeFriend(const DataHandlers::ChallengeFriend& newChallenge) {
    MatchGuard::Get().AfterGates(Bind(this, &AllFriendsController::SendChallenge, newChallenge));
}

void AllFriendsController::SendChallenge(const DataHandlers::ChallengeFriend& newChallenge) {
    GameScripts::MatchPlayer& player = *GameScripts::MatchPlayer::Instance();
    // The match state is written before the post, so that it already describes this challenge when
    // the reply comes.
    player._currentChallenge = newChallenge;
    player.currentMode = GameScripts::GameMode::ChallengeFriendPaid;
    Log::Info("{} {} {}", GameScripts::ForLog(newChallenge.friend_id), newChallenge.game_type, newChallenge.name);

    MyAccountService& hub = *MyAccountService::Instance;
    hub.currentGameType = newChallenge.game_type;
    hub.AwaitPaidGame(VqConnect().PostChallengeFriendData(hub.challengeFriendUrl, WriteJson(newChallenge)));
    Loading = true;
}

void AllFriendsController::SetPostChallengeData(const ServiceReply& reply) {
    Log::Info("{}", reply.BodyForLog());
    if (reply.IsSuccess()) MyAccountService::Instance->StartPaidGameOf(reply);
    // Cleared after a failure as well, or the loading state would outlast the call.
    Loading = false;
}

}  // namespace Solitaire::GUI::MyAccount
