/*
 * Tests the coin display, purchases and the flying coins against a bare engine whose time the
 * tests advance by hand. The fixture wires display, shower and text together, and the player's
 * balance is the state they share: the service's figure and gains change it, and the display
 * follows. Events are gathered in local variables and compared at the end.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "screens/play/coin_proc_anim.h"
#include "screens/play/coins_gui_controller.h"
#include "screens/play/purchase_in_game_product.h"
#include "service/match_player.h"
#include "support/engine/test_engine.h"

namespace Solitaire {
namespace {

using ::testing::DoubleNear;
using ::testing::Pointwise;

// The engine is a base so that it exists before the members below, which are spawned in it in the
// order declared.
struct Coins : ::testing::Test, Testing::TestEngine {
    Coins() {
        display.balanceAmountText = amount;
        display.coinAnim = shower;
        shower.coinTemplates = {[] { return Node("coin"); }};
        shower.coinsCount = 4;
        shower.moveTime = 0.5f;
        shower.target = Show(Node().At(Anchor::Center, {400, 900}));
        // The fields are filled before the first frames run, so the components start with them in
        // place.
        Frames(2);
    }

    GameScripts::MatchPlayer& player = Spawn<GameScripts::MatchPlayer>();
    Text& amount = Spawn<Text>();
    GUI::CoinsGUIController& display = Spawn<GUI::CoinsGUIController>();
    CoinProcAnim& shower = Spawn<CoinProcAnim>();
};

TEST_F(Coins, AGainCountsUpAndAnyOtherChangeShowsAtOnce) {
    EXPECT_EQ(amount.GetText(), "–") << "a zero that the service never gave";
    player.SetCoinsData(0, 0, 0, 0);
    EXPECT_EQ(amount.GetText(), "0.00");

    player.SetCoinsData(1000, 0, 0, 0);
    player.AddCoins(500);
    Wait(1.5f);
    // The count from 10.00 to 15.00 takes about 3 s, so halfway through it stands near 12.50.
    EXPECT_NEAR(std::stod(amount.GetText()), 12.5, 0.1);
    Wait(1.6f);
    EXPECT_EQ(amount.GetText(), "15.00");
    player.AddCoins(-500);
    // A loss is read without a wait, since it has no count.
    EXPECT_EQ(amount.GetText(), "10.00");

    player.AddCoins(500);
    Wait(1);
    player.SetCoinsData(5, 0, 0, 0);
    // Long enough for the interrupted count to have ended, had it gone on.
    Wait(3);
    EXPECT_EQ(amount.GetText(), "0.05") << "a count under way outlived the service's figure";
}

TEST_F(Coins, APurchaseSpendsOnlyWhatThereIs) {
    auto& product = Spawn<PurchaseInGameProduct>();
    std::string outcomes;
    product.GoodPurchaseEvent.Subscribe(Unowned([&] { outcomes += '+'; }));
    product.FailedPurchaseEvent.Subscribe(Unowned([&] { outcomes += '-'; }));
    player.SetCoinsData(500, 0, 0, 0);
    // With 500 coins, 501 is too dear and INT_MIN has no positive counterpart. A price of -250
    // costs 250, like the next one, which leaves 0, and then even 1 is refused.
    for (const int price : {501, INT_MIN, -250, 250, 1}) product.Purchase(price);
    EXPECT_EQ(outcomes, "--++-");
    EXPECT_EQ(player.Coins, 0);
}

TEST_F(Coins, AnAwardSendsItsCoinsOffInTurn) {
    std::vector<double> times;
    double start = 0;
    // Notes both the coins' starts and the end of the move, in seconds since the move began.
    const auto note = Unowned([&] { times.push_back(engine.Time() - start); });
    shower.StartMoveEvent.Subscribe(Unowned([&] { start = engine.Time(); }));
    shower.StartMoveEachEvent.Subscribe(note);
    shower.EndMoveEvent.Subscribe(note);

    display.AddCoinsToPlayer(300, true, 1);
    Wait(0.9f);
    EXPECT_EQ(player.Coins, 0);
    // Fine steps, 2 s in all, keep the noted times within the tolerance of 0.015.
    Frames(400, 0.005f);
    EXPECT_EQ(player.Coins, 300);
    // Four coins 0.15 s apart, then the end at 0.72, which is the first coin's 0.22 plus the
    // moveTime of 0.5. Pointwise also fails on any extra event.
    EXPECT_THAT(times, Pointwise(DoubleNear(0.015), std::vector{0.22, 0.37, 0.52, 0.67, 0.72}));
    EXPECT_TRUE(shower.Object().Children().empty());
}

TEST_F(Coins, AJumpFollowsGravityAndCleansUp) {
    // Equal bounds leave no room for chance in the starting speed.
    shower.V01 = shower.V02 = {100, 1000, 0};
    shower.gravity = 2000;
    shower.lifeTime = 1;
    shower.Jump();
    Wait(0.5f);
    EXPECT_NEAR(shower.coinsL.back()->LocalPosition().x, 50, 4);
    // After 0.5 s, x is 100 × 0.5 = 50 and y is 1000 × 0.5 − 2000 × 0.5² / 2 = 250.
    EXPECT_NEAR(shower.coinsL.back()->LocalPosition().y, 250, 4);
    Wait(0.6f);
    EXPECT_TRUE(shower.Object().Children().empty());
}

}  // namespace
}  // namespace Solitaire
