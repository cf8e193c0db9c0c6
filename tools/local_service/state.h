#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "local_service/terms.h"

namespace Solitaire::LocalService {

/// Seconds since 1970.
using Time = std::int64_t;

enum class Role { Guest, Member, Computer };

/// A player. Every device has a guest account of its own, which remembers the member that it is logged in as.
struct Account {
    std::string id;
    Role role = Role::Guest;
    std::string name;
    std::string avatar;
    std::string email;
    std::string passwordHash;
    std::string deviceDigest;
    std::string linkedMember;
    int coins = 0;
    int qor = 0;
    int stars = 0;
    bool friendsOnly = false;
    std::set<int> tasksDone;
};

/// A friend request, and once confirmed the friendship.
struct Friendship {
    int id = 0;
    std::string from;
    std::string to;
    bool confirmed = false;

    bool Involves(const std::string& account) const { return from == account || to == account; }
    const std::string& Other(const std::string& account) const { return from == account ? to : from; }
};

/// One player's side of a match.
struct Seat {
    std::string account;
    Time started = 0;  ///< 0 until the player has paid and got the deal.
    int score = 0;
    bool finished = false;
    bool sawResult = false;
};

enum class Mode { Search, Challenge, Tournament, BeatTheScore };

/// Money is held while a match is waiting or confirmed, and paid out in the one step that leaves those two.
enum class Status { Waiting, Confirmed, Finished, Denied, Expired };

/// Two players on one deal. The first seat is of the one who asked for it.
struct Match {
    std::string id;
    Mode mode = Mode::Search;
    Status status = Status::Waiting;
    std::string type;  ///< The tier's game type, or the id of the competition.
    Stake stake;
    std::string deal;
    Time created = 0;
    std::array<Seat, 2> seats;

    bool AskedBy(const std::string& account) const { return seats[0].account == account; }
    bool Involves(const std::string& account) const { return AskedBy(account) || seats[1].account == account; }
    Seat& SeatOf(const std::string& account) { return seats[AskedBy(account) ? 0 : 1]; }
    const Seat& SeatOf(const std::string& account) const { return seats[AskedBy(account) ? 0 : 1]; }
    const Seat& Opponent(const std::string& account) const { return seats[AskedBy(account) ? 1 : 0]; }
    bool WonBy(const std::string& account) const {
        return status == Status::Finished && SeatOf(account).score > Opponent(account).score;
    }
};

/// Everything that outlives a restart. Enumerators are stored by number, so new ones go last.
struct State {
    int port = 0;
    int lastId = 0;
    std::string tournament;  ///< The week whose prize is still to be paid.
    std::map<std::string, Account> accounts;
    std::vector<Friendship> friendships;
    std::vector<Match> matches;  ///< Oldest first.
};

std::string WriteState(const State& state);
/// Throws on anything that WriteState did not write.
State ReadState(const std::string& text);

}  // namespace Solitaire::LocalService
