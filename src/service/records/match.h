#pragma once

#include <string>
#include <string_view>

#include "engine/json.h"
#include "service/kestrune.h"

namespace Kestrune::Model::SerializedData {

/// What the service sends in place of a game's or a tournament's id when it has no match to give.
inline constexpr std::string_view kNoCoins = "nocoins";
inline constexpr std::string_view kNoGames = "nogames";
inline constexpr std::string_view kNoTournament = "notournament";

constexpr bool IsSentinel(std::string_view id) {
    return id == kNoCoins || id == kNoGames || id == kNoTournament;
}

/// The reply to a match search, a challenge and an accepted challenge. `opponent_name` may hold several names joined
/// by ',', and `play_id` is the deal string.
struct VqFindGame {
    std::string game_id, game_name, opponent_name, play_id;
    JSON_FIELDS(game_id, game_name, opponent_name, play_id)
};

struct VqFindTournament {
    std::string tournament_id, game_name, play_id;
    JSON_FIELDS(tournament_id, game_name, play_id)
};

struct FindGame {};

/// `score` is the running total, and `gameTime` the seconds left.
struct ScoreData {
    std::string gameId;
    int score = 0;
    std::string move;
    int gameTime = 0;
    JSON_FIELDS(gameId, score, move, gameTime)
};

struct TournamentScoreData {
    std::string tournament_id, game_id;
    int score = 0;
    std::string move;
    int game_time = 0;
    JSON_FIELDS(tournament_id, game_id, score, move, game_time)
};

struct ResultData {
    std::string gameId;
    int stars = 0;
    JSON_FIELDS(gameId, stars)
};

struct TournamentResultData {
    std::string game_id;
    int stars = 0;
    JSON_FIELDS(game_id, stars)
};

struct ResultResponseData {
    std::string player_name;
    int player_score = 0;
    std::string opponent_name;
    int opponent_score = 0;
    /// Not zero until the opponent has finished.
    int opponent_playing = 0;
    JSON_FIELDS(player_name, player_score, opponent_name, opponent_score, opponent_playing)
};

struct TournamentResultResponseData {
    std::string player_name;
    int player_score = 0;
    JSON_FIELDS(player_name, player_score)
};

}  // namespace Kestrune::Model::SerializedData
