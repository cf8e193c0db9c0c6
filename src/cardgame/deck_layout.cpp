/*
 * Places a pile's cards on the table and decides which are shown, dimmed or near enough for a
 * drop. Distances and sizes come from the pile's CardLogic, so CardLogicComponent must be set
 * first. FanOutDownwards measures the room below the pile and lets Squeeze shrink the usual steps
 * to fit it. Y decreases down the table.
 */
#include <algorithm>
#include <cmath>

#include "cardgame/card_logic.h"
#include "cardgame/deck.h"
#include "cardgame/public.h"
#include "engine/scene_object.h"
#include "engine/ui/image.h"

namespace Kestrune::Controller {
namespace {

using enum DeckSpacesTypes;

/// A card that only grazes a pile's side by this much is not over it.
constexpr float kDropMargin = 10;
/// How much of its usual strip a face-down card keeps in a pile that is too long.
constexpr float kLeastClosedShare = 0.3f;

struct FanSteps {
    float opened, closed;
};

/// Face-down cards have nothing to show, so they close up first.
FanSteps Squeeze(FanSteps steps, float openedCards, float closedCards, float room) {
    // Say the steps are 40 and 20, with 5 open and 5 closed cards. A room of 250 leaves 50 for the
    // closed ones, so they shrink to 10 and the open step stays 40. A room of 150 would need -10,
    // so the closed step stops at 6 and the open step becomes (150 - 30) / 5 = 24.
    if (closedCards > 0) {
        const float fitting = (room - openedCards * steps.opened) / closedCards;
        steps.closed = std::clamp(fitting, steps.closed * kLeastClosedShare, steps.closed);
    }
    // Uses the closed step already reduced above, so the order of the two steps matters. The count
    // tests also prevent a division by zero.
    if (openedCards > 0) steps.opened = std::min(steps.opened, (room - closedCards * steps.closed) / openedCards);
    return steps;
}

}  // namespace

Vec2 Deck::Position() const {
    return Object().WorldPosition();
}

void Deck::SetCardsToTop(const Card& card) {
    // Going bottom first leaves the top card frontmost, so the run keeps its own order.
    for (const auto& lifted : CardsFrom(card)) lifted->Object().BringToFront();
}

void Deck::SetPositionFromCard(const Card& card, float x, float y) {
    const float step = CardLogicComponent->GetSpaceFromDictionary(DECK_SPACE_VERTICAL_BOTTOM_OPENED);
    for (const auto& carried : CardsFrom(card)) {
        carried->SetPosition({x, y});
        y -= step;
    }
}

bool Deck::OverlapWithCard(const Card& card) const {
    if (card.Deck == this) return false;
    // In a fanned pile the target is the top card's height, not the pile's origin.
    const Vec2 landing{Position().x, HasCards() ? GetTopCard()->Position().y : Position().y};
    const Vec2 distance = card.Position() - landing;
    return std::abs(distance.x) <= CardLogicComponent->DeckWidth() - kDropMargin &&
           std::abs(distance.y) <= CardLogicComponent->DeckHeight();
}

void Deck::FanOutDownwards() {
    if (!HasCards()) return;
    const CardLogic& table = *CardLogicComponent;
    Vec2 place = Position();

    // The top card covers nothing and needs no step. The early return for an empty pile keeps
    // size() - 1 from wrapping round.
    const auto covered = std::span(CardsArray).first(CardsArray.size() - 1);
    const auto opened = static_cast<float>(std::ranges::count_if(covered, &Card::IsFaceUp));
    const FanSteps usual{table.GetSpaceFromDictionary(DECK_SPACE_VERTICAL_BOTTOM_OPENED),
                         table.GetSpaceFromDictionary(DECK_SPACE_VERTICAL_BOTTOM_CLOSED)};
    // Half a card is held back so that the lower edge of the last card stays above the floor: 100
    // - 80 / 2 - (-200) gives 260.
    const float room = place.y - table.DeckHeight() / 2 - table.TableauFloor;
    const FanSteps steps = Squeeze(usual, opened, static_cast<float>(covered.size()) - opened, room);

    for (const auto& card : CardsArray) {
        card->SetPosition(place);
        place.y -= card->IsFaceUp() ? steps.opened : steps.closed;
    }
}

void Deck::UpdateCardsActiveStatus() {
    if (IsStock()) {
        ShowOnlyTop(2);
    } else {
        ShowOnlyTop(IsFoundation() || IsWaste() ? 4 : CardsCount());
    }
}

void Deck::ShowOnlyTop(int count) {
    // A count larger than the pile shows every card: with 3 cards and a count of 4 the limit is
    // -1.
    for (int i = 0; i < CardsCount(); ++i) CardsArray[i]->Object().SetActive(i >= CardsCount() - count);
}

void Deck::DimStuckCards() {
    const CardLogic& table = *CardLogicComponent;
    for (const auto& card : CardsArray) {
        const bool dim = table.HighlightDraggable && IsTableau() && card->IsFaceUp() && !card->IsDraggable;
        // The normal colour is written too, so a card that was dimmed recovers once it can be
        // moved.
        card->SetBackgroundColor(dim ? table.NondraggableColor : table.DraggableColor);
    }
}

void Deck::SetBackgroundImg(const std::string& name) {
    _backgroundImage->SetSprite(CardLogicComponent->LoadSprite(Public::PATH_TO_DECKS_IN_RESOURCES + name));
}

}  // namespace Kestrune::Controller
