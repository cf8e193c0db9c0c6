#pragma once

#include <string>
#include <vector>

#include "drive/table.h"
#include "support/game/prepared_game.h"
#include "support/game/test_game.h"

namespace Solitaire::Testing {

/// A test game with the means of playing cards in it, by pointer. Piles are numbered, and written, as in
/// `PreparedGame`; a card's index counts from the bottom, or from the top when it is negative.
class TestTable : public TestGame {
public:
    using TestGame::TestGame;

    /// From home, as a player who has seen the tutorial. It ends at a fresh deal or at the offer to continue.
    void Open(Variant variant);
    /// Stores the game, opens its table and accepts the offer.
    void Continue(const PreparedGame& game);
    void AcceptSavedGame();
    /// Taps a control that closes the last window, and waits for the table.
    void CloseWindow(std::string_view control);

    void Move(int from, int index, int to);
    void Move(int from, int to) { Move(from, -1, to); }
    /// Does not wait for the card to slide.
    void TapCard(int pile, int index = -1) { Tap(PointOf(pile, index)); }
    /// Taps a card and waits until the table is at rest.
    void Play(int pile, int index = -1);
    void TapStock();
    /// Waits until no card moves and auto-complete has finished.
    void Settle();

    Drive::TableView Table();
    std::string Pile(int pile);
    std::vector<std::string> Piles();
    Vec2 PointOf(int pile, int index = -1);
    /// The names of the effects that were heard since the last call, such as "error".
    std::vector<std::string> TakeSounds();
};

}  // namespace Solitaire::Testing
