/*
 * Records the whole table as a list of snapshots and puts the newest one back. AddUndoState copies
 * the piles, card by card, to the end of States. Undo drops the temporary snapshots, lays out the
 * last real one and then removes it; ResumeLoadedGame lays out the last snapshot of either kind.
 * Both go through Restore, which gathers the cards in the stock and deals them out again by
 * record. The button and its count follow from the same list and from AvailableUndoCounts.
 */
#include "cardgame/undo_performer.h"

#include <algorithm>

#include "cardgame/card_logic.h"
#include "cardgame/game_manager.h"
#include "cardgame/hint_manager.h"
#include "engine/animator.h"
#include "engine/host/settings_store.h"
#include "engine/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Kestrune::Controller {
namespace {

CardRecord RecordOf(const Card& card) {
    const Vec2 position = card.Object().LocalPosition();
    return {.CardType = card.CardType,
            .CardNumber = card.CardNumber,
            .Number = card.Number,
            .CardStatus = card.CardStatus,
            .CardColor = card.CardColor,
            .IsDraggable = card.IsDraggable,
            .IndexZ = card.IndexZ,
            .SiblingIndex = card.Object().SiblingIndex(),
            .DeckNum = card.Deck->DeckNum,
            .Position = {position.x, position.y}};
}

// Colour, position and sibling index are in the record but are not read back here; Restore lays
// the pile out anew instead.
void Apply(const CardRecord& record, Card& card) {
    card.SetIdentity({record.CardType, record.Number});
    card.CardNumber = record.CardNumber;
    card.CardStatus = record.CardStatus;
    card.IsDraggable = record.IsDraggable;
    card.IndexZ = record.IndexZ;
}

}  // namespace

void UndoPerformer::AddUndoState(const Decks& allDeckArray, bool isTemp) {
    UndoStates& state = StatesData().States.emplace_back(UndoStates{.IsTemp = isTemp});
    state.DecksRecord.reserve(allDeckArray.size());
    for (const auto& deck : allDeckArray) {
        DeckRecord& record = state.DecksRecord.emplace_back(DeckRecord{.DeckNum = deck->DeckNum});
        record.CardsRecord.reserve(deck->CardsArray.size());
        for (const auto& card : deck->CardsArray) record.CardsRecord.push_back(RecordOf(*card));
    }
}

void UndoPerformer::Undo(bool removeOnlyState) {
    if (removeOnlyState) return DropNewestTemporaryState();
    if (!HasStepToUndo() || _cardLogicComponent->IsBusy()) return;
    // With two undos left, two calls count 2 to 1 to 0, and the third opens the ads with the
    // snapshots untouched. A count of -1 passes both tests and stays -1.
    if (IsCountable && AvailableUndoCounts == 0) return _gameMgrComponent->OnClickGetUndoAdsBtn();
    if (IsCountable && AvailableUndoCounts > 0) --AvailableUndoCounts;

    DropTemporaryStates();
    Restore(StatesData().States.back());
    _gameMgrComponent->CardMove();
    // Restore reads the snapshot by reference, so it can be removed only after that call.
    StatesData().States.pop_back();
    ActivateUndoButton();
}

void UndoPerformer::ResumeLoadedGame() {
    IsCountable = StatesData().IsCountable;
    AvailableUndoCounts = StatesData().AvailableUndoCounts;
    InitCardsNumberArray();
    // The newest snapshot may be a temporary one, so it is laid out before those are erased. The
    // list must not be empty here.
    Restore(StatesData().States.back());
    DropTemporaryStates();
    ActivateUndoButton();
}

void UndoPerformer::Restore(const UndoStates& state) {
    CardLogic& table = *_cardLogicComponent;
    _hintComponent->IsHintWasUsed = false;
    table.IsNeedResetPack = false;

    for (const auto& deck : table.AllDeckArray) deck->Clear();
    // The stock is the last pile of a snapshot, so it is left with exactly as many cards as it needs.
    table.PackDeck->PushCardArray(table.CardsArray, false, kFaceDown);
    for (const DeckRecord& record : state.DecksRecord) {
        Deck& deck = *table.AllDeckArray[record.DeckNum];
        for (std::size_t i = 0; i < record.CardsRecord.size(); ++i) {
            // Any card object will do, as Apply gives it its identity. With 52 cards and 28
            // recorded outside the stock, 24 are left for the stock's own records.
            if (!deck.IsStock()) deck.PushCard(*table.PackDeck->Pop());
            Apply(record.CardsRecord[i], *deck.CardsArray[i]);
        }
        // False keeps the faces just applied: on true, KlondikeDeck turns covered tableau cards
        // face down.
        deck.UpdateCardsPosition(false);
        deck.UpdateBackgroundColor();
    }
    table.SetPackDeckBg();
    _hintComponent->UpdateAvailableForDragCards(false);
}

// Auto-complete plays on in a window without the focus, so there may be real steps on top of it.
void UndoPerformer::DropNewestTemporaryState() {
    auto& states = StatesData().States;
    const auto newest = std::ranges::find_if(states.rbegin(), states.rend(), &UndoStates::IsTemp);
    // base() points one past the element found. For real, temporary, real it gives index 2, and
    // the one before it, index 1, is erased.
    if (newest != states.rend()) states.erase(std::prev(newest.base()));
}

void UndoPerformer::DropTemporaryStates() {
    std::erase_if(StatesData().States, std::mem_fn(&UndoStates::IsTemp));
}

bool UndoPerformer::HasStepToUndo() {
    return !std::ranges::all_of(StatesData().States, &UndoStates::IsTemp);
}

bool UndoPerformer::IsHasUndoState() {
    return HasStepToUndo() && (!IsCountable || AvailableUndoCounts != 0);
}

void UndoPerformer::ResetUndoStates() {
    AnimateButton(false);
    AvailableUndoCounts = DefaultUndoCounts;
    StatesData().States.clear();
    ActivateUndoButton();
}

void UndoPerformer::ActivateUndoButton() {
    // With steps but no undos left the button stays clickable, since Undo then leads to the ads.
    // The animation is only started here; ResetUndoStates and UpdateUndoCounts stop it.
    if (HasStepToUndo() && !IsHasUndoState()) AnimateButton(true);
    if (_undoButton) _undoButton->SetInteractable(HasStepToUndo());
    ShowCount(IsCountable && IsHasUndoState());
}

void UndoPerformer::UpdateUndoCounts() {
    if (!IsCountable) return;
    AnimateButton(false);
    AvailableUndoCounts = DefaultUndoCounts;
    ShowCount(true);
}

void UndoPerformer::AnimateButton(bool animate) {
    if (std::exchange(_isButtonAnimated, animate) == animate || !_undoButtonAnim) return;
    _undoButtonAnim->SetBool(_undoBtnAnimationKey, animate);
}

void UndoPerformer::ShowCount(bool show) const {
    if (!_undoAvailableCountsText) return;
    _undoAvailableCountsText->SetText(std::to_string(AvailableUndoCounts));
    _undoAvailableCountsText->SetEnabled(show);
}

void UndoPerformer::InitCardsNumberArray() {
    _cardLogicComponent->InitSpecificCardNums(StatesData().CardsNums);
}

void UndoPerformer::DeleteLastGame() {
    Host().settings.DeleteKey(LastGameKey());
}

}  // namespace Kestrune::Controller
