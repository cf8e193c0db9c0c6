/*
 * Runs a FreeCell table: the choice of rules, the list of piles, the deal and the drops. The
 * toggles write to the Temp fields; OnNewGameStart copies them to the Current ones and rebuilds
 * AllDeckArray with just the cells in use. GetSuperMovesAmount counts the empty piles of that
 * list, so the longest legal run follows from it. OnDragEnd takes a drop from the search for a
 * target through the snapshot and the move to the score and the sound.
 */
#include "cardgame/variants/freecell_card_logic.h"

#include "cardgame/game_manager.h"
#include "cardgame/variants/easy_deal.h"
#include "cardgame/variants/rule_toggles.h"
#include "engine/scene_object.h"

namespace Kestrune::Controller {

using enum FreecellAmountType;

void FreecellCardLogic::InitCardLogic() {
    InitFreecellToggles();
    CardLogic::InitCardLogic();
}

void FreecellCardLogic::InitFreecellToggles() {
    TempFreecellAmountType = CurrentFreecellAmountType;
    TempFreecellDifficulty = CurrentDifficultyType;
    RuleToggles::Show(_randomToggle, TempFreecellDifficulty == FreecellDifficultyType::Random);
    RuleToggles::Show(_easyToggle, TempFreecellDifficulty == FreecellDifficultyType::Easy);
    ShowAmountToggles();
}

void FreecellCardLogic::ShowAmountToggles() const {
    const auto show = [this](const Ref<Toggle>& toggle, FreecellAmountType amount) {
        RuleToggles::Show(toggle, amount == TempFreecellAmountType);
        if (toggle) toggle->SetInteractable(TempFreecellDifficulty == FreecellDifficultyType::Random);
    };
    show(_oneFreecellToggle, OneFreeCell);
    show(_twoFreecellToggle, TwoFreeCell);
    show(_fourFreecellToggle, FourFreeCell);
}

void FreecellCardLogic::ChangeFreecellDifficultyTypeByToggle(FreecellDifficultyType type) {
    TempFreecellDifficulty = type;
    // Going back to Random keeps the four cells until another amount is picked.
    if (type == FreecellDifficultyType::Easy) TempFreecellAmountType = FourFreeCell;
    ShowAmountToggles();
}

void FreecellCardLogic::SetFreecellAmountImmediately(FreecellAmountType type) {
    // Both are set, or the next OnNewGameStart would put the old choice back.
    CurrentFreecellAmountType = TempFreecellAmountType = type;
}

void FreecellCardLogic::SetFreecellDifficultyImmediately(FreecellDifficultyType type) {
    CurrentDifficultyType = TempFreecellDifficulty = type;
}

void FreecellCardLogic::SubscribeEvents() {
    constexpr auto chooseAmount = &FreecellCardLogic::ChangeFreecellAmountTypeByToggle;
    RuleToggles::Subscribe(_oneFreecellToggle, this, chooseAmount, OneFreeCell);
    RuleToggles::Subscribe(_twoFreecellToggle, this, chooseAmount, TwoFreeCell);
    RuleToggles::Subscribe(_fourFreecellToggle, this, chooseAmount, FourFreeCell);
    constexpr auto chooseDifficulty = &FreecellCardLogic::ChangeFreecellDifficultyTypeByToggle;
    RuleToggles::Subscribe(_randomToggle, this, chooseDifficulty, FreecellDifficultyType::Random);
    RuleToggles::Subscribe(_easyToggle, this, chooseDifficulty, FreecellDifficultyType::Easy);
}

void FreecellCardLogic::UnsubscribeEvents() {
    RuleToggles::Unsubscribe({_oneFreecellToggle, _twoFreecellToggle, _fourFreecellToggle, _randomToggle, _easyToggle},
                             *this);
}

void FreecellCardLogic::OnNewGameStart() {
    // InitAllDeckArray reads the current amount, so the choice has to be taken over before it
    // runs.
    CurrentFreecellAmountType = TempFreecellAmountType;
    CurrentDifficultyType = TempFreecellDifficulty;
    InitAllDeckArray();
    IsGameStarted = true;
}

void FreecellCardLogic::InitAllDeckArray() {
    AllDeckArray.clear();
    AppendToAllDecks(AceDeckArray, DeckType::DECK_TYPE_ACE);
    AppendToAllDecks(BottomDeckArray, DeckType::DECK_TYPE_BOTTOM);
    for (int i = 0; i < std::ssize(FreecellDeckArray); ++i) {
        const Ref<Deck>& cell = FreecellDeckArray[i];
        // The enum's value is the number of cells: at 2, cells 0 and 1 are in use and the others
        // are hidden and emptied.
        const bool inUse = i < static_cast<int>(CurrentFreecellAmountType);
        cell->Object().SetActive(inUse);
        if (inUse) {
            AppendToAllDecks({cell}, DeckType::DECK_TYPE_FREECELL);
        } else {
            // The deal that follows empties only the piles in use.
            cell->Clear();
        }
    }
}

void FreecellCardLogic::GenerateRandomCardNums() {
    CardLogic::GenerateRandomCardNums();
    if (CurrentDifficultyType == FreecellDifficultyType::Easy) {
        // The end of the pack is dealt first and ends up deepest, so trading low cards away from
        // there brings them nearer the top of the piles. The base call must have filled the array
        // by then.
        EaseDeal(CardNumberArray, CardHeight::Low, CardNums(), DifficultyReplaceAmount);
    }
}

void FreecellCardLogic::InitDeckCards() {
    for (std::size_t dealt = 0; PackDeck->HasCards(); ++dealt) {
        // Deals round the piles until the stock is empty: 52 cards on eight piles give seven to
        // the first four and six to the rest.
        BottomDeckArray[dealt % BottomDeckArray.size()]->PushCard(*PackDeck->Pop());
    }
    for (const auto& deck : BottomDeckArray) deck->UpdateCardsPosition(true);
}

int FreecellCardLogic::GetSuperMovesAmount() const {
    int emptyCells = 0, emptyPiles = 0;
    for (const auto& deck : AllDeckArray) {
        if (deck->HasCards()) continue;
        emptyCells += deck->IsFreeCell();
        emptyPiles += deck->IsTableau();
    }
    // Each empty cell adds one card and each empty pile doubles the run: two cells and one pile
    // give (2 + 1) << 1 = 6. Cells not in use are not in AllDeckArray and add nothing.
    return (emptyCells + 1) << emptyPiles;
}

bool FreecellCardLogic::AllowsMove(const Card& card, const Deck& target) const {
    return target.AcceptCard(card) &&
           card.Deck->CardsAmountFromCard(card) <= (target.IsTableau() ? GetSuperMovesAmount() : 1);
}

void FreecellCardLogic::OnDragEnd(Card& card) {
    const auto [target, refused] = FindDropTarget(card);
    if (refused) PlaySound(AudioType::Error);
    if (!target) return;

    // The snapshot has to come before the move, or undo would return to the table after it.
    WriteUndoState(false);
    MoveCards(card, *target);
    ActionAfterEachStep();
    if (target->IsFoundation()) {
        GameManagerComponent->AddScoreValue(Public::SCORE_MOVE_TO_OTHER);
        PlaySound(AudioType::MoveToAce);
    } else if (target->IsTableau()) {
        PlaySound(AudioType::Move);
    }
}

}  // namespace Kestrune::Controller
