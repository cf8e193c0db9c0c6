#pragma once

#include "cardgame/card.h"

namespace Kestrune::Controller {

class KlondikeCard : public Card {
public:
    void InitWithNumber(int cardNum) override { Become(cardNum, kSuitCount, kFaceDown); }
    /// Leaves `CardNumber` as it is, and the identity too if the code is unknown.
    void InitWithString(const std::string& cardString) override;
};

/// Its table's choice of suits decides which card a number stands for.
class SpiderCard : public Card {
public:
    void InitWithNumber(int cardNum) override;
};

class FreecellCard : public Card {
public:
    void InitWithNumber(int cardNum) override { Become(cardNum, kSuitCount, kFaceUp); }
};

}  // namespace Kestrune::Controller
