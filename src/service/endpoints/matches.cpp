/*
 * Finds games, posts their scores and results, and fetches history and leaderboards. The handlers
 * for a found game store its id in `_matchId`, which `DBSetScore` and `FinishGameDB` read later,
 * so a game must be found before either can send. All kinds of game share that one field, and the
 * last one found wins. The two posts carry the match flags that take them through the
 * `MatchOutbox`.
 */
#include "service/endpoint.h"
#include "service/log_text.h"
#include "service/match_player.h"
#include "service/velquin_connect.h"

namespace Solitaire::GameScripts {

ServiceCall VelquinConnect::GetFreeOrPaidGame(const std::string& url) {
    return Send({.path = url, .receiver = routes.freeOrPaidGame});
}

ServiceCall VelquinConnect::GetTournamentData(const std::string& url) {
    return Send({.path = url, .receiver = routes.tournamentState});
}

// `beatTheScoreState` hears only of success; any refusal calls `noBeatTheScore` in its place.
ServiceCall VelquinConnect::GetBeatTheScoreData(const std::string& url) {
    return Send({.path = url,
                 .receiver = routes.beatTheScoreState,
                 .onRefusal = Bind(this, [this](const ServiceReply&) { routes.noBeatTheScore(); })});
}

ServiceCall VelquinConnect::GetNewTournamentGame() {
    // Built before the check because both ways out need it. Each moves it away, so it must not be
    // used afterwards.
    Endpoint endpoint{.path = "vqtournament/game/find",
                      .logs = Logs::Url,
                      .variant = kHomeOnGiveUp,
                      .receiver = Bind(this, &VelquinConnect::OnGetNewTournamentGameRequestFinished)};
    // Every game of the week has the tournament's id, so a post of the last one would land on the next.
    if (IsSendingTournamentGame()) {
        Log::Info("The last tournament game is still being sent");
        return NotSent(std::move(endpoint));
    }
    return Send(std::move(endpoint));
}

void VelquinConnect::OnGetNewTournamentGameRequestFinished(const ServiceReply& reply) {
    const auto game = reply.Read<VqTournamentGame>();
    if (!game) return;
    // Rejected before anything is stored, so the earlier `_matchId` stays. An empty id would make
    // the score and result calls return without sending.
    if (game->tournamentId.empty()) return reply.Reject("no tournament id");
    Log::Info("{}", ForLog(game->tournamentId));
    _matchId = game->tournamentId;
    // The id is kept even when there is no player to receive the game's data.
    if (MatchPlayer* player = MPlayer()) player->SetTournamentMatchData(_matchId, game->gameName, game->playId);
}

ServiceCall VelquinConnect::GetNewBeatTheScoreGame() {
    return Send({.path = "vqtournament/beatthescore/game/find",
                 .logs = Logs::Url,
                 .variant = kHomeOnGiveUp,
                 .receiver = Bind(this, &VelquinConnect::OnGetNewBeatTheScoreGameRequestFinished)});
}

void VelquinConnect::OnGetNewBeatTheScoreGameRequestFinished(const ServiceReply& reply) {
    const auto game = reply.Read<VqBeatTheScoreGame>();
    if (!game) return;
    if (game->game_id.empty()) return reply.Reject("no game id");
    routes.beatTheScoreGame(*game);
    Log::Info("{}", ForLog(game->play_id));
    // The match is known by the game's id here, while a tournament game uses the tournament's id;
    // the tournament is kept apart in `_tournamentId`.
    _matchId = game->game_id;
    _tournamentId = game->tournament_id;
}

// The page number goes in a JSON body, hence a POST for what is only a read.
ServiceCall VelquinConnect::GetGameHistory(int page) {
    return Send({.method = HttpMethod::Post,
                 .path = "game/history",
                 .contentType = ContentType::Json,
                 .body = WriteJson(GUI::VqHistoryPage{page}),
                 .logs = Logs::BodyThenUrl,
                 .variant = kHomeOnGiveUp,
                 .receiver = Bind(this, &VelquinConnect::OnGetGameHistory)});
}

void VelquinConnect::OnGetGameHistory(const ServiceReply& reply) {
    // The route gets a reference into `page`, which dies when this handler returns, so a receiver
    // must copy what it wants to keep.
    if (const auto page = reply.Read<VQHistoryPageData>()) routes.historyPage(page->game);
}

ServiceCall VelquinConnect::GETLeaderBoardHistory(const std::string& tournamentID) {
    return Send({.method = HttpMethod::Post,
                 .path = "vqtournament/game/leaderboard",
                 .contentType = ContentType::Json,
                 .body = WriteJson(VqLeaderboardPage{tournamentID}),
                 .logs = Logs::BodyThenUrl,
                 .variant = kHomeOnGiveUp,
                 .receiver = Bind(this, &VelquinConnect::OnGetLeaderboardHistory)});
}

void VelquinConnect::OnGetLeaderboardHistory(const ServiceReply& reply) {
    // As with the history, the list lives only as long as this call.
    if (const auto board = reply.Read<VqLeaderboardPageData>()) routes.leaderboard(board->player);
}

// Unlike the two tournament searches, this one outlives its scene: the id is stored even if the
// player has moved to another scene before the reply comes.
ServiceCall VelquinConnect::GetNewGame() {
    return Send({.path = "game/find",
                 .logs = Logs::Url,
                 .variant = kHomeOnGiveUp | kOutlivesScene,
                 .receiver = Bind(this, &VelquinConnect::OnGetNewGameRequestFinished)});
}

void VelquinConnect::OnGetNewGameRequestFinished(const ServiceReply& reply) {
    const auto game = reply.Read<VqGame>();
    if (!game) return;
    Log::Info("{}", ForLog(game->gameID));
    _matchId = game->gameID;
}

ServiceCall VelquinConnect::DBSetScore() {
    // No game has been found yet, so the caller gets an empty call and nothing is sent.
    if (_matchId.empty()) return {};
    return Send({.method = HttpMethod::Post,
                 .path = "game/score",
                 .contentType = ContentType::Json,
                 .body = WriteJson(VqGameScore{_matchId, 0}),
                 .logs = Logs::Body,
                 .variant = kMatchScore | kOutlivesScene,
                 .receiver = Bind(this, [](const ServiceReply&) { Log::Info("score set: "); })});
}

// Call it after `DBSetScore`: the body holds only the match id, so the result stands on the score
// that was posted before it. Sending does not clear `_matchId`, so a second call posts for the
// same match again.
ServiceCall VelquinConnect::FinishGameDB() {
    if (_matchId.empty()) return {};
    return Send({.method = HttpMethod::Post,
                 .path = "game/result",
                 .contentType = ContentType::Json,
                 .body = WriteJson(VqGameBase{_matchId}),
                 .variant = kMatchResult | kOutlivesScene,
                 .receiver = Bind(this, &VelquinConnect::OnGameResultRequestFinished)});
}

void VelquinConnect::OnGameResultRequestFinished(const ServiceReply& reply) {
    const auto result = reply.Read<GUI::VqGameResult>();
    MatchPlayer* player = MPlayer();
    // Without a player neither the result nor the coins have anywhere to go, so the refresh below
    // is skipped too.
    if (!result || !player) return;
    player->SetGameData(result->player_score, result->opponent_name, result->opponent_score, result->opponent_playing);
    // The coins held by the player date from before the result, so they are fetched again.
    GetCoins();
}

}  // namespace Solitaire::GameScripts
