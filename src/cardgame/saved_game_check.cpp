/*
 * Compares a saved game with the table that it is to be played on, and returns the first reason to
 * refuse it. The counters and the deal are checked once, then the piles and cards of every
 * snapshot, because an undo can bring any of them back.
 */
#include "cardgame/saved_game_check.h"

#include <algorithm>
#include <ranges>

namespace Kestrune::Controller {
namespace {

/// Far beyond any game, and far enough below the largest int to go on counting.
constexpr int kLargestCounter = 1'000'000'000;

bool IsWithin(int value, int least, int most) {
    return value >= least && value <= most;
}

// The number of piles is compared first, which keeps the indexing in range. With 12 piles of which
// 4 are free cells, indices 8 to 11 are the cells and hold at most one card.
bool HasThePiles(const UndoStates& state, const TableShape& table) {
    if (std::ssize(state.DecksRecord) != table.piles) return false;
    for (int i = 0; i < table.piles; ++i) {
        const DeckRecord& pile = state.DecksRecord[i];
        const bool isCell = i >= table.piles - table.freeCells;
        if (pile.DeckNum != i || (isCell && pile.CardsRecord.size() > 1)) return false;
    }
    return true;
}

bool HasTheCards(const UndoStates& state, const TableShape& table) {
    const int differentCards = table.suits * kKing;
    std::vector<int> copies(differentCards);
    for (const DeckRecord& pile : state.DecksRecord) {
        for (const CardRecord& card : pile.CardsRecord) {
            const CardIdentity identity{card.CardType, card.Number};
            // Suit and rank must pass before the identity serves as an index into `copies`.
            if (!IsWithin(identity.suit, 0, table.suits - 1) || !IsWithin(identity.rank, kAce, kKing) ||
                card.CardColor != identity.Color() || !IsWithin(card.CardStatus, kFaceDown, kFaceUp) ||
                !IsWithin(card.CardNumber, 0, table.cards - 1)) {
                return false;
            }
            ++copies[identity.Number()];
        }
    }
    // Each different card must occur equally often: 104 cards in one suit of 13 ranks means 8
    // copies of each. One card too many or too few leaves its count off and fails the check.
    return std::ranges::count(copies, table.cards / differentCards) == differentCards;
}

// Takes a copy, so sorting leaves the saved deal in its order. Once sorted, a duplicate, a gap or
// a wrong length breaks the match with 0, 1, 2 and so on.
bool IsWholePack(std::vector<int> deal, const TableShape& table) {
    std::ranges::sort(deal);
    return std::ranges::equal(deal, std::views::iota(0, table.cards));
}

}  // namespace

std::optional<std::string_view> FindDamage(const UndoData& game, const TableShape& table) {
    if (game.States.empty()) return "it has no table";
    if (!IsWithin(game.Score, 0, kLargestCounter) || !IsWithin(game.Steps, 0, kLargestCounter) ||
        !IsWithin(game.Time, 1, kLargestCounter)) {
        return "a counter is out of range";
    }
    if (!IsWholePack(game.CardsNums, table)) return "its deal is not a whole pack";
    for (const UndoStates& state : game.States) {
        if (!HasThePiles(state, table)) return "its piles are not those of this game";
        if (!HasTheCards(state, table)) return "its cards are not those of this game";
    }
    return std::nullopt;
}

}  // namespace Kestrune::Controller
