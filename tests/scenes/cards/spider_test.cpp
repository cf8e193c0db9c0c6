/*
 * Checks the rules of Spider at the table: the deal in one, two or four suits, which runs may
 * move, dealing from the stock, taps that find a place by themselves, and the win. Eight
 * foundations, ten tableau piles and the stock make 19 piles, in that order. The tests act by pile
 * number and read back piles, score, steps and sounds. Only the stacks of the stock are counted on
 * the game's own card objects.
 */
#include <set>

#include <gmock/gmock.h>

#include "cardgame/card_logic.h"
#include "cardgame/game_manager.h"
#include "engine/scene_object.h"
#include "support/game/test_table.h"

namespace Solitaire::Testing {
namespace {

using namespace Spider;
using Kestrune::Controller::GameManager;
using ::testing::ElementsAre;
using ::testing::EndsWith;

TEST(SpiderTable, DealsFiftyFourCardsInTheChosenSuitsAndKeepsTheRestInStacksOfTen) {
    TestTable game;
    game.Open(Variant::Spider);

    const std::pair<const char*, std::set<char>> choices[] = {
        {"suits-two", {'c', 'd'}}, {"suits-four", {'a', 'b', 'c', 'd'}}, {"suits-one", {'d'}}};
    for (const auto& [choice, expectedSuits] : choices) {
        game.Tap("new-game");
        game.Tap(choice);
        game.CloseWindow("new-game-random");

        std::set<char> suits;
        std::vector<int> sizes;
        int faceUp = 0;
        for (const auto& pile : game.Table().piles) {
            sizes.push_back(static_cast<int>(pile.cards.size()));
            for (const auto& card : pile.cards) {
                // The first character of a code is the suit. Adding the flag below counts the
                // cards that are up.
                suits.insert(card.code.front());
                faceUp += card.up;
            }
        }
        EXPECT_EQ(suits, expectedSuits);
        // Eight empty foundations, then 4 * 6 + 6 * 5 = 54 cards dealt, then 50 in the stock.
        EXPECT_THAT(sizes, ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 6, 6, 6, 6, 5, 5, 5, 5, 5, 5, 50));
        EXPECT_EQ(faceUp, 10);
    }

    // The stock shows one stack for each deal that is left.
    const auto stacks = [] {
        // Cards of one stack share an x, so the number of different values is the number of
        // stacks: 50 cards in tens give 5. Inactive cards are not on show and are left out.
        std::set<float> places;
        for (const auto& card : GameManager::Instance()->_cardLogic->PackDeck->CardsArray) {
            if (card->Object().IsActive()) places.insert(card->Position().x);
        }
        return places.size();
    };
    EXPECT_EQ(stacks(), 5u);
    game.TapStock();
    EXPECT_EQ(stacks(), 4u);
}

TEST(SpiderTable, BuildsInAnySuitButMovesOnlyRunsOfOne) {
    TestTable game;
    game.Continue({.variant = Variant::Spider,
                   .piles = {{kTableau, "#KS 6H 5H"}, {kTableau + 1, "7S"}, {kTableau + 2, "8S"}, {kStock, "*"}},
                   .suits = 2});

    // The 6H does not fit on the 8S by rank, but it goes on the 7S although the suits differ. The
    // 7S then has the right rank for the 8S, yet it stays because the run on it mixes suits. Two
    // moves succeed and two undos follow, hence 4 steps at the end.
    game.Move(kTableau, 1, kTableau + 2);
    EXPECT_THAT(game.TakeSounds(), ElementsAre("error"));
    game.Move(kTableau, 1, kTableau + 1);
    EXPECT_EQ(game.Pile(kTableau), "KS");
    game.Move(kTableau + 1, 0, kTableau + 2);
    EXPECT_EQ(game.Pile(kTableau + 1), "7S 6H 5H");
    game.Move(kTableau + 1, 1, kTableau + 3);
    EXPECT_EQ(game.Pile(kTableau + 3), "6H 5H");

    game.TakeSounds();
    game.TapStock();
    EXPECT_THAT(game.TakeSounds(), ElementsAre("error")) << "nothing is dealt while a pile is empty";

    game.Tap("undo");
    game.Tap("undo");
    EXPECT_EQ(game.Pile(kTableau), "#KS 6H 5H");
    EXPECT_EQ(game.Table().steps, 4);
}

TEST(SpiderTable, ARunThatADealCompletesLeavesAtOnce) {
    // The last card of the stock text is dealt first, so the AS lands on the 2S of the first pile
    // and completes its run. The loop fills the other nine piles, because nothing is dealt while
    // one is empty.
    PreparedGame position{.variant = Variant::Spider, .piles = {{kTableau, "#5S KS-2S"}, {kStock, "* #AS"}}};
    for (int pile = 1; pile < 10; ++pile) position.piles[kTableau + pile] = pile % 2 ? "9S" : "3S";
    TestTable game;
    game.Continue(position);
    const auto before = game.Piles();

    game.TapStock();

    // The run goes to foundation 0 with the king on top, and the 5S below it is turned up. The
    // deal still reaches the last pile, and a single undo takes back the deal and the run
    // together.
    EXPECT_THAT(game.Pile(0), EndsWith("QS KS"));
    EXPECT_EQ(game.Pile(kTableau), "5S");
    EXPECT_EQ(game.Table().piles[kTableau + 9].cards.size(), 2u);
    EXPECT_EQ(game.Table().score, 3);
    game.Tap("undo");
    EXPECT_EQ(game.Piles(), before);
}

TEST(SpiderTable, RepeatedTapsWalkACardThroughItsPlaces) {
    PreparedGame position{.variant = Variant::Spider, .piles = {{kStock, "*"}}};
    for (int pile = 0; pile < 10; ++pile) position.piles[kTableau + pile] = pile < 3 ? "6S" : "KS";
    position.piles[kTableau] += " 5S";
    TestTable game;
    game.Continue(position);

    int pile = kTableau;
    // Three piles can hold the 5S, so the walk passes through all of them and then starts over. A
    // tap that took the first fitting pile each time would only swing between two of them.
    for (const int next : {kTableau + 1, kTableau + 2, kTableau, kTableau + 1}) {
        game.Play(std::exchange(pile, next));
        ASSERT_EQ(game.Pile(next), "6S 5S");
    }
}

TEST(SpiderTable, IsWonByTheEighthRun) {
    PreparedGame position{.variant = Variant::Spider,
                          .piles = {{kTableau, "KS-8S"}, {kTableau + 1, "7S-3S"}, {kTableau + 2, "#2S AS"}}};
    for (int foundation = 0; foundation < 7; ++foundation) position.piles[foundation] = "AS-KS";
    TestTable game;
    game.Continue(position);

    // This joins KS down to 3S. Moving the AS to an empty pile turns up the 2S, the last card face
    // down, and from there the table finishes the run by itself with the 2S and then the AS.
    game.Move(kTableau + 1, 0, kTableau);
    game.Move(kTableau + 2, kTableau + 3);
    game.Settle();

    EXPECT_TRUE(game.Table().over);
    // The seven runs that lie there from the start bring no points, so the 3 come from the eighth.
    EXPECT_EQ(game.Table().score, 3);
    EXPECT_TRUE(game.WaitForControl("result-continue"));
}

}  // namespace
}  // namespace Solitaire::Testing
