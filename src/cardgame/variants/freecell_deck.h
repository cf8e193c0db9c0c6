#pragma once

#include "cardgame/deck.h"

namespace Kestrune::Controller {

/// A pile of FreeCell: tableau, foundation or cell.
class FreecellDeck : public Deck {
public:
    void UpdateCardsPosition(bool firstTime) override;
    bool AcceptCard(const Card& card) const override;
    void UpdateDraggableStatus() override;
    void UpdateBackgroundColor() override { DimStuckCards(); }
};

}  // namespace Kestrune::Controller
