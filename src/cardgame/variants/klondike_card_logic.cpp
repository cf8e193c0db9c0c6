/*
 * Runs a Klondike table: the draw rule, the deal, the stock and the drops, with score data sent
 * through GameManager. The toggles set TempRule, which OnNewGameStart makes current. From then on
 * OnClickPack goes by CurrentRule to turn over one card or up to three, or to put the waste back.
 * IsNeedResetPack carries over from one click of the three-card draw to the next. OnDragEnd scores
 * the cards that a drop turns up or brings to a foundation.
 */
#include "cardgame/variants/klondike_card_logic.h"

#include <algorithm>

#include "cardgame/game_manager.h"
#include "cardgame/statistics_controller.h"
#include "cardgame/variants/easy_deal.h"
#include "cardgame/variants/rule_toggles.h"

namespace Kestrune::Controller {

void KlondikeCardLogic::InitCardLogic() {
    InitRuleToggles();
    CardLogic::InitCardLogic();
}

void KlondikeCardLogic::InitializeSpacesDictionary() {
    CardLogic::InitializeSpacesDictionary();
    // KlondikeDeck::SideShift uses this as the step between the fanned waste cards: a width of 230
    // gives 100.
    SpacesDict[DeckSpacesTypes::DECK_SPACE_HORIONTAL_WASTE] = DeckWidth() / 2.3f;
}

void KlondikeCardLogic::InitRuleToggles() {
    TempRule = CurrentRule;
    RuleToggles::Show(_oneDrawRuleToggle, CurrentRule == DeckRule::ONE_RULE);
    RuleToggles::Show(_threeDrawRuleToggle, CurrentRule == DeckRule::THREE_RULE);
}

void KlondikeCardLogic::SubscribeEvents() {
    constexpr auto choose = &KlondikeCardLogic::ChangeRuleTypeByToggle;
    RuleToggles::Subscribe(_oneDrawRuleToggle, this, choose, DeckRule::ONE_RULE);
    RuleToggles::Subscribe(_threeDrawRuleToggle, this, choose, DeckRule::THREE_RULE);
}

void KlondikeCardLogic::UnsubscribeEvents() {
    RuleToggles::Unsubscribe({_oneDrawRuleToggle, _threeDrawRuleToggle}, *this);
}

void KlondikeCardLogic::OnNewGameStart() {
    CurrentRule = TempRule;
    if (StatisticsController::Instance) StatisticsController::Instance->InitRuleToggle(CurrentRule);
    IsGameStarted = true;
}

void KlondikeCardLogic::GenerateRandomCardNums() {
    constexpr int kTableauCards = 28;
    CardLogic::GenerateRandomCardNums();
    if (CurrentDifficultyType == KlondikeDifficultyType::Easy) {
        // Seven piles take 1 + 2 + ... + 7 = 28 cards, dealt from the end of the array, so high
        // cards are traded out of the tableau as far as the budget goes.
        EaseDeal(CardNumberArray, CardHeight::High, kTableauCards, DifficultyReplaceAmount);
    }
}

void KlondikeCardLogic::InitDeckCards() {
    doneCards.clear();
    for (std::size_t row = 0; row < BottomDeckArray.size(); ++row) {
        // Row 0 gives a card to each pile, row 1 skips the first, and so on, so pile i ends with i
        // + 1 cards.
        for (const auto& deck : std::span(BottomDeckArray).subspan(row)) deck->PushCard(*PackDeck->Pop());
    }
    for (const auto& deck : AllDeckArray) {
        deck->UpdateCardsPosition(true);
        deck->UpdateDraggableStatus();
    }
}

void KlondikeCardLogic::OnDragEnd(Card& card) {
    // MoveCards puts the card in another pile, so the source is taken from card.Deck first.
    const Deck& source = *card.Deck;
    const auto [target, refused] = FindDropTarget(card);
    if (!target) {
        if (refused || !source.IsWaste()) PlaySound(AudioType::Error);
        return;
    }

    GameManager& game = *GameManagerComponent;
    Log::Info("Move :: {0}-{1}-{2}", source.deckCode, target->deckCode, card.cardCode);
    // Asked before the move, while the card still lies on the one that would be turned up.
    if (source.IsTableau() && source.CanCardFaceTurnedUp(card)) game.AddScoreValue(Public::SCORE_CARDFACETURNEDUP);
    MoveCards(card, *target);
    ActionAfterEachStep();

    if (target->IsFoundation()) {
        ScoreFoundationMove(card, *target);
    } else {
        PlaySound(AudioType::Move);
    }
    Log::Info("Score :: {0}", game.ScoreCount());
    Log::Info("Time :: {0}", game.TimeCount());
    game.SendScoreData(std::string{source.deckCode, target->deckCode} + card.cardCode);
}

void KlondikeCardLogic::ScoreFoundationMove(const Card& card, const Deck& foundation) {
    std::string key = fmt::format("{0}-{1}", foundation.deckCode, card.cardCode);
    // A card that returns to the same foundation scores and sounds just the first time; doneCards
    // is cleared with each deal.
    if (std::ranges::find(doneCards, key) == doneCards.end()) {
        doneCards.push_back(std::move(key));
        GameManagerComponent->AddScoreValue(Public::SCORE_MOVE_TO_ACE);
        PlaySound(AudioType::MoveToAce);
    }
    Log::Info("card.Deck.deckCode :: {0}", card.Deck->deckCode);
    Log::Info("targetDeck.deckCode :: {0}", foundation.deckCode);
    Log::Info("cardCode :: {}", card.cardCode);
}

void KlondikeCardLogic::OnClickPack() {
    if (!PackDeck->HasCards() && !WasteDeck->HasCards()) return PlaySound(AudioType::Error);
    // Taken before the draw but after the check, so a click on two empty piles leaves no snapshot.
    WriteUndoState(false);
    if (CurrentRule == DeckRule::ONE_RULE) {
        DrawOne();
    } else {
        DrawThree();
    }
    ActionAfterEachStep();
}

void KlondikeCardLogic::DrawOne() {
    if (PackDeck->HasCards()) {
        TurnOverTopOfPack();
        PlaySound(AudioType::MoveToWaste);
    } else {
        MoveFromWasteToPack();
        GameManagerComponent->AddScoreValue(Public::SCORE_OVER_PECKDECK_RESET);
        GameManagerComponent->SendScoreData("Deck Reset");
    }
}

void KlondikeCardLogic::DrawThree() {
    // An undo or a continued game forgets the flag, and may leave the stock empty all the same.
    if (std::exchange(IsNeedResetPack, false) || !PackDeck->HasCards()) return MoveFromWasteToPack();
    for (int drawn = 0; drawn < 3 && !IsNeedResetPack; ++drawn) {
        TurnOverTopOfPack();
        // With two cards in the stock, the second empties it: the loop stops without its sound,
        // and the next click puts the waste back.
        IsNeedResetPack = !PackDeck->HasCards();
        if (!IsNeedResetPack) PlaySound(AudioType::MoveToWaste);
    }
}

void KlondikeCardLogic::TurnOverTopOfPack() {
    WasteDeck->PushCard(*PackDeck->Pop());
    PackDeck->UpdateCardsPosition(false);
    // Laying out the waste turns the new card face up, makes it draggable and locks the one it
    // covers.
    WasteDeck->UpdateCardsPosition(false);
}

}  // namespace Kestrune::Controller
