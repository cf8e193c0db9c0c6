#include "local_service/population.h"

#include "local_service/accounts.h"
#include "local_service/competitions.h"
#include "local_service/matches.h"
#include "local_service/tasks.h"

namespace Solitaire::LocalService {
namespace {

enum class Tie { None, Friend, AsksDemo, AskedByDemo };

constexpr struct {
    const char* name;
    Tie tie;
} kComputers[] = {
    {"Marlow", Tie::Friend},    {"Ines", Tie::Friend},     {"Tobias", Tie::Friend},     {"Priya", Tie::Friend},
    {"Quentin", Tie::AsksDemo}, {"Saskia", Tie::AsksDemo}, {"Odile", Tie::AskedByDemo}, {"Bruno", Tie::AskedByDemo},
    {"Kenji", Tie::None},       {"Wanda", Tie::None},      {"Felix", Tie::None},        {"Noor", Tie::None},
};

constexpr struct {
    const char* opponent;
    const char* type;
    bool sent;
    Status status;
    int myScore;
    int theirScore;
} kChallenges[] = {
    {"Marlow", "1", true, Status::Finished, 312, 240}, {"Marlow", "2", false, Status::Finished, 188, 305},
    {"Marlow", "1", true, Status::Finished, 226, 226}, {"Priya", "1", true, Status::Denied, 154, 0},
    {"Tobias", "2", true, Status::Waiting, 347, 0},    {"Marlow", "1", false, Status::Waiting, 0, 205},
    {"Ines", "2", false, Status::Waiting, 0, 280},     {"Ines", "1", true, Status::Finished, 173, 261},
    {"Marlow", "2", true, Status::Finished, 402, 318},
};

constexpr int kSearches = 20;
constexpr int kUnseenResults = 2;
constexpr Time kBetweenMatches = 5 * 3600 + 17 * 60;

void Play(World& world, Match& match, const Account& player, int score) {
    Seat& seat = match.SeatOf(player.id);
    seat.score = score;
    seat.sawResult = true;
    Finish(world, match, seat);
}

void AddComputers(World& world, const Account& demo) {
    for (const auto& [name, tie] : kComputers) {
        const Account& computer = AddAccount(world, Role::Computer, name);
        if (tie == Tie::None) continue;
        Friendship friendship{++world.lastId, demo.id, computer.id, tie == Tie::Friend};
        if (tie == Tie::AsksDemo) std::swap(friendship.from, friendship.to);
        world.friendships.push_back(friendship);
    }
}

void AddSearches(World& world, Account& demo) {
    for (int i = 0; i < kSearches; ++i, world.now += kBetweenMatches) {
        const std::string type = std::to_string(i % std::size(kTiers));
        const Account& opponent = *FindAccount(world, kComputers[i * 5 % std::size(kComputers)].name);
        Match& match = OpenMatch(world, Mode::Search, type, TierOf(type), demo, opponent);
        world.nextOpponentScore = 70 + i * 53 % 310;
        SeatComputer(world, match);
        Play(world, match, demo, 95 + i * 137 % 360);
    }
}

void AddChallenges(World& world, Account& demo) {
    for (const auto& row : kChallenges) {
        Account& computer = *FindAccount(world, row.opponent);
        Account& sender = row.sent ? demo : computer;
        Account& receiver = row.sent ? computer : demo;
        world.nextOpponentScore = row.theirScore;
        Match& match = OpenMatch(world, Mode::Challenge, row.type, TierOf(row.type), sender, receiver);
        if (row.status == Status::Finished) TakeSeat(world, match, receiver);
        if (match.SeatOf(demo.id).started) Play(world, match, demo, row.myScore);
        if (row.status == Status::Denied) CallOff(world, match, Status::Denied);
        world.now += kBetweenMatches;
    }
    world.nextOpponentScore.reset();
}

}  // namespace

void Populate(World& world, const Login& login) {
    world.tournament = TournamentId(world.now);
    Account& demo = Register(world, "Demo", login.email, login.password);
    AddComputers(world, demo);

    // Each match moves the clock on, so that the last leaves it at the present again.
    world.now -= kBetweenMatches * (kSearches + std::ssize(kChallenges));
    AddSearches(world, demo);
    AddChallenges(world, demo);
    for (Match& match : std::span(world.matches).last(kUnseenResults)) match.SeatOf(demo.id).sawResult = false;

    demo.coins = kDemoBalance;
    demo.stars = 31;
    RewardTasks(world);
}

}  // namespace Solitaire::LocalService
