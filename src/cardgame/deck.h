#pragma once

#include <span>
#include <string>
#include <vector>

#include "cardgame/card.h"

namespace Kestrune::Controller {

/// One pile of cards. A variant's pile says what it accepts and how its cards lie.
class Deck : public InputTarget {
public:
    void OnPointerClick(const PointerEvent& event) override;
    /// As a card's: the stock is tapped again and again.
    bool TakesTapsAtOnce() const override { return true; }

    /// Puts every card in its place, with its face and its draggability. `firstTime` turns down all but the top card.
    virtual void UpdateCardsPosition(bool firstTime) = 0;
    /// Hides the cards that others cover completely.
    virtual void UpdateCardsActiveStatus();
    /// Whether `card` may be dropped here, with the cards above it.
    virtual bool AcceptCard(const Card& card) const = 0;
    virtual void UpdateDraggableStatus() = 0;
    virtual void UpdateBackgroundColor() = 0;

    bool IsTableau() const { return Type == DeckType::DECK_TYPE_BOTTOM; }
    bool IsFoundation() const { return Type == DeckType::DECK_TYPE_ACE; }
    bool IsStock() const { return Type == DeckType::DECK_TYPE_PACK; }
    bool IsWaste() const { return Type == DeckType::DECK_TYPE_WASTE; }
    bool IsFreeCell() const { return Type == DeckType::DECK_TYPE_FREECELL; }

    bool HasCards() const { return !CardsArray.empty(); }
    int CardsCount() const { return static_cast<int>(CardsArray.size()); }
    Card* GetTopCard() const { return HasCards() ? CardsArray.back().Get() : nullptr; }
    /// The card directly below; none for the bottom card or a stranger.
    Card* GetPreviousFromCard(const Card& card) const;
    int CardsAmountFromCard(const Card& card) const { return static_cast<int>(CardsFrom(card).size()); }
    /// Whether moving `card` away uncovers a card that could not be played before.
    bool CanCardFaceTurnedUp(const Card& card) const;

    /// The card arrives face up and draggable.
    void PushCard(Card& card);
    void PushCardArray(const Cards& cards, bool isDraggable, int cardStatus);
    Card* Pop();
    /// Takes off `card` and those above it, bottom first.
    Cards PopFromCard(const Card& card);
    void RemoveFromArray(const Cards& cards);
    void Clear();
    /// Turns the cards down and lets go of them, for a deal that is about to push them all onto the stock.
    void RestoreInitialState();

    /// In the world.
    Vec2 Position() const;
    /// These two act on `card` and the cards above it.
    void SetCardsToTop(const Card& card);
    void SetPositionFromCard(const Card& card, float x, float y);
    /// Whether a card of another pile is near enough to be dropped here.
    bool OverlapWithCard(const Card& card) const;
    void SetBackgroundImg(const std::string& name);

    /// Its index in the table's `AllDeckArray`.
    int DeckNum = 0;
    DeckType Type = DeckType::DECK_TYPE_EMPTY;
    /// Bottom first.
    Cards CardsArray;
    /// Names the pile in the moves posted to the service.
    char deckCode = '?';

    Ref<CardLogic> CardLogicComponent;
    Ref<Image> _backgroundImage;

protected:
    /// Spreads the cards downwards, closer together when they would reach past the table's `TableauFloor`.
    void FanOutDownwards();
    void ShowOnlyTop(int count);
    /// Leaves draggable the top card and the face-up cards that continue it downwards, in rank and by `fits`.
    void MarkDraggableRun(bool (*fits)(const Card& lower, const Card& upper));
    /// Dims the face-up cards of a tableau pile that cannot be moved, if the player wants that.
    void DimStuckCards();
    /// The rule of a foundation: single cards, in suit, from the ace up.
    bool ContinuesSuit(const Card& card) const;
    /// The rule of a tableau pile that has cards: down, in alternating colours.
    bool ContinuesAlternating(const Card& card) const;

private:
    std::span<const Ref<Card>> CardsFrom(const Card& card) const;
};

using Decks = std::vector<Ref<Deck>>;

}  // namespace Kestrune::Controller
