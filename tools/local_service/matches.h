#pragma once

#include <string>

#include "local_service/world.h"

namespace Solitaire::LocalService {

/// Refuses a game type that is no tier.
Stake TierOf(const std::string& type);
/// Refuses an id that is not of one of the player's matches.
Match& MatchOf(World& world, const Account& player, const std::string& id);
const Account& RandomComputer(const World& world);

/// Deals a match and seats the player, whose balance must cover the entry. It waits for the opponent.
Match& OpenMatch(World& world, Mode mode, const std::string& type, Stake stake, Account& player,
                 const Account& opponent);
/// Charges the entry. A computer pays nothing and plays at once.
void TakeSeat(World& world, Match& match, Account& player);
/// Lets the opponent, a computer, take its seat.
void SeatComputer(World& world, Match& match);

/// Fixes the seat's score and, if it is the last to finish, pays out.
void Finish(World& world, Match& match, Seat& seat);
/// Ends a waiting challenge as denied or expired, and returns the entry.
void CallOff(World& world, Match& match, Status status);

/// Ends the matches and challenges that have run out of time. Says whether there were any.
bool EndOverdueMatches(World& world);

}  // namespace Solitaire::LocalService
