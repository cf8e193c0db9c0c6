/*
 * Plays Freecell on a real table from prepared positions and checks the rules through what a
 * player would notice: piles, sounds, score and steps. Piles are numbered with the four
 * foundations first, then the eight tableau piles from kTableau, then the cells from kCell, whose
 * number varies. Tests that compare sounds take them after each move, so that one move's sound
 * isn't counted for the next.
 */
#include <gmock/gmock.h>

#include "support/game/test_table.h"

namespace Solitaire::Testing {
namespace {

using namespace Freecell;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::size_t> Sizes(TestTable& game) {
    std::vector<std::size_t> sizes;
    for (const auto& pile : game.Table().piles) sizes.push_back(pile.cards.size());
    return sizes;
}

TEST(FreecellTable, MovesAsLongARunAsTheEmptyPlacesAllowTheTargetIncluded) {
    TestTable game;
    game.Continue({.variant = Variant::Freecell,
                   .piles = {{kTableau, "KD 9S 8H 7S 6H 5S"},
                             {kTableau + 1, "9C"},
                             {kTableau + 2, "KS"},
                             {kTableau + 3, "KH"},
                             {kTableau + 4, "KC"},
                             {kTableau + 5, "QC"},
                             {kTableau + 6, "* QS"}},
                   .cells = 1});
    constexpr int kEmpty = kTableau + 7;

    // One cell and one empty pile allow (1 + 1) * 2 = 4 cards, and the empty pile counts although
    // it is the target. The five cards from 9S are refused, the four from 8H go.
    game.Move(kTableau, 1, kEmpty);
    EXPECT_THAT(game.TakeSounds(), ElementsAre("error"));
    game.Move(kTableau, 2, kEmpty);
    EXPECT_EQ(game.Pile(kEmpty), "8H 7S 6H 5S");

    // The empty pile is now filled, which leaves (1 + 1) * 1 = 2 cards. 8H would fit on 9C, but
    // not with three cards on top of it.
    game.Move(kEmpty, 0, kTableau + 1);
    EXPECT_EQ(game.Pile(kTableau + 1), "9C") << "with one cell and no empty pile, two cards is the most";
    game.Play(kEmpty, 0);
    // Refused moves don't count as steps.
    EXPECT_EQ(game.Table().steps, 1);
}

TEST(FreecellTable, ACellHoldsOneCardAndAFoundationKeepsItsOwn) {
    TestTable game;
    game.Continue({.variant = Variant::Freecell, .piles = {{kTableau, "2S AH"}, {kTableau + 1, "* KS"}}, .cells = 2});
    // Four foundations, eight tableau piles and two cells.
    ASSERT_EQ(game.Table().piles.size(), 14u);

    // 2S and AH form a proper run, so the refusal comes from the cell's limit of one card.
    game.Move(kTableau, 0, kCell);
    EXPECT_THAT(game.TakeSounds(), ElementsAre("error"));
    game.Move(kTableau, kCell);
    EXPECT_THAT(game.TakeSounds(), IsEmpty());
    // The cell is taken by now, so KS has to stay where it is.
    game.Move(kTableau + 1, kCell);
    EXPECT_EQ(game.Pile(kCell), "AH");

    game.Move(kCell, 0);
    EXPECT_EQ(game.Table().score, 3);
    // AH would fit on 2S, so it is the foundation that doesn't let go of it.
    game.Move(0, kTableau);
    EXPECT_EQ(game.Pile(0), "AH");

    // Undo puts the card back but not the points: 3 from the first time and 3 from the second make
    // 6.
    game.Tap("undo");
    game.Move(kCell, 0);
    EXPECT_EQ(game.Table().score, 6);
}

TEST(FreecellTable, SoundsAnErrorOnlyForADropThatGoesBack) {
    TestTable game;
    game.Continue({.variant = Variant::Freecell,
                   .piles = {{kTableau, "KD"}, {kTableau + 1, "QH"}, {kTableau + 2, "JS"}, {kTableau + 7, "*"}}});
    // JS goes on QH but not on KD. The points are read once, before any card moves.
    const Vec2 card = game.PointOf(kTableau + 2), refusing = game.PointOf(kTableau),
               taking = game.PointOf(kTableau + 1);
    const struct {
        const char* landing;
        Vec2 point;
        std::vector<std::string> sounds;
    } drops[] = {
        {"clear of every pile", card + Vec2(0, -1000), {}},
        {"on a pile that refuses it", refusing, {"error"}},
        // Piles stand closer together than a drop reaches, so this one lies over both.
        {"between that pile and one that takes it", (refusing + taking) / 2.0f, {"move"}},
    };
    // The order matters: the first two drops send JS back to its pile, so it can be dragged again,
    // and the one that lands comes last.
    for (const auto& drop : drops) {
        game.Drag(card, drop.point + Vec2(0, -100));
        game.Settle();
        EXPECT_EQ(game.TakeSounds(), drop.sounds) << drop.landing;
    }
    EXPECT_EQ(game.Pile(kTableau + 1), "QH JS");
}

TEST(FreecellTable, ANewGameWithFewerCellsTakesBackTheirCardsAndAnEasyOneHasFour) {
    TestTable game;
    game.Open(Variant::Freecell);
    // Fills the fourth cell, which the next game won't have.
    game.Move(kTableau, kCell + 3);

    game.Tap("new-game");
    game.Tap("cells-two");
    // The later choice replaces the earlier one, so the new game has one cell.
    game.Tap("cells-one");
    game.CloseWindow("new-game-random");
    // Four piles of 7 and four of 6 make 52, so the card from the lost cell is back in the deal.
    EXPECT_THAT(Sizes(game), ElementsAre(0, 0, 0, 0, 7, 7, 7, 7, 6, 6, 6, 6, 0));

    game.Tap("new-game");
    game.Tap("deal-easy");
    // An easy deal comes with four cells, whatever was chosen before, and the choice is closed.
    EXPECT_FALSE(game.CanTap("cells-two"));
    game.CloseWindow("new-game-random");
    EXPECT_THAT(Sizes(game), ElementsAre(0, 0, 0, 0, 7, 7, 7, 7, 6, 6, 6, 6, 0, 0, 0, 0));
}

TEST(FreecellTable, IsWonOnceEveryPileIsInOrder) {
    TestTable game;
    game.Continue(
        {.variant = Variant::Freecell,
         .piles = {
             {0, "AS-JS"}, {1, "AH-JH"}, {2, "AC-KC"}, {3, "AD-KD"}, {kTableau, "QS KH"}, {kTableau + 1, "KS QH"}}});

    // KH lies on QS and is the only card out of order. With it in the cell the rest goes up by
    // itself: QS, KS, QH and KH at 3 points each make 12.
    game.Move(kTableau, kCell);
    game.Settle();

    EXPECT_TRUE(game.Table().over);
    EXPECT_EQ(game.Table().score, 12);
    EXPECT_TRUE(game.WaitForControl("result-continue"));
}

}  // namespace
}  // namespace Solitaire::Testing
