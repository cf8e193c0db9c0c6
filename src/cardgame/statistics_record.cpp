/*
 * Converts a statistics record to and from its stored text. Reading and writing both walk
 * `kStoredOrder`, which keeps them in step, and treat the count of timed games apart because it
 * may be absent.
 */
#include "cardgame/statistics_record.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

/// Reads the number that `text` begins with, after any "/", and drops it from `text`.
std::optional<std::int64_t> TakeFigure(std::string_view& text) {
    // Text of slashes alone finds no other character, so the length is capped at the size. From
    // "/12/5" this takes 12 and leaves "/5".
    text.remove_prefix(std::min(text.find_first_not_of('/'), text.size()));
    const std::string_view piece = text.substr(0, text.find('/'));
    const char* const end = piece.data() + piece.size();
    std::int64_t figure = 0;
    const auto [stop, error] = std::from_chars(piece.data(), end, figure);
    // The whole piece must be a number in range: an empty piece, "12a" or "-3" fails.
    if (error != std::errc{} || stop != end || figure < 0) return std::nullopt;
    text.remove_prefix(piece.size());
    return figure;
}

// Stored numbers carry no names, so moving an entry would assign old figures to the wrong fields.
constexpr std::array kStoredOrder{
    &StatisticsRecord::_gameTimeAmount,  &StatisticsRecord::_timeForAllPlayedGames,
    &StatisticsRecord::_averageGameTime, &StatisticsRecord::_playedGamesAmount,
    &StatisticsRecord::_wonGamesAmount,  &StatisticsRecord::_movesAmount,
    &StatisticsRecord::_allScoreAmount,  &StatisticsRecord::_averageScoreAmount,
    &StatisticsRecord::_bestGameTime,    &StatisticsRecord::_bestGameMoves,
};

}  // namespace

std::optional<StatisticsRecord> StatisticsRecord::Parse(std::string_view text) {
    StatisticsRecord record;
    for (const auto figure : kStoredOrder) {
        const std::optional<std::int64_t> read = TakeFigure(text);
        if (!read) return std::nullopt;
        record.*figure = *read;
    }
    // A failure here does not refuse the record, but leaves the count absent.
    record._timedGamesAmount = TakeFigure(text);
    return record;
}

std::string StatisticsRecord::Format() const {
    std::string text;
    for (const auto figure : kStoredOrder) {
        if (!text.empty()) text += '/';
        text += std::to_string(this->*figure);
    }
    if (_timedGamesAmount) text += '/' + std::to_string(*_timedGamesAmount);
    return text;
}
