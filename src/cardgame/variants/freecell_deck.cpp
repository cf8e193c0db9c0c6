/*
 * Lays out a FreeCell pile face up and decides which cards it accepts and which can be dragged.
 */
#include "cardgame/variants/freecell_deck.h"

#include "engine/scene_object.h"

namespace Kestrune::Controller {

void FreecellDeck::UpdateCardsPosition(bool /*firstTime*/) {
    const Vec2 origin = Position();
    for (const auto& card : CardsArray) {
        card->Object().BringToFront();
        if (!IsTableau()) card->SetPosition(origin);
        card->CardStatus = kFaceUp;
        card->UpdateCardImg();
    }
    UpdateDraggableStatus();
    if (IsTableau()) FanOutDownwards();
    UpdateCardsActiveStatus();
}

bool FreecellDeck::AcceptCard(const Card& card) const {
    // An empty pile takes any card, not just a king as in Klondike.
    if (IsTableau()) return !HasCards() || ContinuesAlternating(card);
    if (IsFoundation()) return ContinuesSuit(card);
    return IsFreeCell() && !HasCards();
}

void FreecellDeck::UpdateDraggableStatus() {
    if (IsTableau()) {
        MarkDraggableRun([](const Card& lower, const Card& upper) { return lower.CardColor != upper.CardColor; });
    } else {
        // Cards on a foundation cannot be dragged back; one in a cell can be dragged out.
        for (const auto& card : CardsArray) card->IsDraggable = IsFreeCell();
    }
    UpdateBackgroundColor();
}

}  // namespace Kestrune::Controller
