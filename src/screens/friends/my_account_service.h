#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screens/play/game_data.h"
#include "screens/shell/api_call.h"
#include "screens/shell/gui_slide.h"
#include "service/records/challenges.h"
#include "service/records/friends.h"
#include "service/records/match.h"
#include "toolkit/tabs.h"

namespace Solitaire::GUI::PlayForMoney {
class PlayForMoneyController;
}

namespace Solitaire::GUI::MyAccount {

class AddFriendController;
class AllFriendsController;
class FriendRequestsController;

/// The hub of the friends slide, on that slide's root: its tabs (the friends, then the requests), the challenge being
/// put together, and the hand-overs from the table. It must start after the navigator and the tier chooser.
class MyAccountService : public GameUtils::TabsService {
public:
    using ChallengeFriend = DataHandlers::ChallengeFriend;

    static inline Ref<MyAccountService> Instance;

    void OnCreate() override;
    void OnFirstFrame() override;

    /// Loads the received requests.
    void GetFirstData();
    void ShowSlide();
    void ResetTab() { ChangeTab(Tab::Tab2); }
    void ResetCurrentChallenge() { CurrentChallenge = {}; }

    /// Null for a game type that has no tier.
    const GameData* GetGameAmountData(std::string_view dataGameType) const;

    /// Opens the tier chooser for a friend already played, as a pop-up when `fromNotifications`.
    void SetRematch(const ChallengeFriend& newChallenge, bool fromNotifications);
    /// Opens the add-friend panel with the last opponent's name.
    void SetAddFriend();

    /// A challenge that begins with the friend: the first opens the tier chooser, which answers with the second.
    void SendChallengeRequest(const ChallengeFriend& newChallenge);
    void SetChallengeData(const std::string& gameType);
    /// A challenge that begins with the tier: the first has the player pick a friend, whose row calls the second.
    void FindPlayerToSendChallenge(const std::string& gameType);
    void SendChallengeRequestToApi(const std::string& friendID);
    void StartPaidGame(const std::string& gameType, const Kestrune::Model::SerializedData::VqFindGame& record);

    void SetAllFriendsData(const ServiceReply& reply);
    void SetPostChallengeData(const ServiceReply& reply);

    Ref<PlayForMoney::PlayForMoneyController> playForMoney;
    Ref<AllFriendsController> allFriendsController;
    Ref<AddFriendController> addFriendController;
    Ref<FriendRequestsController> friendRequestsController;
    std::vector<GameData> gameTypes;
    ChallengeFriend CurrentChallenge;
};

}  // namespace Solitaire::GUI::MyAccount
