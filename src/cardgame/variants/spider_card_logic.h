#pragma once

#include "cardgame/card_logic.h"
#include "cardgame/public.h"

namespace Solitaire {
class Toggle;
}

namespace Kestrune::Controller {

class SpiderDeck;

/// 0 for a value that is none of the choices.
int SuitCount(SpiderSuitsType type);

/// Spider: two packs on ten piles, from which complete runs of one suit leave by themselves.
class SpiderCardLogic : public CardLogic {
public:
    int CardNums() const override { return Public::SPIDER_CARD_NUMS; }
    void InitCardLogic() override;
    void InitializeSpacesDictionary() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnNewGameStart() override;
    void InitDeckCards() override;
    void OnDragEnd(Card& card) override;
    void OnClickPack() override;
    void TryCompleteDeck(SpiderDeck& deck);

    /// Forgets the choice for the next game, and shows the suits being played.
    void InitSuitsToggles();
    void ChangeSuitsTypeByToggle(SpiderSuitsType type) { TempSuitsType = type; }
    void SetSuitsImmediately(SpiderSuitsType type) { CurrentSpiderSuitsType = TempSuitsType = type; }

    SpiderSuitsType CurrentSpiderSuitsType = SpiderSuitsType::OneSuit;
    /// Chosen for the next game.
    SpiderSuitsType TempSuitsType = SpiderSuitsType::OneSuit;

    Ref<Toggle> _oneSuitToggle, _twoSuitsToggle, _fourSuitsToggle;
};

}  // namespace Kestrune::Controller
