/*
 * Filters out moves that would not help, by rules of each game, and in Spider steps a tapped card
 * through its hints.
 */
#include "cardgame/variants/hint_managers.h"

#include <algorithm>

namespace Kestrune::Controller {

bool KlondikeHintManager::IsUseful(const Move& move) const {
    const bool changesEmptyPiles = !move.below && !move.onto && !move.destination.IsFoundation();
    return move.card.Deck->IsWaste() || !(changesEmptyPiles || move.IsBetweenEqualRanks());
}

bool SpiderHintManager::IsUseful(const Move& move) const {
    return move.onto && !move.IsBetweenEqualRanks();
}

const HintElement* SpiderHintManager::PickTappedHint(const Card& card) {
    if (_lastHintCard.card != &card) _lastHintCard = {&card};
    Decks& visited = _lastHintCard.visited;
    const auto unvisited = std::ranges::find_if(Hints, [&](const HintElement& hint) {
        return hint.HintCard == &card && std::ranges::count(visited, hint.DestinationDeck) == 0;
    });
    if (unvisited == Hints.end()) {
        _lastHintCard = {};
        return HintManager::PickTappedHint(card);
    }
    // The pile left behind is noted, not the target. Tapped in A with hints to B and C, the card
    // goes to B; tapped there, it skips A and goes to C.
    if (std::ranges::count(visited, card.Deck) == 0) visited.push_back(card.Deck);
    return &*unvisited;
}

bool FreecellHintManager::IsUseful(const Move& move) const {
    if (!move.onto) return move.destination.IsFoundation();
    // A black six dealt onto a black seven gains from moving to a red seven; from one red seven to
    // another it does not.
    return !move.IsBetweenEqualRanks() || move.below->CardColor != move.onto->CardColor;
}

}  // namespace Kestrune::Controller
