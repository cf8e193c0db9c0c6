/*
 * Starts the game in its developer hub, opens a table from there and leaves it by touches or by
 * the return control, comparing the saved game after each. A second test looks up a position by
 * its coordinates.
 */
#include "cardgame/game_manager.h"
#include "support/game/test_game.h"

namespace Solitaire::Testing {
namespace {

using Kestrune::Controller::GameManager;

TEST(DeveloperHub, OpensATableAndSavesItOnTheWayBack) {
    TestGame game({.devHub = true});
    game.Settings().SetInt("FirstPlay", 1);
    game.Tap("hub-scene-2");
    ASSERT_TRUE(game.WaitForControl("exit"));
    // Three touches must leave the table open, while five close it.
    game.Driver().SetTouches(3);
    game.Wait(0.1f);
    EXPECT_TRUE(GameManager::Instance());

    game.Driver().SetTouches(5);
    game.Wait(0.1f);
    game.Driver().SetTouches(0);
    EXPECT_FALSE(GameManager::Instance());
    // Kept to show that the second visit does not write over it.
    const std::string saved = game.Settings().GetString("SpiderLastGame");

    // Left while it still offers the saved game, the table has nothing to save.
    game.Tap("hub-scene-2");
    ASSERT_TRUE(game.WaitForControl("continue-yes"));
    game.Tap("hub-return");
    EXPECT_TRUE(game.WaitForControl("hub-scene-0"));
    EXPECT_EQ(game.Settings().GetString("SpiderLastGame"), saved);
}

TEST(DeveloperHub, LooksUpAPosition) {
    TestGame game({.devHub = true});
    game.Fill("geocoder-latitude", "39.74");
    game.Fill("geocoder-longitude", "-104.99");
    game.Tap("geocoder-look-up");
    EXPECT_TRUE(game.WaitForText("State: 'Colorado'"));
}

}  // namespace
}  // namespace Solitaire::Testing
