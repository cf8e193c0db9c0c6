#pragma once

#include "engine/ui/button.h"
#include "screens/friends/my_friend.h"

namespace Solitaire::GUI::MyAccount {

/// A friend, to be challenged, compared with or removed.
class MyFriendsData : public MyFriend {
public:
    void OnCreate() override;
    void OnFirstFrame() override;
    void DisplayData() override;
    void SetIndex() override;

    /// The challenge button.
    void OnButtonClick();
    void OnButtonClickFriendJostra();
    void OnButtonClickFriendRemove();

    Ref<Text> indexField, nameField;
    Ref<Button> buttonChallengeFriend, buttonFriendJostra, buttonRemoveFriend;

private:
    void OnRemovalConfirmed(const std::string& friendID);
};

namespace DataHandlers {

/// A received friend request.
class FriendRequestData : public MyFriend {
public:
    void OnFirstFrame() override;
    void DisplayData() override;

    void AcceptFriendRequest() { Answer(true); }
    void DeclineFriendRequest() { Answer(false); }

    Ref<Text> indexField, nameField;
    Ref<Button> buttonAccept, buttonReject;

private:
    void Answer(bool accepted);
};

/// A friend request that the player has sent.
class SentRequestsData : public MyFriend {
public:
    void DisplayData() override;

    Ref<Text> indexField, friendNameField;
};

}  // namespace DataHandlers
}  // namespace Solitaire::GUI::MyAccount
