/*
 * Lays out a Klondike pile, setting faces as it goes so that a tableau pile turns up its new last
 * card, and decides what may land on it.
 */
#include "cardgame/variants/klondike_deck.h"

#include <algorithm>

#include "cardgame/card_logic.h"
#include "engine/scene_object.h"

namespace Kestrune::Controller {

void KlondikeDeck::UpdateCardsPosition(bool firstTime) {
    const Vec2 origin = Position();
    for (int i = 0; i < CardsCount(); ++i) {
        Card& card = *CardsArray[i];
        card.Object().BringToFront();
        if (!IsTableau()) card.SetPosition(origin + Vec2(SideShift(i), 0));

        if (i == CardsCount() - 1 && !IsStock()) {
            card.IsDraggable = true;
            card.CardStatus = kFaceUp;
        } else if (firstTime || IsStock()) {
            card.IsDraggable = false;
            card.CardStatus = kFaceDown;
        } else if (IsWaste()) {
            // Covered waste cards keep their face but are locked; covered tableau cards match no
            // branch and keep their whole state.
            card.IsDraggable = false;
        }
        card.UpdateCardImg();
    }
    if (IsTableau()) FanOutDownwards();
    UpdateCardsActiveStatus();
}

float KlondikeDeck::SideShift(int index) const {
    constexpr int kFannedCards = 3;
    // Of five waste cards, indices 2, 3 and 4 get places 0, 1 and 2; lower ones go negative and
    // lie under the first.
    const int place = index - std::max(0, CardsCount() - kFannedCards);
    if (!IsWaste() || place <= 0) return 0;
    const float step = CardLogicComponent->GetSpaceFromDictionary(DeckSpacesTypes::DECK_SPACE_HORIONTAL_WASTE);
    return static_cast<float>(place) * step;
}

bool KlondikeDeck::AcceptCard(const Card& card) const {
    if (IsTableau()) return HasCards() ? ContinuesAlternating(card) : card.Number == kKing;
    // The stock and the waste accept nothing.
    return IsFoundation() && ContinuesSuit(card);
}

void KlondikeDeck::UpdateDraggableStatus() {
    // Legal moves keep the colours alternating.
    if (IsTableau()) MarkDraggableRun([](const Card&, const Card&) { return true; });
}

}  // namespace Kestrune::Controller
