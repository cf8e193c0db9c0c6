#include <algorithm>
#include <ranges>

#include <nlohmann/json.hpp>

#include "local_service/accounts.h"
#include "local_service/api.h"
#include "local_service/competitions.h"
#include "local_service/crypto.h"
#include "local_service/matches.h"

namespace Solitaire::LocalService {
namespace {

constexpr int kStarsPerMatch = 3;
constexpr int kHighestScore = 100'000;

/// A tournament's id stands for the player's game of the moment in it: the newest found, finished or not, so that a
/// post that comes after its result is refused as late rather than put on another game.
Match* GameOfTheMoment(const Call& call, const std::string& tournament) {
    for (Match& match : call.world.matches | std::views::reverse) {
        if (match.mode == Mode::Tournament && match.type == tournament && match.Involves(call.player.id)) {
            return &match;
        }
    }
    return nullptr;
}

/// The match that a score or result post is about, named by its own id or by its tournament's. Beat the score has
/// paths and keys of its own, and "gameID" is the older spelling of the usual key.
Match& PostedMatch(const Call& call, bool beatTheScore) {
    const char* key = beatTheScore ? "game_id" : call.body.contains("gameID") ? "gameID" : "gameId";
    const std::string id = call.Text(key);
    Match* const current = GameOfTheMoment(call, id);
    Match& match = current ? *current : MatchOf(call.world, call.player, id);
    if (beatTheScore != (match.mode == Mode::BeatTheScore)) throw Refusal(400, "That game is of another kind.");
    if (!match.SeatOf(call.player.id).started) throw Refusal(409, "That game has not begun.");
    return match;
}

Json Outcome(const Call& call, const Match& match) {
    const Seat& opponent = match.Opponent(call.player.id);
    const bool decided = match.status == Status::Finished;
    return {{"player_name", call.player.name},
            {"player_score", match.SeatOf(call.player.id).score},
            {"opponent_name", call.world.NameOf(opponent.account)},
            {"opponent_score", decided ? opponent.score : 0},
            {"opponent_playing", decided ? 0 : 1}};
}

Json Row(const Call& call, const Match& match) {
    const std::string& opponent = match.Opponent(call.player.id).account;
    Json row = Outcome(call, match);
    row["game_id"] = match.id;
    row["game_date"] = DateOf(match);
    row["game_hash"] = Digest(match.deal);
    row["game_type"] = match.type;
    row["friend_id"] = opponent;
    row["is_friend"] = AreFriends(call.world, call.player.id, opponent);
    return row;
}

template <bool kOfBeatTheScore>
Json PostScore(const Call& call) {
    Seat& seat = PostedMatch(call, kOfBeatTheScore).SeatOf(call.player.id);
    const int score = call.Number("score");
    if (score < 0 || score > kHighestScore) throw Refusal(400, "That is not a possible score.");
    if (seat.finished) throw Refusal(409, "That game is over.");
    seat.score = score;
    return Json::object();
}

template <bool kOfBeatTheScore>
Json PostResult(const Call& call) {
    Match& match = PostedMatch(call, kOfBeatTheScore);
    Seat& seat = match.SeatOf(call.player.id);
    if (!seat.finished) {
        // The stars posted are the account's with the match's added.
        int& stars = call.player.stars;
        stars = std::clamp(call.body.value("stars", 0), stars, stars + kStarsPerMatch);
        Finish(call.world, match, seat);
    }
    if (match.status == Status::Finished) seat.sawResult = true;
    return Outcome(call, match);
}

/// A seat is listed from the moment it is paid for, so that a match whose deal never reached the player shows as
/// waiting until it is settled.
Json History(const Call& call) {
    std::int64_t toSkip = std::int64_t{call.Number("start_record")} * kHistoryPageSize;
    Json rows = Json::array();
    for (const Match& match : call.world.matches | std::views::reverse) {
        if (!match.Involves(call.player.id) || !match.SeatOf(call.player.id).started) continue;
        if (match.status == Status::Denied || match.status == Status::Expired || toSkip-- > 0) continue;
        rows.push_back(Row(call, match));
        if (rows.size() == kHistoryPageSize) break;
    }
    return {{"game", rows}};
}

Json Notifications(const Call& call) {
    const std::string& me = call.player.id;
    Json challenges = Json::array(), results = Json::array(), requests = Json::array();
    for (const Match& match : call.world.matches | std::views::reverse) {
        if (!match.Involves(me)) continue;
        if (match.status == Status::Waiting && !match.AskedBy(me)) {
            challenges.push_back({{"id", match.id}, {"friend_id", match.Opponent(me).account}});
        }
        if (match.status == Status::Finished && !match.SeatOf(me).sawResult) results.push_back(Row(call, match));
    }
    for (const Friendship& request : call.world.friendships) {
        if (request.confirmed || request.to != me) continue;
        requests.push_back({{"id", std::to_string(request.id)},
                            {"friend_id", request.from},
                            {"name", call.world.NameOf(request.from)}});
    }
    return {{"challanges", challenges}, {"game", results}, {"friendsRequests", requests}};
}

void MarkSeen(const Call& call, const std::string& id) {
    MatchOf(call.world, call.player, id).SeatOf(call.player.id).sawResult = true;
}

Json Shown(const Call& call) {
    MarkSeen(call, call.Text("gameId"));
    return Json::object();
}

Json ShownAll(const Call& call) {
    for (const auto& id : call.body.at("gameId").get<std::vector<std::string>>()) MarkSeen(call, id);
    return Json::object();
}

using enum Access;
using enum Effect;

// A running score comes with every move and the next replaces it, so it reaches the disk with whatever is saved next.
constexpr Route kRoutes[] = {
    {"POST", "game/score", Anyone, Unsaved, PostScore<false>},
    {"POST", "game/result", Anyone, Saved, PostResult<false>},
    {"POST", "vqtournament/game/score", Members, Unsaved, PostScore<true>},
    {"POST", "vqtournament/game/result", Members, Saved, PostResult<true>},
    {"POST", "game/history", Anyone, Unsaved, History},
    {"GET", "game/notifications", Anyone, Unsaved, Notifications},
    {"POST", "game/shown", Anyone, Saved, Shown},
    {"POST", "game/shownall", Anyone, Saved, ShownAll},
};

}  // namespace

std::span<const Route> ResultRoutes() {
    return kRoutes;
}

std::string DateOf(const Match& match) {
    return LocalTime(match.created, "%Y-%m-%d %H:%M");
}

}  // namespace Solitaire::LocalService
