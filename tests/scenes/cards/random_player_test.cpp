/*
 * Lets a random player loose on three card games under eight sets of rules, and checks after each
 * action that no card is lost or doubled. Act turns a roll into one action, often at an awkward
 * moment, and ExpectWholePack then compares the piles with the full pack. After every fifty
 * actions ExpectPlayable lets the table come to rest and makes a move. One seed feeds both the
 * game and the player's choices.
 */
#include <cstdlib>
#include <map>
#include <set>

#include "cardgame/card_logic.h"
#include "cardgame/game_manager.h"
#include "cardgame/hint_manager.h"
#include "cardgame/undo_performer.h"
#include "engine/host/random.h"
#include "support/game/test_table.h"

namespace Solitaire::Testing {
namespace {

using namespace Kestrune::Controller;

struct Rules {
    const char* name;
    Variant variant;
    // The control in the new-game window that chooses these rules.
    const char* toggle;
    /// How many of each card the game has.
    int copies = 1;
};

// Spider is played with 104 cards, so fewer suits mean more copies of each card: 104 / 13 = 8 for
// one suit, 104 / 26 = 4 for two and 104 / 52 = 2 for four. The other games keep the default of
// one.
const Rules kRules[] = {
    {"DrawOne", Variant::Klondike, "draw-one"},      {"DrawThree", Variant::Klondike, "draw-three"},
    {"OneSuit", Variant::Spider, "suits-one", 8},    {"TwoSuits", Variant::Spider, "suits-two", 4},
    {"FourSuits", Variant::Spider, "suits-four", 2}, {"OneCell", Variant::Freecell, "cells-one"},
    {"TwoCells", Variant::Freecell, "cells-two"},    {"EasyFourCells", Variant::Freecell, "deal-easy"},
};

// A variable that is set to something other than a number reads as 0, not as the fallback, because
// atoi reports no error.
int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

/// Does anything at any moment, without waiting for cards or windows. SOLITAIRE_RANDOM_ACTIONS makes it play for
/// longer, and SOLITAIRE_RANDOM_SEED differently.
class RandomPlayer : public ::testing::TestWithParam<Rules> {
protected:
    void Act() {
        // The upper end is left out, so rolls run from 0 to 99, and the first test that fits wins.
        // Each limit must therefore lie above the one before. Undo, for instance, takes rolls 50
        // to 57, which is 8 in 100.
        const int roll = _random.Range(0, 100);
        // With a window open, rolls below 70 go to its controls. The other 30 still drag, suspend
        // or wait while it is open.
        if (Game().IsWindowOpen() && roll < 70) return AnswerWindow();
        if (roll < 22) return PlayAPossibleMove();
        if (roll < 32) return Try(Driver().Tap(AnyCard()));
        if (roll < 40) return Try(Driver().Drag(AnyCard(), AnyCard()));
        if (roll < 50) return Try(Driver().Tap(Table().AllDeckArray.back()->Position()));
        if (roll < 58) return Try(Driver().Tap("undo"));
        if (roll < 61) return Try(Driver().Tap("hint"));
        if (roll < 65) return Try(Driver().Press(Key::A));
        if (roll < 69) return Try(Driver().Tap(Pick({"settings", "pause", "exit", "new-game"})));
        if (roll < 77) return DragAndBeInterrupted();
        if (roll < 80) return Suspend();
        Driver().Wait(_random.Range(0.f, 0.4f));
    }

    // Each card must name the pile that holds it, no object may turn up twice, and the total must
    // be right. With the total fixed, the right count for each code found also proves that no code
    // is missing: 104 objects at 8 per code can only be 13 codes.
    void ExpectWholePack() {
        std::map<std::string, int> copies;
        std::set<const Card*> objects;
        for (const auto& pile : Table().AllDeckArray) {
            for (const auto& card : pile->CardsArray) {
                ASSERT_EQ(card->Deck, pile);
                ASSERT_TRUE(objects.insert(card.Get()).second);
                ++copies[card->cardCode];
            }
        }
        ASSERT_EQ(std::ssize(objects), Table().CardNums());
        for (const auto& [code, count] : copies) ASSERT_EQ(count, GetParam().copies) << code;
    }

    /// Left alone the table comes to rest with every card in its place, and then takes a move.
    void ExpectPlayable() {
        // An earlier suspension may have left the game without focus.
        Driver().SetFocused(true);
        // Each poll first tries one control of an open window, and it may take several before one
        // closes it.
        ASSERT_TRUE(game.WaitUntil([&] { return AnswerWindow(), !Game().IsWindowOpen() && !Table().IsBusy(); }));
        const std::string atRest = WriteJson(game.Table());
        // Laying out the piles anew must change nothing, or some card had come to rest out of its
        // place.
        for (const auto& pile : Table().AllDeckArray) pile->UpdateCardsPosition(false);
        ASSERT_EQ(WriteJson(game.Table()), atRest);

        if (!Hints().empty()) {
            const int steps = Game().StepCount();
            Play(Hints().front());
            ASSERT_GT(Game().StepCount(), steps);
        }
    }

    // Members are initialised in the order of their declaration, so the seed has to stand before
    // the game and the random numbers built from it.
    const int seed = FromEnvironment("SOLITAIRE_RANDOM_SEED", 1);
    TestTable game{{.seed = static_cast<std::uint64_t>(seed)}};

private:
    static GameManager& Game() { return *GameManager::Instance(); }
    static CardLogic& Table() { return *Game()._cardLogic; }
    static const std::vector<HintElement>& Hints() { return Table().HintManagerComponent->Hints; }
    /// Much of what it tries is out of reach at that moment.
    static void Try(const Drive::Outcome&) {}
    Drive::Driver& Driver() { return game.Driver(); }

    template <class T>
    T Pick(const std::vector<T>& choices) {
        // The list must not be empty, since there would be no element to index. That is why
        // AnyCard and PlayAPossibleMove test for cards and hints first.
        return choices[_random.Range(0, static_cast<int>(choices.size()))];
    }
    // A braced list gives the template nothing to deduce T from, so this overload takes it and
    // passes on a vector.
    const char* Pick(std::initializer_list<const char*> names) { return Pick(std::vector(names)); }

    Vec2 AnyCard() {
        const Drive::PileView pile = Pick(game.Table().piles);
        if (pile.cards.empty()) return {pile.x, pile.y};
        // Half the picks take the top card and the other half any card of the pile, the top one
        // included. In a pile of four the top card comes up in 1/2 + 1/8 of the cases and the
        // others in 1/8 each.
        const Drive::CardView card = _random.Range(0, 2) ? pile.cards.back() : Pick(pile.cards);
        return {card.x, card.y};
    }

    void Play(HintElement move) {
        const Deck& source = *move.HintCard->Deck;
        // The run is counted from its lowest card to the top, so a run of two in a pile of five
        // starts at index 3.
        const int index = source.CardsCount() - source.CardsAmountFromCard(*move.HintCard);
        Try(Drive::MoveCard(Driver(), source.DeckNum, index, move.DestinationDeck->DeckNum));
    }

    void PlayAPossibleMove() {
        if (!Hints().empty()) Play(Pick(Hints()));
    }

    void AnswerWindow() {
        if (!Game().IsWindowOpen()) return;
        // Names that are not on the open window are out of reach, and a name listed twice is twice
        // as likely.
        Try(Driver().Tap(Pick({"settings-close", "switch-hand", "switch-highlight", "switch-auto-complete",
                               "pause-close", "exit-no", "exit-no", "exit-yes", "new-game-close", "new-game-close",
                               "new-game-random", "new-game-replay", "result-new-game"})));
        Driver().Wait(0.1);
    }

    // Presses on a card, moves away and then sets off one of four interruptions at even odds:
    // automatic play, a suspension, an undo or the pause window. The pointer goes up last, so the
    // release meets a table that may have changed under the drag.
    void DragAndBeInterrupted() {
        const Vec2 end = AnyCard();
        Try(Driver().PointerDown(AnyCard()));
        Try(Driver().PointerMove(end));
        switch (_random.Range(0, 4)) {
            case 0:
                Try(Driver().Press(Key::A));
                break;
            case 1:
                Suspend();
                break;
            case 2:
                Game()._undoPerformComponent->Undo(false);
                break;
            default:
                if (!Game().IsWindowOpen()) Game().OnClickPauseBtn();
        }
        Try(Driver().PointerUp(end));
    }

    void Suspend() {
        // The focus may stay off after this, until a later suspension or ExpectPlayable turns it
        // on.
        Driver().SetFocused(_random.Range(0, 2));
        if (_random.Range(0, 2)) return;
        Driver().SetPaused(true);
        Driver().SetPaused(false);
        // After a pause there must be a saved game exactly when the game is not over.
        EXPECT_EQ(Game()._undoPerformComponent->IsHasGame(), !Game().IsGameOver());
    }

    Random _random{static_cast<std::uint64_t>(seed)};
};

TEST_P(RandomPlayer, NeverLosesOrDoublesACardOrFreezesTheTable) {
    constexpr int kActionsBetweenRests = 50;
    game.Open(GetParam().variant);
    game.Tap("new-game");
    game.Tap(GetParam().toggle);
    game.CloseWindow("new-game-random");

    // The default of 200 actions brings rests after 50, 100, 150 and 200.
    for (int action = 1; action <= FromEnvironment("SOLITAIRE_RANDOM_ACTIONS", 200); ++action) {
        SCOPED_TRACE(action);
        Act();
        // An ASSERT in a helper only leaves that helper, so its failure has to be passed on to end
        // the loop here.
        ASSERT_NO_FATAL_FAILURE(ExpectWholePack());
        if (action % kActionsBetweenRests != 0) continue;
        ASSERT_NO_FATAL_FAILURE(ExpectPlayable());
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomPlayer, ::testing::ValuesIn(kRules), [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Solitaire::Testing
