/*
 * Trades unwanted cards near the end of a pack for wanted ones from its front, in place, until
 * slots, budget or wanted cards run out.
 */
#include "cardgame/variants/easy_deal.h"

#include <algorithm>

#include "cardgame/card_identity.h"

namespace Kestrune::Controller {
namespace {

CardHeight HeightOf(int cardNumber) {
    constexpr int kHighestLowRank = 6;
    return CardIdentity::FromNumber(cardNumber).rank <= kHighestLowRank ? CardHeight::Low : CardHeight::High;
}

}  // namespace

void EaseDeal(std::span<int> cardNumbers, CardHeight unwanted, int slots, int budget) {
    const int count = static_cast<int>(cardNumbers.size());
    int front = 0;
    for (int back = count - 1; back >= std::max(1, count - slots) && budget > 0; --back) {
        if (HeightOf(cardNumbers[back]) != unwanted) continue;
        --budget;
        for (; front < count && HeightOf(cardNumbers[front]) == unwanted; ++front) --budget;
        // From a budget of 3, with one unwanted card in front, the first trade leaves 1; the next
        // unwanted card spends that, and nothing more moves.
        if (budget < 1 || front == count) return;
        std::swap(cardNumbers[front], cardNumbers[back]);
    }
}

}  // namespace Kestrune::Controller
