/*
 * Keeps the cards of one pile in order, bottom first, along with the Deck pointer by which a card
 * knows its pile. Pushing sets that pointer, and Pop and RemoveFromArray clear it. Most questions
 * about a position in the pile rest on CardsFrom, the run from a card up to the top. The last
 * three methods hold the move rules that the variants' piles can share.
 */
#include "cardgame/deck.h"

#include <algorithm>

#include "cardgame/card_logic.h"

namespace Kestrune::Controller {

void Deck::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsStock() && !CardLogicComponent->IsBusy()) CardLogicComponent->OnClickPack();
}

// A card that is not in this pile gives an empty run. The span points into CardsArray, so it must
// not be used after the pile changes.
std::span<const Ref<Card>> Deck::CardsFrom(const Card& card) const {
    return {std::ranges::find(CardsArray, &card, &Ref<Card>::Get), CardsArray.end()};
}

Card* Deck::GetPreviousFromCard(const Card& card) const {
    // In a pile of 5, the third card from the bottom has a run of 3, so index is 2 and
    // CardsArray[1] is returned. The bottom card gives 0 and a stranger gives 5, and both fail the
    // range test.
    const int index = CardsCount() - CardsAmountFromCard(card);
    return index > 0 && index < CardsCount() ? CardsArray[index - 1].Get() : nullptr;
}

bool Deck::CanCardFaceTurnedUp(const Card& card) const {
    const Card* below = GetPreviousFromCard(card);
    return below && !below->IsDraggable;
}

void Deck::PushCard(Card& card) {
    PushCardArray({card}, true, kFaceUp);
}

void Deck::PushCardArray(const Cards& cards, bool isDraggable, int cardStatus) {
    for (const auto& card : cards) {
        card->Deck = this;
        card->IsDraggable = isDraggable;
        card->CardStatus = cardStatus;
        CardsArray.push_back(card);
    }
}

Card* Deck::Pop() {
    Card* top = GetTopCard();
    if (!top) return nullptr;
    top->Deck = nullptr;
    CardsArray.pop_back();
    return top;
}

Cards Deck::PopFromCard(const Card& card) {
    const auto run = CardsFrom(card);
    // Copied first, because removing cards from CardsArray would invalidate the span.
    Cards taken(run.begin(), run.end());
    RemoveFromArray(taken);
    return taken;
}

void Deck::RemoveFromArray(const Cards& cards) {
    for (const auto& card : cards) {
        if (std::erase(CardsArray, card) > 0) card->Deck = nullptr;
    }
}

void Deck::Clear() {
    while (HasCards()) Pop();
}

// Unlike Clear, this leaves the cards' Deck pointers as they were; the push that follows sets them
// anew.
void Deck::RestoreInitialState() {
    for (const auto& card : CardsArray) card->RestoreBackView();
    CardsArray.clear();
}

void Deck::MarkDraggableRun(bool (*fits)(const Card& lower, const Card& upper)) {
    const Card* upper = nullptr;
    for (auto place = CardsArray.rbegin(); place != CardsArray.rend(); ++place) {
        Card& card = **place;
        // Walking down from the top, one broken link ends the run for everything below it. With 5,
        // 6, 7, 9 from the top and fitting suits, the 5, 6 and 7 are draggable and the 9 is not.
        card.IsDraggable =
            !upper || (upper->IsDraggable && card.IsFaceUp() && card.Number == upper->Number + 1 && fits(card, *upper));
        upper = &card;
    }
}

bool Deck::ContinuesSuit(const Card& card) const {
    if (card.Deck->GetTopCard() != &card) return false;
    const Card* top = GetTopCard();
    return top ? card.CardType == top->CardType && card.Number == top->Number + 1 : card.Number == kAce;
}

// Call this only on a pile that has cards, as back() on an empty one is undefined. A red 8 on top
// takes a black 7.
bool Deck::ContinuesAlternating(const Card& card) const {
    const Card& top = *CardsArray.back();
    return top.CardColor != card.CardColor && top.Number == card.Number + 1;
}

}  // namespace Kestrune::Controller
