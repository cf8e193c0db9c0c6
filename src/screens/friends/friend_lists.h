#pragma once

#include <string_view>
#include <vector>

#include "screens/shell/row_list.h"
#include "service/records/friends.h"

/// What the lists of friends, requests and challenges have in common.
namespace Solitaire::GUI::MyAccount {

/// One numbered `MyFriend` row for each entry, or else `noData`. Call it again whenever `entries` changes.
void ShowFriendRows(RowList& list, const std::vector<FriendData>& entries, SceneObject& noData);

bool IsBlank(std::string_view name);

}  // namespace Solitaire::GUI::MyAccount
