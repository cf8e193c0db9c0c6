/*
 * Turns a position written as text into the JSON of a saved game. `Json` picks the undo data, pile
 * count and pack for the variant, and `Write` parses the piles word by word through `AddRun` and
 * `Named`. Cards reach a pile only by being taken from the `Pack`, so the result holds each card
 * of the game exactly once; text that breaks this rule throws `std::invalid_argument`.
 */
#include "support/game/prepared_game.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <sstream>
#include <stdexcept>

#include "cardgame/undo_data.h"

namespace Solitaire::Testing {
namespace {

using namespace Kestrune::Controller;

constexpr std::string_view kSuits = "SHCD";
constexpr std::array<std::string_view, kKing> kRanks{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

// The last character is the suit and all before it the rank, which lets "10S" work: "10" is at
// index 9, giving rank 9 + kAce, and S is suit 0.
CardIdentity Named(std::string_view name) {
    const auto rank = std::ranges::find(kRanks, name.substr(0, name.size() - 1));
    const auto suit = kSuits.find(name.back());
    if (rank == kRanks.end() || suit == kSuits.npos) throw std::invalid_argument("No card " + std::string(name));
    return {static_cast<int>(suit), static_cast<int>(rank - kRanks.begin()) + kAce};
}

/// Hands out each card of a game once.
class Pack {
public:
    Pack(int cards, int suits) : _left(cards), _suits(suits) { std::iota(_left.begin(), _left.end(), 0); }

    const std::vector<int>& Left() const { return _left; }

    CardRecord Take(CardIdentity card, bool faceUp) {
        // In Spider several numbers stand for the same card, so this takes the lowest copy still
        // left. Asking for one more than there are copies throws.
        const auto number = std::ranges::find(_left, card, [&](int n) { return CardIdentity::FromNumber(n, _suits); });
        if (number == _left.end())
            throw std::invalid_argument("The pack has no further " + CardName(card.Code(), true));
        const CardRecord record{card.suit, *number, card.rank, faceUp, card.Color(), faceUp};
        _left.erase(number);
        return record;
    }

    CardRecord TakeAny(bool faceUp) { return Take(CardIdentity::FromNumber(_left.back(), _suits), faceUp); }

private:
    std::vector<int> _left;
    int _suits;
};

void AddRun(std::string_view run, Pack& pack, std::vector<CardRecord>& pile) {
    const bool faceUp = !run.starts_with('#');
    if (!faceUp) run.remove_prefix(1);
    CardIdentity card = Named(run.substr(0, run.find('-')));
    // Without a dash `find` gives npos, and npos + 1 wraps to 0, so a single card is also its own
    // end. Only the rank of the end is used; the suit is that of the first card.
    const int lastRank = Named(run.substr(run.find('-') + 1)).rank;
    for (; card.rank != lastRank; card.rank += card.rank < lastRank ? 1 : -1) pile.push_back(pack.Take(card, faceUp));
    pile.push_back(pack.Take(card, faceUp));
}

template <class Data>
std::string Write(const PreparedGame& game, Data data, int pileCount, Pack pack) {
    data.Score = game.score;
    data.Steps = game.steps;
    data.Time = game.time;
    // Copied before any pile is filled, so it lists the full pack.
    data.CardsNums = pack.Left();

    auto& piles = data.States.emplace_back(UndoStates{true, std::vector<DeckRecord>(pileCount)}).DecksRecord;
    std::vector<CardRecord>* restPile = nullptr;
    std::size_t restIndex = 0;
    for (const auto& [number, text] : game.piles) {
        std::vector<CardRecord>& pile = piles.at(number).CardsRecord;
        std::istringstream words(text);
        for (std::string word; words >> word;) {
            if (word == "*") {
                // Only the spot is remembered, as later words may still name cards. With "KS * QH"
                // it is 1, and the rest goes between the two.
                restPile = &pile;
                restIndex = pile.size();
            } else {
                AddRun(word, pack, pile);
            }
        }
    }
    while (!pack.Left().empty()) {
        if (!restPile) throw std::invalid_argument("Cards are left over, and no pile has a *");
        restPile->insert(restPile->begin() + restIndex++, pack.TakeAny(game.variant == Variant::Freecell));
    }
    // Numbered last, so that the cards put in for a "*" are included.
    for (int number = 0; number < pileCount; ++number) {
        piles[number].DeckNum = number;
        for (CardRecord& card : piles[number].CardsRecord) card.DeckNum = number;
    }
    return WriteJson(data);
}

}  // namespace

std::string PreparedGame::Key() const {
    if (variant == Variant::Klondike) return "KlondikeLastGame";
    return variant == Variant::Spider ? "SpiderLastGame" : "FreecellLastGame";
}

std::string PreparedGame::Json() const {
    if (variant == Variant::Klondike) {
        return Write(*this, KlondikeUndoData{{}, DeckRule{drawThree}}, Klondike::kStock + 1, Pack(52, 4));
    }
    if (variant == Variant::Spider) {
        // Halving turns 1, 2 and 4 suits into the values 0, 1 and 2.
        return Write(*this, SpiderUndoData{{}, SpiderSuitsType{suits / 2}}, Spider::kStock + 1, Pack(104, suits));
    }
    // The cells are the last piles, so their number sets the pile count: 12 + 4 gives 16.
    return Write(*this, FreecellUndoData{{}, FreecellAmountType{cells}}, Freecell::kCell + cells, Pack(52, 4));
}

std::string CardName(const std::string& code, bool faceUp) {
    const CardIdentity card = CardIdentity::FromCode(code).value();
    return (faceUp ? "" : "#") + std::string(kRanks[card.rank - kAce]) + kSuits[card.suit];
}

}  // namespace Solitaire::Testing
