/*
 * Carries a match from the deal to the payout, with all money moving through Pay. OpenMatch
 * charges the first seat, TakeSeat charges the second and confirms the match, and Finish settles
 * it once both seats are done. CallOff is the other way out, for a match that the opponent never
 * joined. The match's status guards the payout, so it happens once.
 */
#include "local_service/matches.h"

#include <utility>

#include <fmt/core.h>

#include "local_service/accounts.h"
#include "local_service/crypto.h"

namespace Solitaire::LocalService {
namespace {

// Puts each card at a random place among those already dealt, which makes all orders equally
// likely. A card is two characters, so places are even: with 3 cards down, 0, 2, 4 or 6. The
// result has 104 characters.
std::string ShuffledDeal() {
    std::string deal;
    for (const char suit : std::string_view("abcd")) {
        for (const char rank : std::string_view("0123456789abc")) {
            deal.insert(2 * RandomInt(0, static_cast<int>(deal.size() / 2)), {suit, rank});
        }
    }
    return deal;
}

// Negative cents are a charge.
void Pay(World& world, const Seat& seat, int cents) {
    Account& account = world.accounts.at(seat.account);
    if (account.role != Role::Computer) account.coins += cents;
}

}  // namespace

Stake TierOf(const std::string& type) {
    for (size_t tier = 0; tier < std::size(kTiers); ++tier) {
        // Compares text, so "0" is the first tier but "00" is none.
        if (type == std::to_string(tier)) return kTiers[tier];
    }
    throw Refusal(400, "There is no such game type.");
}

Match& MatchOf(World& world, const Account& player, const std::string& id) {
    for (Match& match : world.matches) {
        if (match.id == id && match.Involves(player.id)) return match;
    }
    // A match between other players gets the same answer as an id that does not exist.
    throw Refusal(404, "There is no such game.");
}

const Account& RandomComputer(const World& world) {
    const auto computers = Computers(world);
    // Needs at least one computer account.
    return *computers[RandomInt(0, static_cast<int>(computers.size()) - 1)];
}

Match& OpenMatch(World& world, Mode mode, const std::string& type, Stake stake, Account& player,
                 const Account& opponent) {
    Match& match = world.matches.emplace_back(Match{
        .id = fmt::format("g{}", ++world.lastId),
        .mode = mode,
        .type = type,
        .stake = stake,
        .deal = std::exchange(world.nextDeal, std::nullopt).value_or(ShuffledDeal()),
        .created = world.now,
        .seats = {Seat{.account = player.id}, Seat{.account = opponent.id}},
    });
    TakeSeat(world, match, player);
    return match;
}

void TakeSeat(World& world, Match& match, Account& player) {
    Seat& seat = match.SeatOf(player.id);
    seat.started = world.now;
    Pay(world, seat, -match.stake.entry);
    // Whoever did not ask for the match is the second to sit down, which confirms it. This must
    // precede Finish below, which settles only confirmed matches.
    if (!match.AskedBy(player.id)) match.status = Status::Confirmed;
    if (player.role == Role::Computer) {
        // A preset score is used once and then cleared, as the preset deal is in OpenMatch.
        seat.score = std::exchange(world.nextOpponentScore, std::nullopt).value_or(RandomInt(20, 420));
        Finish(world, match, seat);
    }
}

void SeatComputer(World& world, Match& match) {
    TakeSeat(world, match, world.accounts.at(match.seats[1].account));
}

void Finish(World& world, Match& match, Seat& seat) {
    seat.finished = true;
    const auto& [first, second] = match.seats;
    // A player may finish before the opponent has even joined; the later Finish then settles for
    // both. After settling, the status is no longer Confirmed, so another call pays nothing.
    if (match.status != Status::Confirmed || !first.finished || !second.finished) return;

    match.status = Status::Finished;
    if (first.score == second.score) {
        // A draw returns both entries. With an entry of 100 and a prize of 180, 300 against 250
        // pays the first seat 180, while 250 each pays 100 to both.
        for (const Seat& each : match.seats) Pay(world, each, match.stake.entry);
    } else {
        Pay(world, first.score > second.score ? first : second, match.stake.prize);
    }
}

void CallOff(World& world, Match& match, Status status) {
    match.status = status;
    // Only the first seat has paid by now; the second is charged when it is taken.
    Pay(world, match.seats[0], match.stake.entry);
}

bool EndOverdueMatches(World& world) {
    bool any = false;
    for (Match& match : world.matches) {
        for (Seat& seat : match.seats) {
            // A start of zero marks a seat not yet taken. One that runs out of time keeps the
            // score it has.
            if (seat.started && !seat.finished && world.now >= seat.started + kMatchLifetime.count()) {
                Finish(world, match, seat);
                any = true;
            }
        }
        // Also applies if the first player has already finished: without an opponent the entry
        // goes back.
        if (match.status == Status::Waiting && world.now >= match.created + kChallengeLifetime.count()) {
            CallOff(world, match, Status::Expired);
            any = true;
        }
    }
    return any;
}

}  // namespace Solitaire::LocalService
