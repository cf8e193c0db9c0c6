#pragma once

#include <chrono>

/// What the service charges, pays and allows. Money is in cents.
namespace Solitaire::LocalService {

struct Stake {
    int entry = 0;
    int prize = 0;  ///< For the winner; a draw returns the entry.
};

/// Indexed by game type.
inline constexpr Stake kTiers[] = {{0, 0}, {100, 180}, {500, 900}, {1000, 1800}};

/// The entry is paid with the week's first game, and the prize goes to whoever leads when the week ends.
inline constexpr Stake kTournament{100, 1000};
inline constexpr int kTournamentGames = 10;

inline constexpr Stake kBeatTheScore{150, 300};
inline constexpr int kBeatTheScoreAttempts = 3;  ///< A day.

inline constexpr int kWelcomeGift = 1000;  ///< For registering on the web page.
inline constexpr int kDemoBalance = 2500;
inline constexpr int kHistoryPageSize = 10;

inline constexpr std::chrono::seconds kTokenLifetime = std::chrono::hours(1);
/// A match without a result then ends with the last score posted.
inline constexpr std::chrono::seconds kMatchLifetime = std::chrono::days(1);
/// A challenge without an answer then expires, and its entry is returned.
inline constexpr std::chrono::seconds kChallengeLifetime = std::chrono::days(7);

}  // namespace Solitaire::LocalService
