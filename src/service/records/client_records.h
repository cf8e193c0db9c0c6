#pragma once

#include <string>

#include "service/records/history.h"
#include "service/records/tournament.h"

namespace Solitaire::GameScripts {

/// The records that the client reads and writes itself. It inherits them, so they are spelled
/// `VelquinConnect::InviteLinkData`.
struct ClientRecords {
    struct AuthData {
        std::string token, refreshToken;
        JSON_FIELDS(token, refreshToken)
    };

    struct PlayerUserData {
        std::string username;
        JSON_FIELDS(username)
    };

    struct PlayerData {
        PlayerUserData user;
        JSON_FIELDS(user)
    };

    struct InviteLinkData {
        std::string userlink;
        bool play_friends_only = false;
        JSON_FIELDS(userlink, play_friends_only)
    };

    struct VqGame {
        std::string gameID, gameName, opponentName, playID;
        JSON_FIELDS(gameID, gameName, opponentName, playID)
    };

    struct VqGameScore {
        std::string gameID;
        int score = 0;
        JSON_FIELDS(gameID, score)
    };

    struct VqGameBase {
        std::string gameID;
        JSON_FIELDS(gameID)
    };

    using VQHistoryPageData = GUI::VqHistoryPageData;

    struct VqLeaderboardPage {
        std::string tournamentId;
        JSON_FIELDS(tournamentId)
    };

    struct VqLeaderboardPageData {
        Rows<VqLeaderBoardResult> player;
        JSON_FIELDS(player)
    };

    struct VqTournamentGame {
        std::string tournamentId, gameName, playId;
        JSON_FIELDS(tournamentId, gameName, playId)
    };

    struct VqBeatTheScoreGame {
        std::string tournament_id, game_id, play_id;
        JSON_FIELDS(tournament_id, game_id, play_id)
    };
};

}  // namespace Solitaire::GameScripts
