#include "cardgame/statistics_record.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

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
        text.remove_prefix(std::min(text.find_first_not_of('/'), text.size()));
        const std::string_view piece = text.substr(0, text.find('/'));
        const char* const end = piece.data() + piece.size();
        const auto [stop, error] = std::from_chars(piece.data(), end, record.*figure);
        if (error != std::errc{} || stop != end || record.*figure < 0) return std::nullopt;
        text.remove_prefix(piece.size());
    }
    return record;
}

std::string StatisticsRecord::Format() const {
    std::string text;
    for (const auto figure : kStoredOrder) {
        if (!text.empty()) text += '/';
        text += std::to_string(this->*figure);
    }
    return text;
}
