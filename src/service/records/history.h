#pragma once

#include <string>

#include "engine/json.h"

namespace Solitaire::GUI {

/// One finished game.
struct VqGameResult {
    std::string player_name;
    int player_score = 0;
    std::string opponent_name;
    int opponent_score = 0;
    /// 1 until the opponent has finished.
    int opponent_playing = 0;
    std::string game_id, game_date, game_hash, game_type, friend_id;
    bool is_friend = false;
    JSON_FIELDS(player_name, player_score, opponent_name, opponent_score, opponent_playing, game_id, game_date,
                game_hash, game_type, friend_id, is_friend)
};

struct VqHistoryPage {
    /// Counts pages from 0, not records.
    int start_record = 0;
    JSON_FIELDS(start_record)
};

struct VqHistoryPageData {
    Rows<VqGameResult> game;
    JSON_FIELDS(game)
};

}  // namespace Solitaire::GUI
