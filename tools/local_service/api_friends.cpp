/*
 * Answers requests about friends and the challenges between them. A friendship is one entry for a
 * pair of players, open at first and then confirmed, and the handlers find it from either side. A
 * challenge is a match that waits until the other player accepts or rejects it, though a computer
 * takes its seat at once. The lists and the head-to-head figures are worked out anew from the
 * World's friendships and matches on each call.
 */
#include <algorithm>
#include <ranges>

#include <nlohmann/json.hpp>

#include "local_service/accounts.h"
#include "local_service/api.h"
#include "local_service/matches.h"

namespace Solitaire::LocalService {
namespace {

/// In the order of Status.
constexpr const char* kStatusNames[] = {"waiting", "confirmed", "finished", "denied", "expired"};

// The three views of the same entries; ListFriends is instantiated once for each.
enum class List { Friends, Received, Sent };

template <List kList>
Json ListFriends(const Call& call) {
    const std::string& me = call.player.id;
    Json rows = Json::array();
    for (const Friendship& each : call.world.friendships) {
        // An open entry between two other players also comes out as Sent here, so the Involves
        // test below is what keeps it off the list.
        const List list = each.confirmed ? List::Friends : each.to == me ? List::Received : List::Sent;
        if (!each.Involves(me) || list != kList) continue;
        // The id goes out as text in the list of sent requests and as a number in the other two.
        rows.push_back({{"id", list == List::Sent ? Json(std::to_string(each.id)) : Json(each.id)},
                        {"friend_id", each.Other(me)},
                        {"name", call.world.NameOf(each.Other(me))}});
    }
    return {{"friends", rows}};
}

Json AddFriend(const Call& call) {
    // FindAccount also accepts an e-mail address, and ignores the case of letters.
    const Account* other = FindAccount(call.world, call.Text("username"));
    if (!other || other == &call.player || other->role == Role::Guest) throw Refusal(404, "There is no such player.");
    // If A has asked B and B now asks A, the open request is confirmed instead of a second one
    // being added. This keeps one entry to a pair, on which FindFriendship relies, as it returns
    // the first it meets.
    if (Friendship* existing = FindFriendship(call.world, call.player.id, other->id)) {
        if (existing->confirmed || existing->from == call.player.id) throw Refusal(409, "You have asked already.");
        existing->confirmed = true;
    } else {
        // A computer's friendship starts out confirmed, since nobody would answer the request.
        call.world.friendships.push_back(
            {++call.world.lastId, call.player.id, other->id, other->role == Role::Computer});
    }
    return Json::object();
}

// Both the other player and the entry's id must fit. As the search starts from the caller, nobody
// can reach an entry between two other players.
Friendship& PostedFriendship(const Call& call) {
    Friendship* friendship = FindFriendship(call.world, call.player.id, call.Text("friendid"));
    if (!friendship || friendship->id != call.Number("id")) throw Refusal(404, "There is no such friend or request.");
    return *friendship;
}

Json RemoveFriend(const Call& call) {
    // The id is copied because erasing shifts the entries, and a reference to one of them might
    // then show another. Either side may remove an entry, so this also withdraws an open request.
    const int id = PostedFriendship(call).id;
    std::erase_if(call.world.friendships, [id](const Friendship& each) { return each.id == id; });
    return Json::object();
}

Json AnswerRequest(const Call& call) {
    Friendship& request = PostedFriendship(call);
    if (request.confirmed || request.to != call.player.id)
        throw Refusal(409, "That request awaits no answer of yours.");
    // The answer is the text "true", not a JSON boolean, and any other text rejects. RemoveFriend
    // finds the same entry again from the same body.
    if (call.Text("confirmed") != "true") return RemoveFriend(call);
    request.confirmed = true;
    return Json::object();
}

Json Challenge(const Call& call) {
    const std::string friendId = call.Text("friend_id"), type = call.Text("game_type");
    const Stake stake = TierOf(type);
    // A result's rematch button may name an opponent who is no friend; computers are always willing.
    const auto found = call.world.accounts.find(friendId);
    const bool computer = found != call.world.accounts.end() && found->second.role == Role::Computer;
    // From here on found->second is used unchecked, so a friendship must name accounts that exist.
    if (!computer && !AreFriends(call.world, call.player.id, friendId)) throw Refusal(404, "There is no such friend.");
    // Checked before the match is opened, so a player who is short of coins leaves no match
    // behind. With an entry of 50, a balance of 50 is enough and 49 is not.
    if (call.player.coins < stake.entry) return NoCoins();

    Match& match = OpenMatch(call.world, Mode::Challenge, type, stake, call.player, found->second);
    // A friend's seat stays open until AcceptChallenge.
    if (computer) SeatComputer(call.world, match);
    return FoundMatch(match, found->second.name);
}

// Shared by accepting and rejecting: the challenge must still be waiting, and the player must not
// be the one who sent it. Once it is answered, a second answer gets 409.
Match& ReceivedChallenge(const Call& call) {
    Match& match = MatchOf(call.world, call.player, call.Text("id"));
    if (match.status != Status::Waiting || match.AskedBy(call.player.id)) {
        throw Refusal(409, "That challenge awaits no answer of yours.");
    }
    return match;
}

Json AcceptChallenge(const Call& call) {
    Match& match = ReceivedChallenge(call);
    // The match is left as it is, so the player can still accept it once the balance allows.
    if (call.player.coins < match.stake.entry) return NoCoins();
    TakeSeat(call.world, match, call.player);
    // The first seat is the challenger's, as OpenMatch is given that player first.
    return FoundMatch(match, call.world.NameOf(match.seats[0].account));
}

Json RejectChallenge(const Call& call) {
    CallOff(call.world, ReceivedChallenge(call), Status::Denied);
    return Json::object();
}

/// The player's challenges, newest first.
std::vector<const Match*> ChallengesOf(const Call& call) {
    std::vector<const Match*> challenges;
    // Newest first holds as long as matches are stored in the order they were opened. The pointers
    // lead into that store, so use them before it changes.
    for (const Match& match : call.world.matches | std::views::reverse) {
        if (match.mode == Mode::Challenge && match.Involves(call.player.id)) challenges.push_back(&match);
    }
    return challenges;
}

// The opponent's score reads 0 until the match is finished, so a player still at the table does
// not learn what there is to beat. The status is an index into kStatusNames, which must keep the
// order of Status.
Json ChallengeRow(const Call& call, const Match& match) {
    const Seat& opponent = match.Opponent(call.player.id);
    return {{"id", match.id},
            {"friend_id", opponent.account},
            {"name", kGameName},
            {"game_type", match.type},
            {"username", call.world.NameOf(opponent.account)},
            {"score", match.status == Status::Finished ? opponent.score : 0},
            {"myscore", match.SeatOf(call.player.id).score},
            {"status", kStatusNames[static_cast<int>(match.status)]},
            {"type", match.AskedBy(call.player.id) ? "send" : "received"},
            {"game_date", DateOf(match)}};
}

Json ListChallenges(const Call& call) {
    Json rows = Json::array();
    for (const Match* match : ChallengesOf(call)) rows.push_back(ChallengeRow(call, *match));
    return {{"challanges", rows}};
}

Json HeadToHead(const Call& call) {
    const std::string me = call.player.id, other = call.Text("friend_id");
    if (!call.world.accounts.contains(other)) throw Refusal(404, "There is no such player.");
    auto matches = ChallengesOf(call);
    // Trims the local list of pointers and leaves the matches alone. The counts and rows below all
    // work on what remains.
    std::erase_if(matches, [&](const Match* match) { return match->Opponent(me).account != other; });
    const auto count = [&](const std::function<bool(const Match*)>& test) {
        return std::ranges::count_if(matches, test);
    };

    const auto games = count([](const Match* match) { return match->status == Status::Finished; });
    const auto wins = count([&](const Match* match) { return match->WonBy(me); });
    const auto losses = count([&](const Match* match) { return match->WonBy(other); });
    // Draws are what is left of the finished games: 10 games with 6 wins and 3 losses make 1 draw.
    // This needs WonBy to hold for finished matches alone.
    Json reply = {{"opponent_name", call.world.NameOf(other)},
                  {"nr_games", games},
                  {"nr_wins", wins},
                  {"nr_draws", games - wins - losses},
                  {"nr_lose", losses}};
    for (const std::string& sender : {me, other}) {
        const auto sent = [&](Status status) {
            return count([&](const Match* match) { return match->AskedBy(sender) && match->status == status; });
        };
        const std::string whose = sender == me ? "my_" : "friend_";
        reply[whose + "send"] = count([&](const Match* match) { return match->AskedBy(sender); });
        // A finished challenge was accepted too, so it counts here. Waiting ones appear in the
        // total sent and nowhere else: 5 sent with 2 accepted, 1 denied and 1 expired leave 1
        // waiting.
        reply[whose + "accepted"] = sent(Status::Confirmed) + sent(Status::Finished);
        reply[whose + "denied"] = sent(Status::Denied);
        reply[whose + "expired"] = sent(Status::Expired);
    }
    reply["player_name"] = call.player.name;
    reply["opponent_id"] = other;
    reply["challanges"] = Json::array();
    for (const Match* match : matches) reply["challanges"].push_back(ChallengeRow(call, *match));
    return reply;
}

using enum Access;
using enum Effect;

// Several of these are POST requests that just read, so Unsaved goes by what the handler changes
// and not by the verb.
constexpr Route kRoutes[] = {
    {"GET", "friends/list", Members, Unsaved, ListFriends<List::Friends>},
    {"GET", "friends/requests", Members, Unsaved, ListFriends<List::Received>},
    {"GET", "friends/sendrequests", Members, Unsaved, ListFriends<List::Sent>},
    {"POST", "friends/add", Members, Saved, AddFriend},
    {"POST", "friends/manage", Members, Saved, AnswerRequest},
    {"POST", "friends/remove", Members, Saved, RemoveFriend},
    {"POST", "friends/challenge", Members, Saved, Challenge},
    {"POST", "friends/challenge/accept", Members, Saved, AcceptChallenge},
    {"POST", "friends/challenge/reject", Members, Saved, RejectChallenge},
    {"POST", "friends/challenges", Members, Unsaved, ListChallenges},
    {"POST", "friends/jostrahistory", Anyone, Unsaved, HeadToHead},
};

}  // namespace

std::span<const Route> FriendRoutes() {
    return kRoutes;
}

}  // namespace Solitaire::LocalService
