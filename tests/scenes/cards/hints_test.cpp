/*
 * Checks which moves the game offers as hints, how the hint button and a tap on a card behave, and
 * when the table plays itself to the end. Each test builds a TestTable and continues a
 * PreparedGame, a map from pile numbers to cards in which "#" marks a card lying face down. The
 * parameterised cases compare the two lists of the HintManager: all moves, and those fit for
 * automatic play. The later tests act through taps and keys and then read piles, steps, sounds and
 * positions. Steps and sounds add up over a test, so the order of the actions matters.
 */
#include <gmock/gmock.h>

#include "cardgame/card_logic.h"
#include "cardgame/game_manager.h"
#include "cardgame/hint_manager.h"
#include "engine/scene_object.h"
#include "support/game/test_table.h"

namespace Solitaire::Testing {
namespace {

using namespace Kestrune::Controller;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

/// Each as "6H>5", the card and the pile that it would go to.
std::vector<std::string> Describe(const std::vector<HintElement>& hints) {
    std::vector<std::string> moves;
    for (const HintElement& hint : hints) {
        moves.push_back(CardName(hint.HintCard->cardCode, true) + ">" + std::to_string(hint.DestinationDeck->DeckNum));
    }
    return moves;
}

/// Fills the tableau piles that a position leaves out with cards that have nowhere to go.
PreparedGame Filled(PreparedGame game, int firstPile, std::vector<std::string> fillers) {
    // Fillers are taken from the back, and try_emplace leaves a listed pile alone without using
    // one up. In the first case below piles 4, 5 and 6 are listed, so 9D lands on 7, 9C on 8, 9H
    // on 9 and 9S on 10. The number of fillers must match the tableau piles left out, since one
    // too many would go on to the piles behind the tableau.
    for (int pile = firstPile; !fillers.empty(); ++pile) {
        if (game.piles.try_emplace(pile, fillers.back()).second) fillers.pop_back();
    }
    return game;
}

// The useful moves must be in both hint lists, the others in the full list only. Together they
// have to name every hint, as the test accepts neither a missing nor an extra one.
struct HintCase {
    const char* name;
    PreparedGame position;
    std::vector<std::string> useful, others;
};

// KH uncovers a card and KD leaves the waste, but KS would only swap one bare pile for another.
// Likewise 6D gains nothing by going from one black seven to the other. In the Spider case 5S>9
// stands in both lists because two cards read alike: the 5S on the 9S joins a run, the one already
// on a 6S does not. An ace in Freecell gives one hint for each of the four empty foundations.
const HintCase kHintCases[] = {
    {"KlondikeKings",
     Filled({.piles = {{4, ""}, {5, "KS"}, {6, "#2S KH"}, {11, "KD"}, {12, "*"}}}, 4, {"9S", "9H", "9C", "9D"}),
     {"KH>4", "KD>4"},
     {"KS>4"}},
    {"KlondikeEqualRanks",
     {.piles = {{0, "AH-6H"}, {4, "7S 6D"}, {5, "7C"}, {6, "10C"}, {11, "10S 9H"}, {12, "*"}}},
     {"9H>6"},
     {"6D>5"}},
    {"Spider",
     Filled({.variant = Variant::Spider, .piles = {{8, "6S 5S"}, {9, "6S"}, {10, "9S 5S"}, {18, "*"}}}, 8,
            std::vector<std::string>(7, "KS")),
     {"5S>9"},
     {"5S>9"}},
    {"Freecell",
     Filled({.variant = Variant::Freecell,
             .piles = {{4, "7S 6H"}, {5, "7C"}, {6, "7H 6D"}, {7, "* AS"}, {12, "JC"}},
             .cells = 1},
            4, {"KS", "KH", "KC", "KD"}),
     {"6D>5", "AS>0", "AS>1", "AS>2", "AS>3"},
     {"6H>5"}},
    // With one empty cell and no empty pile two cards move at once, so the nine's run stays; only top cards go to
    // the cell.
    {"FreecellLimits",
     Filled({.variant = Variant::Freecell, .piles = {{4, "9H 8S 7H"}, {5, "10C"}, {7, "* AS"}}, .cells = 1}, 6,
            {"KS", "KH", "KC", "KD", "JS"}),
     {"AS>0", "AS>1", "AS>2", "AS>3"},
     {"7H>12", "10C>12", "AS>12", "KS>12", "KH>12", "KC>12", "KD>12", "JS>12"}},
};

class Hints : public ::testing::TestWithParam<HintCase> {};

TEST_P(Hints, TellUsefulMovesFromThoseThatOnlyShiftCardsAbout) {
    TestTable game;
    game.Continue(GetParam().position);
    const HintManager& hints = *GameManager::Instance()->_cardLogic->HintManagerComponent;

    std::vector<std::string> all = GetParam().useful;
    all.insert(all.end(), GetParam().others.begin(), GetParam().others.end());
    // The order is left open but repeats count: the Spider case needs 5S>9 twice here and once
    // among the automatic moves.
    EXPECT_THAT(Describe(hints.Hints), UnorderedElementsAreArray(all));
    EXPECT_THAT(Describe(hints.AutoCompleteHints), UnorderedElementsAreArray(GetParam().useful));
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, Hints, ::testing::ValuesIn(kHintCases), [](const auto& info) { return info.param.name; });

using namespace Klondike;

TEST(HintButton, ShowsEachMoveInTurnAndLeavesTheTableAsItIs) {
    TestTable game;
    game.Continue({.piles = {{kTableau, "6H"}, {kTableau + 2, "7S"}, {kTableau + 4, "7C"}, {kStock, "*"}}});
    const Vec2 home = game.PointOf(kTableau);

    // Two piles can take the 6H, so the third tap must start over with the first. After 0.7
    // seconds the card has to be near the pile it is shown on, within 60 in x, and once settled it
    // must be back exactly where it began.
    for (const int shown : {kTableau + 2, kTableau + 4, kTableau + 2}) {
        game.Tap("hint");
        game.Wait(0.7f);
        EXPECT_NEAR(game.PointOf(kTableau).x, game.PointOf(shown).x, 60);
        game.Settle();
        EXPECT_EQ(game.PointOf(kTableau), home);
    }
    EXPECT_EQ(game.Table().steps, 0);
}

// The 6H on the waste fits both the 7S and the 5H on foundation 2, and the tap must choose the
// foundation. While that move is open, a tap on the stuck 9D brings an error sound. With the 6H
// gone no hint is left, so the same tap is silent and the hint button is out of reach.
TEST(TapToPlace, PrefersAFoundationAndComplainsOnlyWhileOtherMovesExist) {
    TestTable game;
    game.Continue({.piles = {{2, "AH-5H"}, {kTableau, "7S"}, {kTableau + 1, "9D"}, {kWaste, "6H"}, {kStock, "*"}}});

    game.Play(kTableau + 1);
    EXPECT_THAT(game.TakeSounds(), ElementsAre("error"));

    game.TapCard(kWaste);
    game.Wait(0.2f);
    EXPECT_EQ(game.Pile(2), "AH 2H 3H 4H 5H 6H");
    EXPECT_EQ(game.Table().score, 10);

    // Drops the sounds of the move to the foundation, so that the next check hears only the tap on
    // the 9D.
    game.TakeSounds();
    game.Play(kTableau + 1);
    EXPECT_THAT(game.TakeSounds(), IsEmpty());
    EXPECT_FALSE(game.CanTap("hint"));
}

// All 52 cards, with eight still to play: ten to king of spades and of hearts. Once the 10S is
// drawn from the stock, each next card is on top when its turn comes: 10S, 10H, JS, JH, QH, QS,
// KS, KH.
const PreparedGame kAlmostClear{.piles = {{0, "AS-9S"},
                                          {1, "AH-9H"},
                                          {2, "AC-KC"},
                                          {3, "AD-KD"},
                                          {kTableau, "KS QH JS 10H"},
                                          {kTableau + 1, "KH QS JH"},
                                          {kStock, "#10S"}}};

TEST(AutoComplete, StartsWhenTheTableIsClearAndOutlastsAWindow) {
    TestTable game;
    game.Continue(kAlmostClear);
    game.Wait(1);
    // The card left in the stock holds automatic play back.
    EXPECT_EQ(game.Table().steps, 0);

    game.TapStock();
    game.Wait(0.5f);
    game.Tap("pause");
    const int stepsAtPause = game.Table().steps;
    // The tap on the stock is one step, so more than one means that automatic play has begun.
    EXPECT_GT(stepsAtPause, 1);
    game.Wait(2);
    EXPECT_EQ(game.Table().steps, stepsAtPause);

    game.CloseWindow("pause-close");
    game.Settle();
    EXPECT_TRUE(game.Table().over);
    // One draw and the eight moves to the foundations.
    EXPECT_EQ(game.Table().steps, 9);
}

// Each case changes piles of the shared position but keeps the same 52 cards. A single card on the
// waste does not hinder the start, as it can be played like any top card, whereas a second one
// would lie covered.
TEST(AutoComplete, WaitsForEveryTableauCardToBeUpAndTheStockAndTheWasteToBeUsedUp) {
    const struct {
        const char* what;
        std::map<int, std::string> changes;
        bool starts;
    } cases[] = {
        {"one card on the waste", {{kStock, ""}, {kWaste, "10S"}}, true},
        {"a card face down", {{kStock, ""}, {kWaste, "10S"}, {kTableau, "#KS QH JS 10H"}}, false},
        {"two cards on the waste", {{kStock, ""}, {kWaste, "JH 10S"}, {kTableau + 1, "KH QS"}}, false},
    };
    for (const auto& position : cases) {
        SCOPED_TRACE(position.what);
        PreparedGame game = kAlmostClear;
        for (const auto& [pile, cards] : position.changes) game.piles[pile] = cards;
        TestTable table;
        table.Continue(game);
        table.Wait(1);
        EXPECT_EQ(table.Table().steps > 0, position.starts);
        // The button is out of reach either way: automatic play has started by itself, or the
        // table is not ready for it.
        EXPECT_FALSE(table.CanTap("auto-complete"));
    }
}

// Two moves win this game, since each 5S-AS run completes a KS-6S. The settings must therefore
// open right after the first step, before the second one ends the game.
TEST(AutoComplete, StartsByItselfOnlyOnceAndThenByItsButton) {
    TestTable game;
    game.Continue({.variant = Variant::Spider,
                   .piles = {{0, "AS-KS"},
                             {1, "AS-KS"},
                             {2, "AS-KS"},
                             {3, "AS-KS"},
                             {4, "AS-KS"},
                             {5, "AS-KS"},
                             {Spider::kTableau, "KS-6S"},
                             {Spider::kTableau + 1, "KS-6S"},
                             {Spider::kTableau + 2, "5S-AS"},
                             {Spider::kTableau + 3, "5S-AS"}}});
    game.WaitUntil([&] { return game.Table().steps == 1; });
    // At once, while the bar that the saved-game window uncovered is still settling.
    GameManager::Instance()->OnClickSettingBtn();
    game.Tap("switch-auto-complete");
    game.CloseWindow("settings-close");
    EXPECT_FALSE(game.CanTap("auto-complete"));

    game.Tap("settings");
    game.Tap("switch-auto-complete");
    game.CloseWindow("settings-close");
    game.Tap("undo");
    game.Wait(1);
    // The first automatic move and the undo make two steps. A third would mean that automatic play
    // had started by itself again once the switch was back on.
    EXPECT_EQ(game.Table().steps, 2);

    game.Tap("auto-complete");
    game.Settle();
    EXPECT_TRUE(game.Table().over);
}

// The key plays the AH and then the 2H that it uncovers, and stops there: 6D to 7C is legal but
// only swaps one black seven for another. The tap that follows shows that the player can still
// make that move.
TEST(AutoComplete, TheKeyPlaysTheUsefulMovesAndHandsTheTableBack) {
    TestTable game;
    game.Continue({.piles = {{kTableau, "#9D #2H AH"}, {kTableau + 1, "7S 6D"}, {kTableau + 2, "7C"}, {kStock, "*"}}});

    game.Press(Key::A);
    game.Settle();
    EXPECT_EQ(game.Pile(0), "AH 2H");
    EXPECT_EQ(game.Table().steps, 2);

    game.Play(kTableau + 1);
    EXPECT_EQ(game.Pile(kTableau + 2), "7C 6D");
}

TEST(AutoComplete, GivesUpWhenAMoveIsRefused) {
    TestTable game;
    game.Continue({.piles = {{kTableau, "#9D AH"}, {kStock, "*"}}});

    game.Press(Key::A);
    // No position leads to a refusal, so the foundations are pulled from under the sliding ace.
    for (const auto& pile : GameManager::Instance()->_cardLogic->AceDeckArray)
        pile->Object().SetWorldPosition({0, -900});
    game.Settle();

    // The ace finds no foundation where it lands, so it must go back to its own pile and automatic
    // play must end without a step.
    EXPECT_EQ(game.Table().steps, 0);
    EXPECT_EQ(game.PointOf(kTableau).x, game.Table().piles[kTableau].x);
}

// Drawing the last stock card makes the table ready for automatic play, and the new deal follows
// at once. Anything carried over would show as a step, or as a stock without the 24 cards that a
// deal of 28 leaves.
TEST(AutoComplete, DoesNotCarryOverIntoANewDeal) {
    TestTable game;
    game.Continue(kAlmostClear);
    game.TapStock();
    game.Tap("new-game");
    game.CloseWindow("new-game-replay");
    game.Wait(1);

    EXPECT_EQ(game.Table().piles[kStock].cards.size(), 24u);
    EXPECT_EQ(game.Table().steps, 0);
}

}  // namespace
}  // namespace Solitaire::Testing
