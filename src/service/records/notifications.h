#pragma once

#include <string>
#include <vector>

#include "service/records/friends.h"
#include "service/records/history.h"

namespace Kestrune::Model::SerializedData {

/// A finished game is reported in the shape that it has in the history.
using GamesData = Solitaire::GUI::VqGameResult;

struct ChallengesNotificationsData {
    std::string id, friend_id;
    JSON_FIELDS(id, friend_id)
};

struct GameNotificationsData {
    Rows<ChallengesNotificationsData> challanges;
    Rows<GamesData> game;
    Rows<FriendRequestsSentData> friendsRequests;
    JSON_FIELDS(challanges, game, friendsRequests)
};

struct ShownNotification {
    std::string gameId;
    JSON_FIELDS(gameId)
};

struct ShownAllNotification {
    std::vector<std::string> gameId;
    JSON_FIELDS(gameId)
};

}  // namespace Kestrune::Model::SerializedData
