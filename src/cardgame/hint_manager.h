#pragma once

#include <vector>

#include "cardgame/deck.h"

namespace Solitaire {
class Button;
}

namespace Kestrune::Model {

/// One possible move, with the places in the world between which the card slides.
struct HintElement {
    Ref<Controller::Card> HintCard;
    Vec2 FromPosition{0};
    Vec2 ToPosition{0};
    Ref<Controller::Deck> DestinationDeck;
};

}  // namespace Kestrune::Model

namespace Kestrune::Controller {

class AutoCompleteManager;
using Model::HintElement;

enum class HintType { Hint, CardClick, AutoComplete };

/// A request to show or to play a hint.
struct HintData {
    /// How long the card slides.
    float HintTime = 0;
    HintType Type = HintType::Hint;
    /// The card that was tapped, if one was.
    Ref<Controller::Card> Card;
    bool HintButtonPressed = false;
};

/// Knows the possible moves, and slides cards for the hint button, for taps and for auto-complete. A slide that is
/// meant as a move ends in the table's own drop, so it scores and is posted like a drag.
class HintManager : public Component {
public:
    void OnDestroyed() override { _slide.Stop(); }

    virtual Routine HintTranslate(HintData data);
    /// These two find the moves anew; the second finds only the useful ones.
    virtual void UpdateAvailableForDragCards(bool isAutoComplete);
    virtual void UpdateAvailableForAutoCompleteCards();
    virtual void GenerateHints(bool isAutoComplete);
    /// How far below `targetCard` a card lands on it.
    virtual Vec2 GetHintSpace(const Card* targetCard) const;

    /// Does nothing without a possible move, while a card is moving, or on a hidden table.
    void Hint(HintData data);
    void HintButtonAction() { Hint({HintTranslateTime, HintType::Hint, nullptr, true}); }
    void HintAndSetByClick(Card& card) { Hint({TapToPlaceTranslateTime, HintType::CardClick, card, false}); }
    void HintAndSet(float time) { Hint({time, HintType::AutoComplete, nullptr, false}); }
    /// Calls off the slide in progress and puts its card back.
    void ResetHint();

    bool IsHasHint() const { return !Hints.empty(); }
    bool IsHasAutoCompleteHint() const { return !AutoCompleteHints.empty(); }
    Card* GetCurrentHintCard(bool isAutoComplete) const;
    void ActivateHintButton(bool isActive);
    void ActivateAutoCompleteHintButton(bool isActive);

    Cards IsAvailableForMoveCardArray;
    /// By card, in the order of the table's `CardsArray`, and then by destination.
    std::vector<HintElement> Hints;
    /// Those of them that get the game somewhere.
    std::vector<HintElement> AutoCompleteHints;
    /// The hint that the button shows next.
    int CurrentHintIndex = 0;
    /// The sliding card's place in the drawing order before it set off.
    int CurrentHintSiblingIndex = 0;
    bool IsHintProcess = false;
    bool IsHintWasUsed = false;
    float TapToPlaceTranslateTime = 0.2f;
    float HintTranslateTime = 0.75f;

    Ref<CardLogic> _cardLogicComponent;
    Ref<AutoCompleteManager> _autoCompleteComponent;
    Ref<Button> _hintButton;

protected:
    /// A move that the rules allow.
    struct Move {
        const Card& card;
        const Deck& destination;
        /// The card that it leaves, and the one that it lands on.
        const Card* below;
        const Card* onto;

        bool IsBetweenEqualRanks() const { return below && onto && below->IsFaceUp() && below->Number == onto->Number; }
    };

    /// Whether auto-complete may make the move. No series of useful moves may lead back to where it began.
    virtual bool IsUseful(const Move& move) const = 0;
    /// The move that a tap on `card` makes: by default its first.
    virtual const HintElement* PickTappedHint(const Card& card);

private:
    void FindCandidates(bool withFoundations);
    const HintElement* PickHint(const HintData& data);

    RoutineHandle _slide;
    Ref<Card> _slidingCard;
};

}  // namespace Kestrune::Controller
