#pragma once

#include "cardgame/deck.h"

namespace Kestrune::Controller {

/// A pile of Klondike, of any of its four kinds.
class KlondikeDeck : public Deck {
public:
    void UpdateCardsPosition(bool firstTime) override;
    bool AcceptCard(const Card& card) const override;
    void UpdateDraggableStatus() override;
    /// Every face-up card of the tableau can be moved, so there is nothing to dim.
    void UpdateBackgroundColor() override {}

private:
    /// The top three cards of the waste lie side by side; in other piles nothing is shifted.
    float SideShift(int index) const;
};

}  // namespace Kestrune::Controller
