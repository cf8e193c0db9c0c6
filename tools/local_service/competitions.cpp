/*
 * Standings are worked out afresh from the world's matches on each call and stored nowhere. A week
 * is named after its Sunday, and that name is at once the match type that StandingIn filters by
 * and the seed of the computers' records. TurnWeek compares it with world.tournament to notice a
 * new week, ranks the old one through Leaderboard, and only then moves on.
 */
#include "local_service/competitions.h"

#include <algorithm>
#include <ctime>

#include <fmt/core.h>

#include "local_service/crypto.h"

namespace Solitaire::LocalService {
namespace {

/// Computers play no tournament games; each has a made-up record that holds for the week.
Standing ComputerStanding(const std::string& tournament, const std::string& account) {
    // Six hexadecimal digits are at most 16,777,215, so the number fits an int and is never
    // negative.
    const int luck = std::stoi(Digest(tournament + account).substr(0, 6), nullptr, 16);
    // The remainder runs from 0 to kTournamentGames - 3, which gives 3 to kTournamentGames games.
    const int games = 3 + luck % (kTournamentGames - 2);
    return {.account = account, .games = games, .total = games * 90 + luck % 1200};
}

}  // namespace

std::string LocalTime(Time time, const char* format) {
    const std::time_t seconds = time;
    std::tm parts{};
    char text[64];
    // A result that does not fit the 64 characters makes strftime return 0, and so gives an empty
    // string.
    return {text, std::strftime(text, sizeof text, format, localtime_r(&seconds, &parts))};
}

std::string TournamentId(Time time) {
    using namespace std::chrono;
    const sys_days today = floor<days>(sys_seconds(seconds(time)));
    // Weekday differences wrap to 0 to 6 days, so a Sunday is its own start. Wednesday 1 January
    // 2025 goes back 3 days and gives "WeeklyTournament12_29_2024".
    const year_month_day start = today - (weekday(today) - Sunday);
    return fmt::format("WeeklyTournament{:02}_{:02}_{}", unsigned{start.month()}, unsigned{start.day()},
                       int{start.year()});
}

Standing StandingIn(const World& world, const std::string& competition, const std::string& account) {
    Standing standing{.account = account};
    for (const Match& match : world.matches) {
        if (match.type != competition || !match.AskedBy(account)) continue;
        const int score = match.seats[0].finished ? match.seats[0].score : 0;
        ++standing.games;
        standing.total += score;
        standing.best = std::max(standing.best, score);
    }
    return standing;
}

std::vector<Standing> Leaderboard(const World& world) {
    std::vector<Standing> board;
    for (const auto& [id, account] : world.accounts) {
        const Standing standing = account.role == Role::Computer ? ComputerStanding(world.tournament, id)
                                                                 : StandingIn(world, world.tournament, id);
        if (standing.games > 0) board.push_back(standing);
    }
    // Equal totals keep the order in which world.accounts lists them.
    std::ranges::stable_sort(board, std::greater(), &Standing::total);
    return board;
}

bool TurnWeek(World& world) {
    const std::string current = TournamentId(world.now);
    if (world.tournament == current) return false;
    // Ranks the old week, so this must come before world.tournament changes. The board must not be
    // empty; one computer account ensures that, as it has at least 3 games. If a computer leads,
    // nobody is paid.
    Account& leader = world.accounts.at(Leaderboard(world).front().account);
    if (leader.role == Role::Member) leader.coins += kTournament.prize;
    world.tournament = current;
    return true;
}

}  // namespace Solitaire::LocalService
