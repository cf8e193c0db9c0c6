#pragma once

#include "cardgame/hint_manager.h"

namespace Kestrune::Controller {

class KlondikeHintManager : public HintManager {
protected:
    bool IsUseful(const Move& move) const override;
};

/// A card often has several places to go in Spider, so repeated taps walk it through them.
class SpiderHintManager : public HintManager {
protected:
    bool IsUseful(const Move& move) const override;
    const HintElement* PickTappedHint(const Card& card) override;

private:
    /// The card that was tapped last, and the piles that it has been tapped away from.
    struct Walk {
        const Card* card = nullptr;
        Decks visited;
    };

    Walk _lastHintCard;
};

class FreecellHintManager : public HintManager {
protected:
    bool IsUseful(const Move& move) const override;
};

}  // namespace Kestrune::Controller
