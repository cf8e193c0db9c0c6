/*
 * Finds the moves that the table allows and slides cards to show or play them. FindCandidates
 * gathers the cards that may move, and GenerateHints pairs them with decks, fills the two hint
 * lists and sets the buttons. Hint then starts HintTranslate, which picks one entry and moves its
 * card a little each frame until ResetHint tidies up. The entries hold positions, so the lists
 * must be built again after the table changes.
 */
#include "cardgame/hint_manager.h"

#include <algorithm>

#include "cardgame/auto_complete_manager.h"
#include "cardgame/card_logic.h"
#include "engine/game_time.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/ui/button.h"

namespace Kestrune::Controller {

void HintManager::UpdateAvailableForDragCards(bool isAutoComplete) {
    FindCandidates(!isAutoComplete);
    GenerateHints(false);
}

void HintManager::UpdateAvailableForAutoCompleteCards() {
    FindCandidates(false);
    GenerateHints(true);
}

void HintManager::FindCandidates(bool withFoundations) {
    IsAvailableForMoveCardArray.clear();
    for (const auto& card : _cardLogicComponent->CardsArray) {
        if (!card->IsDraggable || !card->Deck) continue;
        // A foundation offers at most its top card, and only when the caller asks for foundations.
        if (card->Deck->IsFoundation() && !(withFoundations && card == card->Deck->GetTopCard())) continue;
        IsAvailableForMoveCardArray.push_back(card);
    }
}

void HintManager::GenerateHints(bool isAutoComplete) {
    // The old index could point past the end of the new list.
    CurrentHintIndex = 0;
    Hints.clear();
    AutoCompleteHints.clear();

    const CardLogic& table = *_cardLogicComponent;
    for (const auto& card : IsAvailableForMoveCardArray) {
        // A foundation's top card may be listed as movable, but it is not suggested as a hint.
        if (card->Deck->IsFoundation()) continue;
        for (const auto& deck : table.AllDeckArray) {
            if (deck == card->Deck || !table.AllowsMove(*card, *deck)) continue;
            const Card* onto = deck->GetTopCard();
            const bool useful = IsUseful({*card, *deck, card->Deck->GetPreviousFromCard(*card), onto});
            // In this mode both lists end up with the same moves; otherwise Hints also keeps the
            // moves that are allowed but not useful.
            if (isAutoComplete && !useful) continue;

            // The space is subtracted to land lower: on a tableau card at height 100 with a space
            // of 30, the card stops at 70. Elsewhere the space is 0 and it lands right on top, and
            // an empty deck takes it at its own position.
            const Vec2 landing = onto ? onto->Position() - GetHintSpace(onto) : deck->Position();
            Hints.push_back({card, card->Position(), landing, deck});
            if (useful) AutoCompleteHints.push_back(Hints.back());
        }
    }
    ActivateHintButton(IsHasHint());
    ActivateAutoCompleteHintButton(IsHasAutoCompleteHint());
}

Vec2 HintManager::GetHintSpace(const Card* targetCard) const {
    if (!targetCard || !targetCard->Deck->IsTableau()) return {0, 0};
    return {0, _cardLogicComponent->GetSpaceFromDictionary(DeckSpacesTypes::DECK_SPACE_VERTICAL_BOTTOM_OPENED)};
}

Card* HintManager::GetCurrentHintCard(bool isAutoComplete) const {
    const auto& hints = isAutoComplete ? AutoCompleteHints : Hints;
    return hints.empty() ? nullptr : hints.front().HintCard.Get();
}

void HintManager::ActivateHintButton(bool isActive) {
    if (_hintButton) _hintButton->SetInteractable(isActive);
}

void HintManager::ActivateAutoCompleteHintButton(bool isActive) {
    if (isActive) {
        _autoCompleteComponent->ActivateAutoCompleteAvailability();
    } else {
        _autoCompleteComponent->DeactivateAutoCompleteAvailability();
    }
}

void HintManager::Hint(HintData data) {
    if (!IsHasHint() || _cardLogicComponent->IsCardMoving() || !Object().IsActiveInScene()) return;
    if (data.HintButtonPressed) _cardLogicComponent->PlaySound(CardLogic::AudioType::Hint);
    _slide = StartRoutine(HintTranslate(std::move(data)));
}

// Auto-complete takes the first useful move, the button takes the one at CurrentHintIndex, and a
// tap takes what PickTappedHint finds. The button's case relies on Hint having checked that there
// are hints. Null means that no card will slide.
const HintElement* HintManager::PickHint(const HintData& data) {
    if (data.Type == HintType::AutoComplete) return IsHasAutoCompleteHint() ? &AutoCompleteHints.front() : nullptr;
    if (!data.Card) return &Hints[CurrentHintIndex];

    const HintElement* hint = PickTappedHint(*data.Card);
    if (!hint) {
        _cardLogicComponent->PlaySound(CardLogic::AudioType::Error);
        Log::Warning("After double tap! This Card: {} is not available for complete to ace pack.",
                     data.Card->CardNumber);
        CurrentHintIndex = 0;
    }
    return hint;
}

const HintElement* HintManager::PickTappedHint(const Card& card) {
    const auto first = std::ranges::find_if(Hints, [&](const HintElement& hint) { return hint.HintCard == &card; });
    return first != Hints.end() ? &*first : nullptr;
}

Routine HintManager::HintTranslate(HintData data) {
    const HintElement* picked = PickHint(data);
    if (!picked) co_return;
    // Copied, because the lists may be rebuilt while the slide waits between frames, and the
    // pointer would then dangle.
    const HintElement hint = *picked;
    Card& card = *hint.HintCard;

    IsHintProcess = true;
    _slidingCard = card;
    // Must be read before SetCardsToTop changes the drawing order, as ResetHint puts the card back
    // at this place.
    CurrentHintSiblingIndex = card.Object().SiblingIndex();
    card.Deck->SetCardsToTop(card);
    for (float progress = 0; progress < 1;) {
        // With a HintTime of 0.75, a frame of 0.15 seconds adds 0.2. The cap at 1 makes the last
        // step end exactly on the landing place, however long the frame was.
        progress = std::min(1.f, progress + GameTime::Delta() / data.HintTime);
        const Vec2 place = hint.FromPosition + (hint.ToPosition - hint.FromPosition) * progress;
        card.Deck->SetPositionFromCard(card, place.x, place.y);
        co_await NextFrame();
    }

    // A tap or auto-complete drops the card for real. A shown hint only moves the index on and
    // starts over after the last: with 3 hints, 2 is followed by 0.
    if (data.Type != HintType::Hint) {
        _cardLogicComponent->OnDragEnd(card);
    } else if (++CurrentHintIndex >= std::ssize(Hints)) {
        CurrentHintIndex = 0;
    }
    ResetHint();
}

void HintManager::ResetHint() {
    _slide.Stop();
    IsHintProcess = false;
    // The card is forgotten as it is read, so a call without a slide in progress moves nothing.
    // The deck then lays out its cards anew, which takes the card back from wherever the slide had
    // brought it.
    if (const auto card = std::exchange(_slidingCard, nullptr)) {
        card->Object().SetSiblingIndex(CurrentHintSiblingIndex);
        card->Deck->UpdateCardsPosition(false);
    }
}

}  // namespace Kestrune::Controller
