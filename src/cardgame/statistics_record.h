#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The statistics of one game and rule, stored as ten numbers joined by "/", in this order. Times are in seconds.
struct StatisticsRecord {
    /// Nothing unless the text begins with ten numbers, none of them negative.
    static std::optional<StatisticsRecord> Parse(std::string_view text);
    std::string Format() const;

    /// Spent at the table, playing or not.
    std::int64_t _gameTimeAmount = 0;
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
};
