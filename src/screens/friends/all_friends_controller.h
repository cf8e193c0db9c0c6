#pragma once

#include <optional>
#include <string>

#include "screens/shell/api_call.h"
#include "screens/shell/list_load.h"
#include "screens/shell/row_list.h"
#include "service/records/challenges.h"
#include "service/records/friends.h"

namespace Solitaire::GUI::MyAccount {

/// The friends list, which loads whenever it is enabled, and the place from which every challenge is posted.
class AllFriendsController : public ApiCall {
public:
    static inline Ref<AllFriendsController> Instance;

    void OnCreate() override;
    void OnEnabled() override { SendRequest(); }
    void OnDisabled() override;

    void GetFirstData() { SendRequest(); }
    void SendRequest() override;
    void OnGetDataComplete(const ServiceReply& /*reply*/) override {}
    void SetData(const ServiceReply& reply);
    void DisplayData() override;
    void Forget();

    /// In `data.friends`.
    std::optional<std::size_t> PositionOf(const std::string& friendId) const;
    void Remove(const std::string& friendId);
    void RefreshIndexes();

    void ChallengeFriend(const DataHandlers::ChallengeFriend& newChallenge);
    void SetPostChallengeData(const ServiceReply& reply);

    /// Of `MyFriendsData` rows.
    Ref<RowList> allFriendsContainer;
    Ref<SceneObject> textForNoData;
    AllFriends data;
    ListLoad load;

private:
    void SendChallenge(const DataHandlers::ChallengeFriend& newChallenge);
};

}  // namespace Solitaire::GUI::MyAccount
