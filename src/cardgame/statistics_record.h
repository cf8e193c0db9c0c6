#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The statistics of one game and rule, stored as ten numbers joined by "/", in this order, and then the count of timed
/// games, which older records lack. Times are in seconds.
struct StatisticsRecord {
    /// Nothing unless the text begins with ten numbers, none of them negative. Anything after the count is ignored.
    static std::optional<StatisticsRecord> Parse(std::string_view text);
    std::string Format() const;

    /// Spent at the table, playing or not.
    std::int64_t _gameTimeAmount = 0;
    /// Of the games that have ended. Games left for a new deal are played, but not timed.
    std::int64_t _timeForAllPlayedGames = 0;
    std::int64_t _averageGameTime = 0;
    std::int64_t _playedGamesAmount = 0;
    std::int64_t _wonGamesAmount = 0;
    std::int64_t _movesAmount = 0;
    std::int64_t _allScoreAmount = 0;
    std::int64_t _averageScoreAmount = 0;
    /// These two are 0 until a game has been won.
    std::int64_t _bestGameTime = 0;
    std::int64_t _bestGameMoves = 0;
    /// The games whose times make `_timeForAllPlayedGames`. Absent in a record kept before they were counted, whose sum
    /// is then of a number of games that nobody knows.
    std::optional<std::int64_t> _timedGamesAmount = 0;
};
