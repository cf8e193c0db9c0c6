/*
 * Runs a Spider table: the choice of suits, the deal, the drops and the extra cards from the
 * stock. The toggles write to TempSuitsType, and OnNewGameStart makes it the type that SpiderCard
 * reads to turn numbers into cards. A drop and a deal from the stock both take a snapshot, move
 * cards and then let TryCompleteDeck carry a finished run to a foundation before
 * ActionAfterEachStep.
 */
#include "cardgame/variants/spider_card_logic.h"

#include <algorithm>

#include "cardgame/game_manager.h"
#include "cardgame/variants/rule_toggles.h"
#include "cardgame/variants/spider_deck.h"

namespace Kestrune::Controller {

using enum SpiderSuitsType;

int SuitCount(SpiderSuitsType type) {
    switch (type) {
        case OneSuit:
            return 1;
        case TwoSuits:
            return 2;
        case FourSuits:
            return 4;
    }
    return 0;
}

void SpiderCardLogic::InitCardLogic() {
    InitSuitsToggles();
    CardLogic::InitCardLogic();
}

void SpiderCardLogic::InitializeSpacesDictionary() {
    CardLogic::InitializeSpacesDictionary();
    SpacesDict[DeckSpacesTypes::DECK_PACK_HORIZONTAL] = DeckWidth() / 3;
}

void SpiderCardLogic::InitSuitsToggles() {
    TempSuitsType = CurrentSpiderSuitsType;
    RuleToggles::Show(_oneSuitToggle, TempSuitsType == OneSuit);
    RuleToggles::Show(_twoSuitsToggle, TempSuitsType == TwoSuits);
    RuleToggles::Show(_fourSuitsToggle, TempSuitsType == FourSuits);
}

void SpiderCardLogic::SubscribeEvents() {
    constexpr auto choose = &SpiderCardLogic::ChangeSuitsTypeByToggle;
    RuleToggles::Subscribe(_oneSuitToggle, this, choose, OneSuit);
    RuleToggles::Subscribe(_twoSuitsToggle, this, choose, TwoSuits);
    RuleToggles::Subscribe(_fourSuitsToggle, this, choose, FourSuits);
}

void SpiderCardLogic::UnsubscribeEvents() {
    RuleToggles::Unsubscribe({_oneSuitToggle, _twoSuitsToggle, _fourSuitsToggle}, *this);
}

void SpiderCardLogic::OnNewGameStart() {
    IsGameStarted = true;
    CurrentSpiderSuitsType = TempSuitsType;
}

void SpiderCardLogic::InitDeckCards() {
    for (std::size_t pile = 0; pile < BottomDeckArray.size(); ++pile) {
        // With ten piles this deals 4 * 6 + 6 * 5 = 54 cards; a pack of 104 keeps 50 in the stock,
        // enough for five more rounds.
        const int cards = pile < 4 ? 6 : 5;
        for (int i = 0; i < cards; ++i) BottomDeckArray[pile]->PushCard(*PackDeck->Pop());
    }
    for (const auto& deck : AllDeckArray) deck->UpdateCardsPosition(true);
}

void SpiderCardLogic::OnDragEnd(Card& card) {
    Deck* target = FindDropTarget(card).target;
    if (!target) return PlaySound(AudioType::Error);
    WriteUndoState(false);
    MoveCards(card, *target);
    // Done within the same step, so the one snapshot taken above undoes the move and the finished
    // run together.
    TryCompleteDeck(dynamic_cast<SpiderDeck&>(*target));
    ActionAfterEachStep();
    PlaySound(AudioType::Move);
}

void SpiderCardLogic::OnClickPack() {
    // One empty pile blocks the deal. The test is made once, so a pile emptied by a finished run
    // during the loop does not stop it.
    if (!PackDeck->HasCards() || !std::ranges::all_of(BottomDeckArray, &Deck::HasCards)) {
        return PlaySound(AudioType::Error);
    }
    WriteUndoState(false);
    for (const auto& deck : BottomDeckArray) {
        if (!PackDeck->HasCards()) break;
        deck->PushCard(*PackDeck->Pop());
        deck->UpdateCardsPosition(false);
        TryCompleteDeck(dynamic_cast<SpiderDeck&>(*deck));
        PlaySound(AudioType::Move);
    }
    PackDeck->UpdateCardsPosition(false);
    ActionAfterEachStep();
    PlaySound(AudioType::Move);
}

void SpiderCardLogic::TryCompleteDeck(SpiderDeck& deck) {
    const Cards run = deck.GetCompletedDeck();
    const auto foundation = std::ranges::find_if_not(AceDeckArray, &Deck::HasCards);
    // Nothing happens unless there is a finished run and a foundation still empty; each foundation
    // takes one run.
    if (run.empty() || foundation == AceDeckArray.end()) return;

    deck.RemoveFromArray(run);
    (*foundation)->PushCardArray(run, false, kFaceUp);
    (*foundation)->UpdateCardsPosition(false);
    GameManagerComponent->AddScoreValue(Public::SCORE_MOVE_TO_OTHER);
    PlaySound(AudioType::MoveToAce);
    deck.UpdateCardsPosition(false);
}

}  // namespace Kestrune::Controller
