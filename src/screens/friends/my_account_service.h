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
    using RemoveFriendData = Kestrune::Model::SerializedData::RemoveFriendData;

    static inline Ref<MyAccountService> Instance;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEveryFrame() override;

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

    /// Keeps the lobby from paying again until the post or the accept of a challenge is over, and reports its failure.
    /// `inDoubt` runs after one that reached the service and brought back no match, as the entry may have been taken.
    void AwaitPaidGame(const GameScripts::ServiceCall& call, Action inDoubt = {});
    /// Starts the match in the reply to either, if it brings one.
    void StartPaidGameOf(const ServiceReply& reply);
    void StartPaidGame(const std::string& gameType, const Kestrune::Model::SerializedData::VqFindGame& record);

    void SetAllFriendsData(const ServiceReply& reply);
    void SetPostChallengeData(const ServiceReply& reply);

    /// In both exchanges `row` waits, greyed, for the reply, which takes away the entry that its own request named.
    void AcceptOrDenyRequest(const DataHandlers::FriendRequest& postData, SceneObject& row);
    void SetManageFriendResponse(const ServiceReply& reply);
    void ShowRemoveFriendPopUp(const std::string& friendId);
    void SendRemoveFriendRequest();
    void RemoveFriend(const RemoveFriendData& postData, SceneObject& row);
    void SetFriendRemoved(const ServiceReply& reply);

    Event<const std::string&> OnRemoveFriendConfirmed;

    Ref<PlayForMoney::PlayForMoneyController> playForMoney;
    Ref<AllFriendsController> allFriendsController;
    Ref<AddFriendController> addFriendController;
    Ref<FriendRequestsController> friendRequestsController;
    std::vector<GameData> gameTypes;
    Ref<GuiSlide> removeFriendPopup;
    /// In that pop-up.
    Ref<Text> friendToRemoveText;
    /// Shown while a friend is being picked, with the entry that the tap will pay.
    Ref<SceneObject> pickingPrompt;
    Ref<Text> pickingEntryText;
    std::string allFriendsUrl, getFriendRequestsUrl, challengeFriendUrl, manageRequestUrl;
    std::string challengeRequestsUrl, challengeAcceptUrl, challengeRejectUrl, removeFriendUrl;

    /// The tier of the last challenge posted or accepted.
    std::string currentGameType;
    ChallengeFriend CurrentChallenge;
    /// The tier has been chosen, and the next friend tapped is challenged at once.
    bool isChallengingFriend = false;

private:
    void SetTier(const std::string& gameType);
    void ReportNoMatch(GameScripts::CallFailure failure, const Action& inDoubt);
    Routine DeleteFriendRequest(Action removeEntry);
    Routine DeleteFriend(std::string friendId);

    Ref<GuiSlide> _guiSlide;
    std::string _friendIDToRemove;
};

}  // namespace Solitaire::GUI::MyAccount
