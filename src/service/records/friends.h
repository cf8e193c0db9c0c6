#pragma once

#include <string>

#include "engine/json.h"
#include "service/kestrune.h"

namespace Kestrune::Model::SerializedData {

struct FriendRequestsSentData {
    std::string id, friend_id, name;
    JSON_FIELDS(id, friend_id, name)
};

struct SentRequests {
    Rows<FriendRequestsSentData> friends;
    JSON_FIELDS(friends)
};

/// `id` names the friendship, `friendid` the friend.
struct RemoveFriendData {
    int id = 0;
    std::string friendid;
    JSON_FIELDS(id, friendid)
};

}  // namespace Kestrune::Model::SerializedData

namespace Solitaire::GUI::MyAccount {

/// A friend, or a received request.
struct FriendData {
    int id = 0;
    std::string friend_id, name;
    JSON_FIELDS(id, friend_id, name)
};

struct AllFriends {
    Rows<FriendData> friends;
    JSON_FIELDS(friends)
};

struct AddFriendData {
    std::string username;
    JSON_FIELDS(username)
};

namespace DataHandlers {

/// The answer to a received request. The service wants the texts "true" and "false" here, not booleans.
struct FriendRequest {
    int id = 0;
    std::string friendid, confirmed, denied;
    JSON_FIELDS(id, friendid, confirmed, denied)
};

}  // namespace DataHandlers
}  // namespace Solitaire::GUI::MyAccount
