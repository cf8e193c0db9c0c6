/*
 * Lays out a Spider pile and decides which cards it takes, which may be dragged and when a whole
 * suit has come together. UpdateCardsPosition sets the place and face of the cards, then refreshes
 * the draggable flags, the fan and the active objects. GetCompletedDeck reads the IsDraggable
 * flags left by UpdateDraggableStatus, so these must be current when it is called.
 */
#include "cardgame/variants/spider_deck.h"

#include "cardgame/card_logic.h"
#include "cardgame/public.h"
#include "engine/scene_object.h"

namespace Kestrune::Controller {
namespace {

constexpr int kCardsPerDeal = 10;

}  // namespace

void SpiderDeck::UpdateCardsPosition(bool firstTime) {
    const Vec2 origin = Position();
    const float stackStep = CardLogicComponent->GetSpaceFromDictionary(DeckSpacesTypes::DECK_PACK_HORIZONTAL);
    for (int i = 0; i < CardsCount(); ++i) {
        Card& card = *CardsArray[i];
        card.Object().BringToFront();
        // Integer division groups the stock by deals: card 9 belongs to stack 0, card 10 to stack
        // 1.
        const int stack = IsStock() ? i / kCardsPerDeal : 0;
        if (!IsTableau()) card.SetPosition(origin - Vec2(stackStep * static_cast<float>(stack), 0));

        // After the first layout, the lower cards of a tableau pile keep the face they had, so a
        // run already turned up stays visible.
        if (i == CardsCount() - 1 && !IsStock()) {
            card.CardStatus = kFaceUp;
        } else if (firstTime || IsStock()) {
            card.CardStatus = kFaceDown;
        }
        card.UpdateCardImg();
    }
    UpdateDraggableStatus();
    if (IsTableau()) FanOutDownwards();
    UpdateCardsActiveStatus();
}

void SpiderDeck::UpdateCardsActiveStatus() {
    if (!IsStock()) return Deck::UpdateCardsActiveStatus();
    // With 30 cards, those at 0, 9, 19 and 29 stay active: the bottom card and the last of each
    // deal.
    for (int i = 0; i < CardsCount(); ++i) CardsArray[i]->Object().SetActive(i == 0 || (i + 1) % kCardsPerDeal == 0);
}

bool SpiderDeck::AcceptCard(const Card& card) const {
    return IsTableau() && (!HasCards() || GetTopCard()->Number == card.Number + 1);
}

void SpiderDeck::UpdateDraggableStatus() {
    if (IsTableau()) {
        MarkDraggableRun([](const Card& lower, const Card& upper) { return lower.CardType == upper.CardType; });
    } else {
        for (const auto& card : CardsArray) card->IsDraggable = false;
    }
    UpdateBackgroundColor();
}

Cards SpiderDeck::GetCompletedDeck() const {
    constexpr int kRunLength = Public::CARD_NUMS_OF_SUIT;
    // Only a falling run of one suit is draggable, and one of this length can only be the whole suit.
    if (!IsTableau() || CardsCount() < kRunLength || !CardsArray[CardsCount() - kRunLength]->IsDraggable) return {};
    return {CardsArray.rbegin(), CardsArray.rbegin() + kRunLength};
}

}  // namespace Kestrune::Controller
