/*
 * Carries a move from the drop to its consequences: it finds the pile that takes a card, moves the
 * cards, then updates the counters, the hints and the win check. It also tells the rest of the
 * table when a card is moving or auto-complete is playing, which is what holds back new input.
 */
#include "cardgame/card_logic.h"

#include <algorithm>

#include "cardgame/auto_complete_manager.h"
#include "cardgame/game_manager.h"
#include "cardgame/hint_manager.h"
#include "cardgame/public.h"
#include "cardgame/undo_performer.h"

namespace Kestrune::Controller {

void CardLogic::OnDisabled() {
    // OnCancelDrag ends in FinishDrag, which clears DraggedCard and returns the card to its pile
    // without a drop.
    if (DraggedCard) DraggedCard->OnCancelDrag();
    if (HintManagerComponent) HintManagerComponent->ResetHint();
}

bool CardLogic::IsCardMoving() const {
    return DraggedCard || HintManagerComponent->IsHintProcess;
}

bool CardLogic::IsBusy() const {
    return IsCardMoving() || AutoCompleteComponent->IsAutoCompleteActive;
}

CardLogic::Drop CardLogic::FindDropTarget(const Card& card) const {
    Drop drop;
    if (!card.IsDraggable) return drop;
    for (const auto& deck : AllDeckArray) {
        if (deck->IsWaste() || deck->IsStock() || !deck->OverlapWithCard(card)) continue;
        if (AllowsMove(card, *deck)) return {deck.Get()};
        // Reported only if no later pile accepts. With two piles under the card, the first
        // refusing and the second accepting, the result is the second pile with refused false.
        drop.refused = true;
    }
    return drop;
}

void CardLogic::MoveCards(Card& card, Deck& target) {
    // Held from the start, because card.Deck names the target once the cards are pushed there.
    Deck& source = *card.Deck;
    target.PushCardArray(source.PopFromCard(card), true, kFaceUp);
    target.UpdateCardsPosition(false);
    source.UpdateCardsPosition(false);
}

// Runs until Pop gives null, so an empty waste moves nothing, though the layout and the sound
// still follow.
void CardLogic::MoveFromWasteToPack() {
    while (Card* card = WasteDeck->Pop()) PackDeck->PushCard(*card);
    PackDeck->UpdateCardsPosition(false);
    WasteDeck->UpdateCardsPosition(false);
    PlaySound(AudioType::MoveToPack);
}

void CardLogic::ActionAfterEachStep() {
    _isUserMadeFirstMove = true;
    SetPackDeckBg();
    // Comes before CheckWinGame, so the winning move has been passed on when HasWinGame is called.
    GameManagerComponent->CardMove();
    if (AutoCompleteComponent->IsAutoCompleteActive) {
        HintManagerComponent->UpdateAvailableForAutoCompleteCards();
    } else {
        HintManagerComponent->UpdateAvailableForDragCards(false);
    }
    CheckWinGame();
}

void CardLogic::CheckWinGame() {
    // Only the count is tested; that the right cards lie there is left to the rules that let them
    // in.
    const auto isComplete = [](const Ref<Deck>& deck) { return deck->CardsCount() == Public::CARD_NUMS_OF_SUIT; };
    if (!std::ranges::all_of(AceDeckArray, isComplete)) return;
    GameManagerComponent->HasWinGame();
    IsGameStarted = false;
}

void CardLogic::WriteUndoState(bool isTemp) {
    UndoPerformerComponent->AddUndoState(AllDeckArray, isTemp);
    UndoPerformerComponent->ActivateUndoButton();
}

void CardLogic::SaveGameState(bool isTempState) {
    WriteUndoState(isTempState);
    const GameManager& game = *GameManagerComponent;
    UndoPerformerComponent->SaveGame(game.TimeCount(), game.StepCount(), game.ScoreCount());
}

void CardLogic::PlaySound(AudioType type) const {
    if (AudioCtrl) AudioCtrl->Play(type);
}

}  // namespace Kestrune::Controller
