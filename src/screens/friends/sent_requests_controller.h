#pragma once

#include <string>
#include <vector>

#include "screens/shell/api_call.h"
#include "screens/shell/list_load.h"
#include "screens/shell/row_list.h"
#include "service/records/friends.h"

namespace Solitaire::GUI::MyAccount {

/// The friend requests that the player has sent, loaded whenever this is enabled.
class SentRequestsController : public MonoSingletonGeneric<SentRequestsController> {
public:
    void OnCreate() override;
    void OnEnabled() override { SendRequest(); }

    void SendRequest();
    void SetData(const ServiceReply& reply);
    void DisplayData();
    void Forget();

    std::string _url = "friends/sendrequests";
    /// Of `SentRequestsData` rows.
    Ref<RowList> container;
    Ref<SceneObject> noDataText;
    Kestrune::Model::SerializedData::SentRequests data;
    ListLoad load;

private:
    /// The entries of `data` that have a name.
    std::vector<FriendData> _shown;
};

}  // namespace Solitaire::GUI::MyAccount
