#pragma once

#include <string>
#include <vector>

#include "local_service/world.h"

namespace Solitaire::LocalService {

/// The leaderboard id that always means the current week.
inline constexpr char kCurrentLeaderboard[] = "weekly";

/// Formats as strftime does, in the machine's time zone, which is the player's too.
std::string LocalTime(Time time, const char* format);

/// Weeks run from Sunday to Saturday, UTC.
std::string TournamentId(Time time);

struct Standing {
    std::string account;
    int games = 0;
    int total = 0;
    int best = 0;
};

/// A player's record in a tournament or a day's beat-the-score. A game counts once begun, its score once finished.
Standing StandingIn(const World& world, const std::string& competition, const std::string& account);
/// Everyone in the open tournament, best first.
std::vector<Standing> Leaderboard(const World& world);

/// Once the week is over, pays its leader and opens the next. Says whether it did.
bool TurnWeek(World& world);

}  // namespace Solitaire::LocalService
