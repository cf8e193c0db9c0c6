#include "local_service/tasks.h"

#include <algorithm>

namespace Solitaire::LocalService {
namespace {

bool Any(const Match&, const std::string&) {
    return true;
}

bool Won(const Match& match, const std::string& player) {
    return match.WonBy(player);
}

template <Mode kMode>
bool WonIn(const Match& match, const std::string& player) {
    return match.mode == kMode && match.WonBy(player);
}

bool InTournament(const Match& match, const std::string&) {
    return match.mode == Mode::Tournament;
}

bool HighScore(const Match& match, const std::string& player) {
    return match.SeatOf(player).score >= 500;
}

constexpr Task kTasks[] = {
    {1, "Finish a match", 10, 1, Any},
    {2, "Win a match", 20, 1, Won},
    {3, "Win a challenge against a friend", 30, 1, WonIn<Mode::Challenge>},
    {4, "Play a tournament game", 30, 1, InTournament},
    {5, "Beat the score of the day", 50, 1, WonIn<Mode::BeatTheScore>},
    {6, "Score 500 points in one match", 100, 1, HighScore},
    {7, "Win 10 matches", 100, 10, Won},
    {8, "Finish 50 matches", 250, 50, Any},
};

}  // namespace

std::span<const Task> Tasks() {
    return kTasks;
}

void RewardTasks(World& world) {
    for (auto& entry : world.accounts) {
        Account& account = entry.second;
        if (account.role != Role::Member) continue;
        for (const Task& task : kTasks) {
            if (account.tasksDone.contains(task.id)) continue;
            const auto counts = [&](const Match& match) {
                return match.status == Status::Finished && match.Involves(account.id) && task.counts(match, account.id);
            };
            if (std::ranges::count_if(world.matches, counts) < task.needed) continue;
            account.tasksDone.insert(task.id);
            account.qor += task.reward;
        }
    }
}

}  // namespace Solitaire::LocalService
