#pragma once

#include <vector>

namespace Solitaire::Testing {

/// A Klondike deal in which every card goes straight to a foundation, by tap or by drag.
///
/// The cards come up rank by rank, each rank as club, diamond, heart, spade. Empty the tableau piles from left to
/// right, each from its top (aces to sevens); then draw a card and play it, over and over (eights to kings). The draw
/// that empties the stock starts auto-complete, which plays the last king.
inline constexpr char kEasyDeal[] =
    "a0c0b1b2c3a5d6b0a1a2b3d4c6d0d1a3c4b6c1d2b4a6c2a4d5d3c5b5"
    "a7b7c7d7a8b8c8d8a9b9c9d9aabacadaabbbcbdbacbcccdc";

/// For 52 cards on the foundations and 21 turned up, before the clock takes its 2 points every 10 seconds.
inline constexpr int kEasyDealScore = 52 * 10 + 21 * 5;

/// A drag of card `index` of pile `from` onto pile `to`, or else a tap on the stock. Piles count in the table's order:
/// foundations 0 to 3, tableau 4 to 10, waste 11, stock 12.
struct EasyMove {
    bool draw = false;
    int from = 12;
    int index = 0;
    int to = 11;
};

/// The player's part in winning kEasyDeal, up to the last draw.
inline std::vector<EasyMove> EasyDealMoves() {
    std::vector<EasyMove> moves;
    int played = 0;
    for (int pile = 0; pile < 7; ++pile) {
        for (int index = pile; index >= 0; --index)
            moves.push_back({.from = 4 + pile, .index = index, .to = played++ % 4});
    }
    for (; played < 51; ++played) {
        moves.push_back({.draw = true});
        moves.push_back({.from = 11, .to = played % 4});
    }
    moves.push_back({.draw = true});
    return moves;
}

}  // namespace Solitaire::Testing
