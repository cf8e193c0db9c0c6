#pragma once

#include "cardgame/card_logic.h"
#include "cardgame/public.h"

namespace Solitaire {
class Toggle;
}

namespace Kestrune::Controller {

/// Klondike, the game of the online matches: its deal, its stock, its scoring and the moves that it posts.
class KlondikeCardLogic : public CardLogic {
public:
    int CardNums() const override { return Public::KLONDIKE_CARD_NUMS; }
    void InitCardLogic() override;
    void InitializeSpacesDictionary() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnNewGameStart() override;
    void GenerateRandomCardNums() override;
    void InitDeckCards() override;
    void OnDragEnd(Card& card) override;
    void OnClickPack() override;

    /// Forgets the choice for the next game, and shows the rule being played.
    void InitRuleToggles();
    void ChangeRuleTypeByToggle(DeckRule rule) { TempRule = rule; }
    void SetRuleImmediately(DeckRule rule) { CurrentRule = TempRule = rule; }

    DeckRule CurrentRule = DeckRule::ONE_RULE;
    /// Chosen for the next game.
    DeckRule TempRule = DeckRule::ONE_RULE;
    KlondikeDifficultyType CurrentDifficultyType = KlondikeDifficultyType::Random;
    int DifficultyReplaceAmount = 16;
    /// Which card has already scored on which foundation.
    std::vector<std::string> doneCards;

    Ref<Toggle> _oneDrawRuleToggle, _threeDrawRuleToggle;

private:
    void ScoreFoundationMove(const Card& card, const Deck& foundation);
    void DrawOne();
    void DrawThree();
    void TurnOverTopOfPack();
};

}  // namespace Kestrune::Controller
