#pragma once

#include <string>

#include "engine/json.h"
#include "service/kestrune.h"

// Throughout, `name` is the game's name, `username` and `score` are the friend's, and `type` is "send" or "received".
// `status` is "waiting", "confirmed", "denied", "expired", "finished" or empty.

namespace Solitaire::GUI::MyAccount {

/// A row of the challenge list, and the body that accepts it.
struct Challenges {
    std::string id, friend_id, name, game_type, username;
    int score = 0, myscore = 0;
    std::string status, type;
    JSON_FIELDS(id, friend_id, name, game_type, username, score, myscore, status, type)
};

struct AllChallenges {
    Rows<Challenges> challanges;
    JSON_FIELDS(challanges)
};

struct MyChallengesData {
    std::string name;
    JSON_FIELDS(name)
};

struct JostraControllerData {
    std::string friend_id;
    JSON_FIELDS(friend_id)
};

namespace DataHandlers {

struct ChallengeFriend {
    std::string friend_id, name, game_type;
    JSON_FIELDS(friend_id, name, game_type)
};

struct ChallengeRejectData {
    std::string id, friend_id, name, game_type, status;
    JSON_FIELDS(id, friend_id, name, game_type, status)
};

}  // namespace DataHandlers
}  // namespace Solitaire::GUI::MyAccount

namespace Kestrune::Model::SerializedData {

struct FriendChallenges {
    std::string id, name, game_type, username;
    int score = 0, myscore = 0;
    std::string status, type, game_date;
    JSON_FIELDS(id, name, game_type, username, score, myscore, status, type, game_date)
};

/// The player's record against one friend.
struct FriendJostraData {
    std::string opponent_name;
    int nr_games = 0, nr_wins = 0, nr_draws = 0, nr_lose = 0;
    int my_send = 0, my_accepted = 0, my_denied = 0, my_expired = 0;
    int friend_send = 0, friend_accepted = 0, friend_denied = 0, friend_expired = 0;
    std::string player_name, opponent_id;
    Rows<FriendChallenges> challanges;
    JSON_FIELDS(opponent_name, nr_games, nr_wins, nr_draws, nr_lose, my_send, my_accepted, my_denied, my_expired,
                friend_send, friend_accepted, friend_denied, friend_expired, player_name, opponent_id, challanges)
};

}  // namespace Kestrune::Model::SerializedData
