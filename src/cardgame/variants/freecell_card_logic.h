#pragma once

#include "cardgame/card_logic.h"
#include "cardgame/public.h"

namespace Solitaire {
class Toggle;
}

namespace Kestrune::Controller {

/// FreeCell: every card in sight on eight piles, and one, two or four cells to park cards in. Its stock holds the cards
/// only during a deal, and is not among `AllDeckArray`.
class FreecellCardLogic : public CardLogic {
public:
    int CardNums() const override { return Public::FREECELL_CARD_NUMS; }
    void InitCardLogic() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnNewGameStart() override;
    void GenerateRandomCardNums() override;
    void InitDeckCards() override;
    void InitAllDeckArray() override;
    void OnDragEnd(Card& card) override;
    void OnClickPack() override {}
    void SetPackDeckBg() override {}
    bool AllowsMove(const Card& card, const Deck& target) const override;
    /// The longest run that can be moved at once. An empty pile counts even when it is the target.
    int GetSuperMovesAmount() const;

    /// Forgets the choices for the next game, and shows those being played.
    void InitFreecellToggles();
    void ChangeFreecellAmountTypeByToggle(FreecellAmountType type) { TempFreecellAmountType = type; }
    /// An easy game always has four cells.
    void ChangeFreecellDifficultyTypeByToggle(FreecellDifficultyType type);
    void SetFreecellAmountImmediately(FreecellAmountType type);
    void SetFreecellDifficultyImmediately(FreecellDifficultyType type);

    Decks FreecellDeckArray;
    FreecellAmountType CurrentFreecellAmountType = FreecellAmountType::FourFreeCell;
    FreecellDifficultyType CurrentDifficultyType = FreecellDifficultyType::Random;
    /// Chosen for the next game.
    FreecellAmountType TempFreecellAmountType = FreecellAmountType::FourFreeCell;
    FreecellDifficultyType TempFreecellDifficulty = FreecellDifficultyType::Random;
    int DifficultyReplaceAmount = 25;

    Ref<Toggle> _oneFreecellToggle, _twoFreecellToggle, _fourFreecellToggle, _randomToggle, _easyToggle;

private:
    void ShowAmountToggles() const;
};

}  // namespace Kestrune::Controller
