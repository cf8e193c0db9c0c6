/*
 * Holds what the friend list controllers share: filling a row list from entries and spotting names
 * that are only white space.
 */
#include "screens/friends/friend_lists.h"

#include "screens/friends/my_friend.h"

namespace Solitaire::GUI::MyAccount {

void ShowFriendRows(RowList& list, const std::vector<FriendData>& entries, SceneObject& noData) {
    noData.SetActive(entries.empty());
    list.Show<MyFriend>(entries.size(), Bind(list, [&entries](MyFriend& row, int index) {
                            row.SetData(entries[index].id, index + 1, entries[index].name, entries[index].friend_id);
                        }));
}

bool IsBlank(std::string_view name) {
    // An empty name has no such character either, so it counts as blank.
    return name.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

}  // namespace Solitaire::GUI::MyAccount
