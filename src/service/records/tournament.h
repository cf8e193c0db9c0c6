#pragma once

#include <string>

#include "engine/json.h"

namespace Solitaire::GameScripts {

/// The player's week. `tournamentID` is "notstarted" before the first game.
struct VqTournamentState {
    std::string tournamentID;
    int gamesPlayed = 0, score = 0;
    JSON_FIELDS(tournamentID, gamesPlayed, score)
};

struct VqLeaderBoardResult {
    std::string tournament_id, player_name;
    int game_played = 0, score = 0;
    JSON_FIELDS(tournament_id, player_name, game_played, score)
};

}  // namespace Solitaire::GameScripts

namespace Solitaire::GUI::BeatTheScore {

/// `player_name` and `player_score` are the ones to beat; `score` is the player's own. Money is in cents.
struct BeatTheScoreData {
    std::string tournament_id, player_name, game_name;
    int score = 0, player_score = 0;
    /// As in 12_18_2026.
    std::string tournament_date;
    int entry_fee = 0, total_prize = 0;
    JSON_FIELDS(tournament_id, player_name, game_name, score, player_score, tournament_date, entry_fee, total_prize)
};

}  // namespace Solitaire::GUI::BeatTheScore
