#pragma once

#include "cardgame/deck.h"

namespace Kestrune::Controller {

/// A pile of Spider: tableau, foundation or stock.
class SpiderDeck : public Deck {
public:
    void UpdateCardsPosition(bool firstTime) override;
    /// The stock shows one stack for each deal that is left.
    void UpdateCardsActiveStatus() override;
    bool AcceptCard(const Card& card) const override;
    void UpdateDraggableStatus() override;
    void UpdateBackgroundColor() override { DimStuckCards(); }

    /// The run of one suit from ace to king that ends a tableau pile, ace first; empty if there is none.
    Cards GetCompletedDeck() const;
};

}  // namespace Kestrune::Controller
