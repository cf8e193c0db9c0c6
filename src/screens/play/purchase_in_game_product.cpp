/*
 * Deducts the price when the balance covers it, and raises one of two events to tell the outcome.
 */
#include "screens/play/purchase_in_game_product.h"

#include <cstdlib>

#include "service/match_player.h"

namespace Solitaire {

void PurchaseInGameProduct::Purchase(int coins) {
    const Ref player = GameScripts::MatchPlayer::Instance();
    // Widened before `abs`, as the lowest `int` has no positive counterpart of its own type.
    const std::int64_t price = std::abs(std::int64_t{coins});
    if (player->Coins < price) return FailedPurchaseEvent();
    player->AddCoins(static_cast<int>(-price));
    GoodPurchaseEvent();
}

}  // namespace Solitaire
