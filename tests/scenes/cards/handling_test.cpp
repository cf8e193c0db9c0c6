/*
 * Tests how cards are handled on the table, beneath the rules: dragging, dropping, sliding, the
 * layout of the board and the drawing of frames. Input goes through the driver as pointer events
 * or through the table's helpers, and positions are read from the cards themselves, in units with
 * the origin at the centre of the screen. Many tests act while a card is still in motion, so the
 * short waits are part of what is tested: a longer one would let the motion end and leave nothing
 * to interrupt or to compare.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "cardgame/card_logic.h"
#include "cardgame/game_manager.h"
#include "drive/driver.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "support/game/test_table.h"

namespace Solitaire::Testing {
namespace {

using namespace Kestrune::Controller;
using namespace Klondike;

// Uses at(), so a wrong pile or index throws instead of reading past the end.
Card& CardAt(int pile, int index) {
    return *GameManager::Instance()->_cardLogic->AllDeckArray.at(pile)->CardsArray.at(index);
}

// Gives the target that input at this point would reach, which shows what lies in front without
// looking at the picture.
const InputTarget* TopmostAt(Vec2 point) {
    return Engine::Current().GetInput().TargetAt(point);
}

// Here 6H 5S can go on 7S, while 9D refuses it. AH is the next card from the stock, so a tap there
// puts a card on the waste that can go straight to a foundation.
const PreparedGame kPosition{
    .piles = {{kTableau, "#2C 6H 5S"}, {kTableau + 5, "7S"}, {kTableau + 6, "#3C #4C 9D"}, {kStock, "* #AH"}}};

TEST(Dragging, KeepsTheGrabbedPointUnderThePointerAndTheRunInFront) {
    TestTable game;
    game.Continue(kPosition);
    // Taken off centre on purpose, as a card that jumped to centre itself under the pointer would
    // otherwise go unnoticed.
    const Vec2 grip = game.PointOf(kTableau, 1) + Vec2(90, 20);
    const Vec2 offset = CardAt(kTableau, 1).Position() - grip;

    ASSERT_TRUE(game.Driver().PointerDown(grip));
    // A small step, the empty area below, and a spot over another pile, where the run must still
    // be in front.
    for (const Vec2 pointer : {grip + Vec2(40, 0), Vec2(0, -900), game.PointOf(kTableau + 6)}) {
        ASSERT_TRUE(game.Driver().PointerMove(pointer));
        EXPECT_NEAR(CardAt(kTableau, 1).Position().x, pointer.x + offset.x, 0.01);
        EXPECT_NEAR(CardAt(kTableau, 1).Position().y, pointer.y + offset.y, 0.01);
        EXPECT_EQ(TopmostAt(pointer), &CardAt(kTableau, 1));
        EXPECT_EQ(TopmostAt(CardAt(kTableau, 2).Position()), &CardAt(kTableau, 2));
    }
}

TEST(Dragging, IsCalledOffByAWindowOrByLosingTheFocus) {
    TestTable game;
    game.Continue(kPosition);
    const auto before = game.Piles();
    // Both points are read while the cards are at rest, since a card's point moves with it.
    const Vec2 home = game.PointOf(kTableau, 1), overTarget = game.PointOf(kTableau + 5);

    // Both interruptions end by releasing the pointer over the pile that takes the run, so the
    // piles stay the same only if the drag had already ended.
    const std::function<void()> interruptions[] = {
        [&] {
            GameManager::Instance()->OnClickPauseBtn();
            game.Wait(0.1f);
            // Released while the pause window is still open.
            EXPECT_TRUE(game.Driver().PointerUp(overTarget));
            game.CloseWindow("pause-close");
        },
        [&] {
            game.Driver().SetFocused(false);
            game.Driver().SetFocused(true);
            EXPECT_TRUE(game.Driver().PointerUp(overTarget));
        },
    };
    for (const auto& interrupt : interruptions) {
        ASSERT_TRUE(game.Driver().PointerDown(home));
        ASSERT_TRUE(game.Driver().PointerMove(overTarget));
        interrupt();
        EXPECT_EQ(game.Piles(), before);
        EXPECT_EQ(game.PointOf(kTableau, 1), home);
    }
    // The same move, left alone, goes through. So it was the interruptions that kept the run back,
    // and they leave dragging in working order.
    game.Move(kTableau, 1, kTableau + 5);
    EXPECT_EQ(game.Pile(kTableau + 5), "7S 6H 5S");
}

TEST(Dropping, ReachesAPileWidthLessAMarginAcrossAndAPileHeightAlong) {
    // Where the centre of the run's first card is let go, as a share of the reach from the card that it goes on,
    // plus a few units. The neighbouring piles refuse the run.
    const struct {
        const char* what;
        // The share is multiplied by the reach on each axis and the nudge is added in plain units.
        // {1, 0} with {-2, 0} puts the card DeckWidth - 10 - 2 to the right of 7S, two units
        // inside the edge.
        Vec2 share, nudge;
        bool lands;
    } drops[] = {
        {"just inside on the right", {1, 0}, {-2, 0}, true},  {"just beyond on the right", {1, 0}, {4, 0}, false},
        {"just beyond on the left", {-1, 0}, {-4, 0}, false}, {"just inside below", {0, -1}, {0, 2}, true},
        {"just beyond below", {0, -1}, {0, -4}, false},
    };
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.what);
        // A new table for each drop, as a run that lands changes the position.
        TestTable game;
        game.Continue(kPosition);
        const CardLogic& table = *GameManager::Instance()->_cardLogic;
        const Vec2 reach{table.DeckWidth() - 10, table.DeckHeight()};
        const Vec2 grip = game.PointOf(kTableau, 1);
        const Vec2 centre = CardAt(kTableau + 5, 0).Position() + reach * drop.share + drop.nudge;
        const auto before = game.Piles();

        // Drag takes the pointer's position, not the card's. Subtracting the distance from the
        // grip to the centre of 6H brings that centre to the wanted point.
        game.Drag(grip, centre - (CardAt(kTableau, 1).Position() - grip));

        if (drop.lands) {
            EXPECT_EQ(game.Pile(kTableau + 5), "7S 6H 5S");
        } else {
            EXPECT_EQ(game.Piles(), before);
            EXPECT_THAT(game.TakeSounds(), ::testing::ElementsAre("error"));
        }
    }
}

TEST(Sliding, LetsNothingElseHappenMeanwhile) {
    const std::function<void(TestTable&)> intrusions[] = {
        [](TestTable& game) { game.TapStock(); },
        [](TestTable& game) { game.Tap("undo"); },
        [](TestTable& game) { game.TapCard(kTableau, 1); },
        [](TestTable& game) { game.Move(kTableau, 1, kTableau + 5); },
    };
    TestTable game;
    game.Continue(kPosition);
    for (const auto& intrude : intrusions) {
        game.TapStock();
        // Counted after the stock was tapped, so the slide to the foundation is the one step that
        // may be added.
        const int steps = game.Table().steps;
        // Sets AH sliding to its foundation. The intrusion follows with no wait, while the card is
        // still on its way.
        game.TapCard(kWaste);
        intrude(game);
        game.Settle();
        EXPECT_EQ(game.Pile(0), "AH");
        EXPECT_EQ(game.Pile(kTableau), "#2C 6H 5S");
        EXPECT_EQ(game.Table().steps, steps + 1);
        game.Tap("undo");
    }
}

TEST(Sliding, IsCalledOffByAWindow) {
    TestTable game;
    game.Continue(kPosition);
    const Vec2 home = game.PointOf(kTableau, 1);
    // The bar that the saved-game window uncovered settles first, so that the tap below finds the card still sliding.
    game.Wait(static_cast<float>(Input::kSettleSeconds));

    game.TapCard(kTableau, 1);
    game.Tap("settings");
    game.CloseWindow("settings-close");
    // The run is back where it began, not left halfway or put down on 7S.
    EXPECT_EQ(game.PointOf(kTableau, 1), home);

    // Played again without a window in between, the run arrives.
    game.Play(kTableau, 1);
    EXPECT_EQ(game.Pile(kTableau + 5), "7S 6H 5S");
}

TEST(Board, AtRestDrawsNothing) {
    TestTable game;
    game.Continue(kPosition);
    // A refused drag sets off the stars but not the clock.
    ASSERT_TRUE(game.Driver().PointerDown(game.PointOf(kTableau)));
    ASSERT_TRUE(game.Driver().PointerMove({0, -900}));
    game.Wait(0.5f);
    ASSERT_TRUE(game.Driver().PointerUp({0, -900}));
    game.Wait(1);
    // Draws whatever is left from the drag, so that the loop starts from an up-to-date picture.
    Engine::Current().Draw();

    // Draw() returns whether it drew anything. 90 frames of a sixtieth make 1.5 seconds in which
    // it must not.
    for (int frame = 0; frame < 90; ++frame) {
        game.Wait(1.f / 60);
        ASSERT_FALSE(Engine::Current().Draw());
    }
}

TEST(Board, SqueezesALongPileClearOfTheBottomBarAndKeepsItsRanksReadable) {
    TestTable game;
    // The ranges give 5 + 12 + 11 + 7 = 35 cards, so the last card has index 34.
    game.Continue(
        {.variant = Variant::Spider, .piles = {{Spider::kTableau, "#AS-5S KS-2S QS-2S 9S-3S"}, {Spider::kStock, "*"}}});

    const Rect last = CardAt(Spider::kTableau, 34).Object().WorldRect();
    // The lower edge of the screen lies at minus half its height, and the bar's inset is added to
    // that. The last card has to end right there, neither under the bar nor well above it.
    EXPECT_NEAR(last.min.y, Scenes::kBoardBottomInset - kScreenSize.y / 2, 0.1);
    // The distance between the last two centres is the strip of card 33 that stays visible. On a
    // card 100 units high it would have to be more than 22.
    const float strip = CardAt(Spider::kTableau, 33).Position().y - last.Center().y;
    EXPECT_GT(strip, last.Size().y * 0.22f);
}

TEST(Board, ChangesHandsWithItsCardsAndHints) {
    TestTable game;
    game.Continue(kPosition);
    game.TapStock();
    const Vec2 stock = game.PointOf(kStock);

    game.Tap("settings");
    game.Tap("switch-hand");
    game.CloseWindow("settings-close");

    // The board is mirrored about its centre line, so x changes sign and y stays.
    EXPECT_EQ(game.PointOf(kStock), Vec2(-stock.x, stock.y));
    // Playing from the waste must find the card at its new place.
    game.Play(kWaste);
    EXPECT_EQ(game.Pile(0), "AH");
}

TEST(Board, DimsTheCardsThatCannotMoveUntilTheSwitchIsOff) {
    TestTable game;
    // 3C lies under 6H, which doesn't continue it as a run, so 3C can't move until 6H is gone.
    game.Continue({.variant = Variant::Freecell, .piles = {{kTableau, "9H 3C 6H"}, {kTableau + 1, "*"}}});
    // A default Color leaves the image as it is; any other value counts as dimmed.
    const auto isDim = [](int index) { return CardAt(kTableau, index).BackgroundImage->GetColor() != Color(); };

    // With 6H in a cell 3C is on top and free. The undo buries it again and the dimming has to
    // return.
    game.Move(kTableau, Freecell::kCell);
    EXPECT_FALSE(isDim(1));
    game.Tap("undo");
    EXPECT_TRUE(isDim(1));
    EXPECT_FALSE(isDim(2));

    game.Tap("settings");
    game.Tap("switch-highlight");
    EXPECT_FALSE(isDim(1));
}

// Frames are drawn only where they differ from the last, and what lies under a moving card is composed aside and
// copied back under it. Whatever moves, and however, the picture has to be that of the frame drawn whole.
TEST(Drawing, EveryKindOfMotionLeavesThePictureThatAWholeRedrawGives) {
    TestTable game;
    Drive::Driver& driver = game.Driver();
    driver.DrawEveryFrame();
    const auto expectWhole = [&](const char* moment) { EXPECT_TRUE(driver.ShowsWholeFrame()) << moment; };
    // Clubs and diamonds are complete, and spades and hearts stop at 9, so eight cards are left.
    // With 10S still in the stock the game can't finish itself before the stock is tapped.
    game.Continue({.piles = {{0, "AS-9S"},
                             {1, "AH-9H"},
                             {2, "AC-KC"},
                             {3, "AD-KD"},
                             {kTableau, "KS QH JS 10H"},
                             {kTableau + 1, "KH QS JH"},
                             {kStock, "#10S"}}});
    game.Settle();
    expectWhole("once dealt");

    const Vec2 grip = game.PointOf(kTableau + 1);
    ASSERT_TRUE(driver.PointerDown(grip));
    // Leads the card round an ellipse 1000 units wide and 800 high, across piles and empty table.
    // 40 steps of a sixth of a radian come to 6.67, a little more than one round, and the picture
    // is compared at every tenth.
    for (int step = 1; step <= 40; ++step) {
        const float turn = static_cast<float>(step) / 6;
        ASSERT_TRUE(driver.PointerMove(grip + Vec2(500 * std::sin(turn), -400 * (1 - std::cos(turn)))));
        if (step % 10 == 0) expectWhole("while dragging");
    }
    ASSERT_TRUE(driver.PointerUp(grip + Vec2(300, -600)));
    // Short enough to catch the card on its way back; Settle then lets it arrive.
    game.Wait(0.1f);
    expectWhole("while a refused card slides back");
    game.Settle();
    expectWhole("once it is back");

    game.Tap("hint");
    game.Wait(0.3f);
    expectWhole("while a hint slides");
    game.Settle();
    expectWhole("after the hint");

    // Turning up 10S is the last thing the player has to do. From here the cards go to the
    // foundations by themselves, several motions in a row.
    game.TapStock();
    game.Wait(0.4f);
    expectWhole("while completing");
    ASSERT_TRUE(game.WaitUntil([&] { return game.Table().over; }, "the end of the game"));
    game.Wait(0.2f);
    expectWhole("while the result window opens");
    game.Wait(2);
    expectWhole("with the result window open");
}

TEST(Drawing, ADealLeavesThePictureThatAWholeRedrawGives) {
    TestTable game;
    game.Driver().DrawEveryFrame();
    game.Open(Variant::Klondike);
    // Six looks, 0.15 seconds apart, cover the first 0.9 seconds after the table is opened.
    for (int step = 0; step < 6; ++step) {
        game.Wait(0.15f);
        EXPECT_TRUE(game.Driver().ShowsWholeFrame()) << "at step " << step;
    }
}

}  // namespace
}  // namespace Solitaire::Testing
