/*
 * Waits for the player state to appear, then subscribes to its two balance events and fills the
 * texts. A changed balance is counted towards from the figure shown, while a loaded one restarts
 * the counter at the new figure and is shown at once. The balance and the stars are written only
 * while the player state knows them; until then a placeholder stands there.
 */
#include "screens/play/coins_gui_controller.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "screens/play/coin_proc_anim.h"
#include "service/match_player.h"
#include "service/money.h"
#include "toolkit/tweens/tween_ext.h"

namespace Solitaire::GUI {
namespace {

using GameScripts::MatchPlayer;

constexpr int kCentsPerSecond = 100;
constexpr float kShortestCount = 1, kLongestCount = 3;

/// The figure's text while the player's figure is known.
std::string Known(GameScripts::Figure figure, std::string text) {
    const MatchPlayer* player = MatchPlayer::Instance();
    return player && player->Knows(figure) ? std::move(text) : std::string(GameScripts::kUnknownFigure);
}

}  // namespace

Routine CoinsGUIController::Attach() {
    for (bool hadPlayer = false; !hadPlayer;) {
        hadPlayer = MatchPlayer::Instance() != nullptr;
        // Also runs once after the player is found, so the subscriptions and the first reading
        // come a frame later.
        co_await EndOfFrame();
    }
    const Ref player = MatchPlayer::Instance();
    player->ChangeCoinsEvent.Subscribe(Bind(this, &CoinsGUIController::ChangeBalanceHandler));
    player->LoadCoinsEvent.Subscribe(Bind(this, &CoinsGUIController::LoadBalanceHandler));
    CountFrom(player->Coins);
    RefreshBalance();
}

void CoinsGUIController::CountFrom(int cents) {
    if (!balanceAmountText) return;
    _coinsTween.emplace(balanceAmountText->Object(), cents, kShortestCount, kLongestCount, true,
                        Bind(this, &CoinsGUIController::ShowAmount));
}

void CoinsGUIController::ShowAmount(int cents) {
    if (balanceAmountText) balanceAmountText->SetText(Known(GameScripts::Figure::Coins, GameScripts::MoneyText(cents)));
}

void CoinsGUIController::RefreshBalance() {
    const MatchPlayer* player = MatchPlayer::Instance();
    if (!player) return;
    if (balanceAmountText) balanceAmountText->SetText(player->GetUserCoins());
    if (balanceStarsText) {
        // A negative number of stars is shown as 0.
        balanceStarsText->SetText(Known(GameScripts::Figure::Stars, std::to_string(std::max(player->Stars, 0))));
    }
}

void CoinsGUIController::LoadBalanceHandler(int newBalance, int stars) {
    // A count still under way would paint over the service's figure, and the next would start from a stale one.
    CountFrom(newBalance);
    ShowAmount(newBalance);
    if (balanceStarsText) balanceStarsText->SetText(Known(GameScripts::Figure::Stars, std::to_string(stars)));
}

void CoinsGUIController::ChangeBalanceHandler(int newBalance) {
    // There is no counter before `Attach` has got this far, or without a balance text.
    if (!_coinsTween) return ShowAmount(newBalance);
    _coinsTween->Tween(newBalance, kCentsPerSecond);
}

void CoinsGUIController::AddCoinsToPlayer(int coins, bool showCoinsAnimation, float delay) {
    GameUtils::TweenExt::DelayAction(Object(), delay, Bind(this, [this, coins, showCoinsAnimation] {
                                         // Looked up when the delay ends, not when the gain was
                                         // asked for; the coins fly even if there is no player by
                                         // then.
                                         if (MatchPlayer* player = MatchPlayer::Instance()) player->AddCoins(coins);
                                         if (showCoinsAnimation && coinAnim) coinAnim->MoveToTarget();
                                     }));
}

}  // namespace Solitaire::GUI
