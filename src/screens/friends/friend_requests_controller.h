#pragma once

#include <string>

#include "engine/ui/text.h"
#include "screens/shell/api_call.h"
#include "screens/shell/list_load.h"
#include "screens/shell/row_list.h"
#include "service/records/friends.h"

namespace Solitaire::GUI::MyAccount {

/// The friend requests that wait for the player's answer, and the badge that counts them.
class FriendRequestsController : public Component {
public:
    static inline Ref<FriendRequestsController> Instance;

    void OnCreate() override;

    void GetFirstData() { SendRequest(); }
    void SendRequest();
    void SetData(const ServiceReply& reply);
    void Forget();

    /// Takes away a request that has been answered.
    void Remove(const std::string& friendId);
    void UpdateInputCountField();

    /// Of `FriendRequestData` rows.
    Ref<RowList> container;
    Ref<SceneObject> textNoData;
    Ref<Text> friendRequestCountInputField;
    Ref<SceneObject> friendRequestCountGameObj;
    AllFriends data;
    ListLoad load;
};

}  // namespace Solitaire::GUI::MyAccount
