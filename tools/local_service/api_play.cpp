/*
 * Finds games for a player: a free or paid search, the week's tournament and the daily score to
 * beat. Each way checks what the player may do, opens a match against a computer and replies with
 * the deal to play. When no game can be had, most finders still send a normal reply, with a word
 * such as "nocoins" in place of an id. FoundMatch and NoCoins also serve the challenges between
 * friends.
 */
#include <nlohmann/json.hpp>

#include "local_service/accounts.h"
#include "local_service/api.h"
#include "local_service/competitions.h"
#include "local_service/matches.h"

namespace Solitaire::LocalService {
namespace {

// Opens the match and fills the second seat at once, so the caller gets one that waits for nobody.
// An empty stake means that the caller sees to any entry fee itself.
Match& MatchAgainstComputer(const Call& call, Mode mode, const std::string& type, Stake stake) {
    Match& match = OpenMatch(call.world, mode, type, stake, call.player, RandomComputer(call.world));
    SeatComputer(call.world, match);
    return match;
}

Json Search(const Call& call, const std::string& type) {
    const Stake stake = TierOf(type);
    if (call.player.coins < stake.entry) return NoCoins();
    const Match& match = MatchAgainstComputer(call, Mode::Search, type, stake);
    // The game shows the names one after another, and the last is the opponent.
    const World& world = call.world;
    // The first two names are for show and are drawn apart from the opponent's, so a name may
    // repeat. In "Ann,Bob,Cleo" the player meets Cleo.
    return FoundMatch(match, RandomComputer(world).name + ',' + RandomComputer(world).name + ',' +
                                 world.NameOf(match.seats[1].account));
}

Json FindFree(const Call& call) {
    return Search(call, "0");
}

Json FindPaid(const Call& call) {
    // The route's path ends in a slash, so "game/find/paid/2" gives the type "2".
    return Search(call, call.tail);
}

// The free game without a stake or a look at the balance, under other keys than FoundMatch uses.
Json FindInOlderForm(const Call& call) {
    const Match& match = MatchAgainstComputer(call, Mode::Search, "0", {});
    return {{"gameID", match.id},
            {"gameName", kGameName},
            {"opponentName", call.world.NameOf(match.seats[1].account)},
            {"playID", match.deal}};
}

Json TournamentState(const Call& call) {
    const Standing mine = StandingIn(call.world, call.world.tournament, call.player.id);
    return {{"tournamentID", mine.games ? call.world.tournament : "notstarted"},
            {"gamesPlayed", mine.games},
            {"score", mine.total}};
}

// The checks run from tournament to games left to coins, and the first that fails names itself in
// tournamentId, with no deal.
Json FindTournamentGame(const Call& call) {
    // Every game of the week goes by the week's id; a post with it is about the player's game of the moment.
    const auto reply = [](const std::string& id, const std::string& deal = "") -> Json {
        return {{"tournamentId", id}, {"gameName", kGameName}, {"playId", deal}};
    };
    if (!call.world.tournamentRunning) return reply("notournament");
    const int played = StandingIn(call.world, call.world.tournament, call.player.id).games;
    if (played >= kTournamentGames) return reply("nogames");
    // The entry is paid once, with the first game. Later games cost 0, so a player who spent the
    // last coins on it can still play on.
    const int entry = played == 0 ? kTournament.entry : 0;
    if (call.player.coins < entry) return reply("nocoins");

    call.player.coins -= entry;
    // The match takes the tournament's id as its type. GameOfTheMoment finds it by that when a
    // score or result is posted, and the stake is empty because the entry was taken above.
    const Match& match = MatchAgainstComputer(call, Mode::Tournament, call.world.tournament, {});
    return reply(call.world.tournament, match.deal);
}

Json TournamentLeaderboard(const Call& call) {
    const World& world = call.world;
    const std::string id = call.Text("tournamentId");
    Json rows = Json::array();
    // Any other id gets an empty list, not a refusal. The rows carry the real id even when
    // kCurrentLeaderboard was asked for.
    if (world.tournamentRunning && (id == kCurrentLeaderboard || id == world.tournament)) {
        for (const Standing& standing : Leaderboard(world)) {
            rows.push_back({{"tournament_id", world.tournament},
                            {"player_name", world.NameOf(standing.account)},
                            {"game_played", standing.games},
                            {"score", standing.total}});
        }
    }
    return {{"player", rows}};
}

std::string Today(const World& world) {
    return LocalTime(world.now, "%m_%d_%Y");
}

// The id changes with the local date, so attempts and best score start afresh each day.
std::string BeatTheScoreId(const World& world) {
    return "BeatTheScore" + Today(world);
}

const Account& ScoreHolder(const World& world) {
    const auto computers = Computers(world);
    // The day of the year picks the computer, so the holder stays the same all day while the list
    // does: day 32 with 5 computers gives index 2. There must be at least one computer, or the
    // remainder has no value.
    return *computers[std::stoi(LocalTime(world.now, "%j")) % computers.size()];
}

Json BeatTheScore(const Call& call) {
    const World& world = call.world;
    if (!world.scoreToBeat) throw Refusal(404, "There is no score to beat today.");
    return {{"tournament_id", BeatTheScoreId(world)},
            {"player_name", ScoreHolder(world).name},
            {"game_name", kGameName},
            {"score", StandingIn(world, BeatTheScoreId(world), call.player.id).best},
            {"player_score", *world.scoreToBeat},
            {"tournament_date", Today(world)},
            {"entry_fee", kBeatTheScore.entry},
            {"total_prize", kBeatTheScore.prize}};
}

Json FindBeatTheScoreGame(const Call& call) {
    World& world = call.world;
    const std::string today = BeatTheScoreId(world);
    const auto reply = [&](const std::string& id, const std::string& deal = "") -> Json {
        return {{"tournament_id", today}, {"game_id", id}, {"play_id", deal}};
    };
    if (!world.scoreToBeat) return reply("notournament");
    if (StandingIn(world, today, call.player.id).games >= kBeatTheScoreAttempts) return reply("nogames");
    // Unlike the tournament, every attempt needs the full entry, and the stake goes along with the
    // match.
    if (call.player.coins < kBeatTheScore.entry) return reply("nocoins");

    Match& match = OpenMatch(world, Mode::BeatTheScore, today, kBeatTheScore, call.player, ScoreHolder(world));
    // Must be set before SeatComputer runs, so that the computer is seated with the day's score to
    // beat and not one of its own.
    world.nextOpponentScore = world.scoreToBeat;
    SeatComputer(world, match);
    return reply(match.id, match.deal);
}

using enum Access;
using enum Effect;

// The find routes are Saved although they are GET requests, because they open matches.
constexpr Route kRoutes[] = {
    {"GET", "game/find", Anyone, Saved, FindInOlderForm},
    {"GET", "game/find/free", Anyone, Saved, FindFree},
    {"GET", "game/find/paid/", Members, Saved, FindPaid},
    {"GET", "vqtournament/game/state", Members, Unsaved, TournamentState},
    {"GET", "vqtournament/game/find", Members, Saved, FindTournamentGame},
    {"POST", "vqtournament/game/leaderboard", Anyone, Unsaved, TournamentLeaderboard},
    {"GET", "vqtournament/beatthescore", Anyone, Unsaved, BeatTheScore},
    {"GET", "vqtournament/beatthescore/mine", Members, Unsaved, BeatTheScore},
    {"GET", "vqtournament/beatthescore/game/find", Members, Saved, FindBeatTheScoreGame},
};

}  // namespace

std::span<const Route> PlayRoutes() {
    return kRoutes;
}

Json FoundMatch(const Match& match, const std::string& opponentNames) {
    return {{"game_id", match.id}, {"game_name", kGameName}, {"opponent_name", opponentNames}, {"play_id", match.deal}};
}

Json NoCoins() {
    // Has the shape of a found match, so a client must look at game_id before it starts a game.
    return FoundMatch({.id = "nocoins"}, "");
}

}  // namespace Solitaire::LocalService
