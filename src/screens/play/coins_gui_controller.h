#pragma once

#include <optional>

#include "engine/component.h"
#include "toolkit/tweens/tween_value.h"

namespace Solitaire {
class CoinProcAnim;
class Text;
}  // namespace Solitaire

namespace Solitaire::GUI {

/// Keeps a balance text and a stars text in step with the player state, and counts a local gain up. Money is in cents,
/// and every field is optional.
class CoinsGUIController : public Component {
public:
    void OnFirstFrame() override { StartRoutine(Attach()); }

    void RefreshBalance();
    void ChangeBalanceHandler(int newBalance);
    void LoadBalanceHandler(int newBalance, int stars);
    void AddCoinsToPlayer(int coins, bool showCoinsAnimation, float delay);

    Ref<Text> balanceAmountText, balanceStarsText;
    Ref<CoinProcAnim> coinAnim;

private:
    Routine Attach();
    void CountFrom(int cents);
    void ShowAmount(int cents);

    std::optional<GameUtils::TweenIntValue> _coinsTween;
};

}  // namespace Solitaire::GUI
