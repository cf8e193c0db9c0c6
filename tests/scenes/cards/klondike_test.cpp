/*
 * Checks the rules of Klondike at the table: the deal, what may lie on what, points, drawing and
 * recycling, undo, a new deal and the win. A test opens a game or continues a prepared position,
 * moves cards by pile number and card index, and reads back piles, score, steps and sounds. Pile
 * texts run from the bottom card to the top one, and an index counts from 0 at the bottom. Score
 * and steps build up over a test, so numbers expected late in it depend on everything before.
 */
#include <gmock/gmock.h>

#include "support/game/test_table.h"
#include "support/service/easy_deal.h"

namespace Solitaire::Testing {
namespace {

using namespace Klondike;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using ::testing::StartsWith;

TEST(KlondikeTable, DealsSevenPilesWithOnlyTheirTopCardsUp) {
    TestTable game;
    game.Open(Variant::Klondike);

    const auto piles = game.Table().piles;
    // Ends the test if the count is wrong, because the loop below indexes into the list. Four
    // foundations, seven tableau piles, the waste and the stock make 13.
    ASSERT_EQ(piles.size(), 13u);
    for (int pile = 0; pile < 7; ++pile) {
        const auto& cards = piles[kTableau + pile].cards;
        ASSERT_EQ(std::ssize(cards), pile + 1);
        // Comparing addresses tells the last card from the others, which works only on references
        // into the list itself.
        for (const auto& card : cards) EXPECT_EQ(card.up, &card == &cards.back());
    }
    EXPECT_EQ(piles[kStock].cards.size(), 24u);
}

TEST(KlondikeTable, DealsTheCodesOfAMatchAsTheyAreGiven) {
    TestTable game;
    // The deal must be prepared before play-free is tapped, as that tap starts the game that is to
    // use it.
    game.Service().PrepareDeal(kEasyDeal);
    ASSERT_TRUE(game.WaitForControl("play-free"));
    game.Tap("play-free");
    ASSERT_TRUE(game.WaitForControl("pause"));

    EXPECT_EQ(game.Pile(kTableau), "AC");
    EXPECT_EQ(game.Pile(kTableau + 1), "#AH AD");
    EXPECT_THAT(game.Pile(kStock), AllOf(StartsWith("#KS #KH"), EndsWith("#8D #8C")));
}

TEST(KlondikeTable, RefusesWhatTheRulesForbid) {
    TestTable game;
    game.Continue({.piles = {{0, "AH-5H"},
                             {kTableau, "#2C 6H 5S"},
                             {kTableau + 1, "7D"},
                             {kTableau + 2, "8S"},
                             {kTableau + 3, "6S"},
                             {kWaste, "7C 2D"},
                             {kStock, "*"}}});
    const auto before = game.Piles();

    // The index names the lowest card taken, and the cards above come with it: index 1 of the
    // first pile is the 6H with the 5S on it. The 6H alone would fit on foundation 0, so that case
    // is refused for its run only. Cards that cannot be picked up, and a drop on the stock, bring
    // no error sound.
    const struct {
        const char* what;
        int from, index, to;
        bool heard;
    } refusals[] = {
        {"the same colour", kTableau, 1, kTableau + 1, true},
        {"a gap in rank", kTableau, 1, kTableau + 2, true},
        {"anything but a king on an empty pile", kTableau + 2, 0, kTableau + 4, true},
        {"a run on a foundation", kTableau, 1, 0, true},
        {"another suit on a foundation", kTableau + 3, 0, 0, true},
        {"anything but an ace on an empty foundation", kWaste, 1, 1, true},
        {"a tableau card on the waste", kTableau + 1, 0, kWaste, true},
        {"a waste card on no pile at all", kWaste, 1, kStock, false},
        {"a face-down card", kTableau, 0, kTableau + 4, false},
        {"a covered waste card", kWaste, 0, kTableau + 4, false},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        const Vec2 place = game.PointOf(refusal.from, refusal.index);
        game.Move(refusal.from, refusal.index, refusal.to);
        EXPECT_EQ(game.Piles(), before);
        // A refused card must also return to the exact place it was taken from.
        EXPECT_EQ(game.PointOf(refusal.from, refusal.index), place);
        // The flag serves as the length of the list: true gives one "error", false gives none.
        EXPECT_EQ(game.TakeSounds(), std::vector<std::string>(refusal.heard, "error"));
    }
    EXPECT_EQ(game.Table().steps, 0);
}

// Turning up a card brings 5 points, and a card's first arrival on a foundation 10. The KS
// uncovers the 9C for 5, then the ace brings 10 and uncovers the 2S for 5 more, which makes 20.
// Going down and up again on foundation 0 changes nothing, but foundation 1 is new to the ace and
// pays 10.
TEST(KlondikeTable, ScoresUncoveredCardsAndEachCardOncePerFoundation) {
    TestTable game;
    game.Continue({.piles = {{kTableau, "#9C KS QH"}, {kTableau + 1, "#2S AH"}, {kStock, "*"}}});

    game.Move(kTableau, 1, kTableau + 2);
    EXPECT_EQ(game.Pile(kTableau), "9C");
    EXPECT_EQ(game.Pile(kTableau + 2), "KS QH");
    EXPECT_EQ(game.Table().score, 5);

    game.Move(kTableau + 1, 0);
    EXPECT_EQ(game.Table().score, 20);
    game.Move(0, kTableau + 1);
    EXPECT_EQ(game.Pile(kTableau + 1), "2S AH");
    game.Move(kTableau + 1, 0);
    EXPECT_EQ(game.Table().score, 20);
    game.Move(0, 1);
    EXPECT_EQ(game.Table().score, 30);

    EXPECT_EQ(game.Table().steps, 5);
    // Five steps but four sounds, so one of these moves is silent.
    EXPECT_THAT(game.TakeSounds(), ElementsAre("move", "move-to-ace-1", "move", "move-to-ace-2"));
}

// The stock is drawn from the end of its text, so the AS comes first and the AH ends up on top of
// it. Recycling turns the waste over, which restores the first order, and takes 15 of the 20
// points.
TEST(KlondikeTable, DrawsOneAndRecyclesForFifteenPoints) {
    TestTable game;
    game.Continue({.piles = {{kTableau, "* 2S"}, {kStock, "#AH #AS"}}, .score = 20});

    game.TapStock();
    game.TapStock();
    EXPECT_EQ(game.Pile(kWaste), "AS AH");
    game.TapStock();
    EXPECT_EQ(game.Pile(kStock), "#AH #AS");
    EXPECT_EQ(game.Table().score, 5);

    for (int ace = 0; ace < 2; ++ace) {
        game.TapStock();
        game.Move(kWaste, ace);
    }
    game.TakeSounds();
    game.TapStock();
    EXPECT_THAT(game.TakeSounds(), ElementsAre("error"));
    // Two draws, the recycling, then two more draws with a move each. The refused tap, with stock
    // and waste both empty, does not count.
    EXPECT_EQ(game.Table().steps, 7);
}

// After recycling, the 9H lies at the bottom and the 5H on top, so the first draw brings 5H to 7H
// and the second only the two cards left. The waste is recycled three times, after the continue,
// after the draws and after the undo, and the 20 points stay untouched.
TEST(KlondikeTable, DrawsThreeAndRecyclesForFreeAfterAContinueOrAnUndoToo) {
    TestTable game;
    game.Continue({.piles = {{kTableau, "* 2S"}, {kWaste, "5H-9H"}}, .drawThree = true, .score = 20});

    game.TapStock();
    EXPECT_EQ(game.Pile(kStock), "#9H #8H #7H #6H #5H");
    game.TapStock();
    EXPECT_EQ(game.Pile(kWaste), "5H 6H 7H");
    game.TakeSounds();
    game.TapStock();
    EXPECT_EQ(game.Pile(kWaste), "5H 6H 7H 8H 9H");
    EXPECT_THAT(game.TakeSounds(), ElementsAre("move-to-waste")) << "the card that empties the stock is silent";
    game.TapStock();
    EXPECT_THAT(game.Pile(kWaste), IsEmpty());

    game.Tap("undo");
    EXPECT_THAT(game.Pile(kStock), IsEmpty());
    game.TapStock();
    EXPECT_THAT(game.Pile(kWaste), IsEmpty());
    EXPECT_EQ(game.Table().score, 20);
}

// The first move gives 15 points and comes before any draw, so there is nothing to undo. The draw
// and the move of the 2H, worth 10 points and 5 for the 9D, are taken back by one undo. That undo
// is a step of its own and leaves the 30 points.
TEST(KlondikeTable, UndoGoesBackToTheLastStockTapAndKeepsTheScore) {
    TestTable game;
    game.Continue({.piles = {{kTableau, "#9C AH"}, {kTableau + 1, "#9D 2H"}, {kStock, "*"}}});
    game.Move(kTableau, 0);
    EXPECT_FALSE(game.CanTap("undo"));
    const auto beforeDraw = game.Piles();

    game.TapStock();
    game.Move(kTableau + 1, 0);
    game.Tap("undo");

    EXPECT_EQ(game.Piles(), beforeDraw);
    EXPECT_EQ(game.Table().score, 30);
    EXPECT_EQ(game.Table().steps, 4);
    EXPECT_FALSE(game.CanTap("undo"));
    // Another object plays the two now, and it has scored on this foundation all the same.
    game.Move(kTableau + 1, 0);
    // Only the 5 points for turning up the 9D come again.
    EXPECT_EQ(game.Table().score, 35);
}

TEST(KlondikeTable, TheLastChoiceOfRuleHoldsForTheNextDealAndAReplayRepeatsTheCards) {
    TestTable game;
    game.Open(Variant::Klondike);
    const auto deal = game.Piles();
    // Deals anew with the given answer and returns how many cards are on the waste after one tap
    // on the stock. The piles must be compared before that tap changes them. The answer is
    // compared as a string_view, since two char pointers would be compared by address.
    const auto drawnAfter = [&](std::initializer_list<const char*> choices, const char* answer) {
        game.Tap("new-game");
        for (const char* choice : choices) game.Tap(choice);
        game.CloseWindow(answer);
        EXPECT_EQ(game.Piles() == deal, answer == std::string_view("new-game-replay"));
        game.TapStock();
        return game.Table().piles[kWaste].cards.size();
    };

    // Of two choices the later one wins, so a single card is drawn.
    EXPECT_EQ(drawnAfter({"draw-three", "draw-one"}, "new-game-replay"), 1u);
    EXPECT_EQ(drawnAfter({"draw-three"}, "new-game-random"), 3u);
}

// Only the QD and the KD are still to play. The queen brings 10 points and 5 for turning up the
// king, which then goes up by itself for another 10: 100 + 15 + 10 = 125.
TEST(KlondikeTable, IsWonByTheLastCardWhichStillScores) {
    TestTable game;
    game.Continue(
        {.piles = {{0, "AS-KS"}, {1, "AH-KH"}, {2, "AC-KC"}, {3, "AD-JD"}, {kTableau, "#KD QD"}}, .score = 100});

    game.Move(kTableau, 3);
    EXPECT_FALSE(game.Table().over);
    game.Settle();

    EXPECT_TRUE(game.Table().over);
    EXPECT_EQ(game.Table().score, 125);
    EXPECT_TRUE(game.WaitForControl("result-continue"));
}

}  // namespace
}  // namespace Solitaire::Testing
