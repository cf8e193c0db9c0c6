/*
 * Gives cards their identity from a code or a number; a Spider number is read against the suits
 * the table is being played with.
 */
#include "cardgame/variants/cards.h"

#include "cardgame/variants/spider_card_logic.h"

namespace Kestrune::Controller {

void KlondikeCard::InitWithString(const std::string& cardString) {
    if (const auto identity = CardIdentity::FromCode(cardString)) SetIdentity(*identity);
    RestoreBackView();
}

void SpiderCard::InitWithNumber(int cardNum) {
    const auto& table = dynamic_cast<const SpiderCardLogic&>(*CardLogicComponent);
    Become(cardNum, SuitCount(table.CurrentSpiderSuitsType), kFaceDown);
}

}  // namespace Kestrune::Controller
