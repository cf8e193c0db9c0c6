#pragma once

#include <map>
#include <string>

#include "scenes/table/board.h"

namespace Solitaire::Testing {

using Scenes::Variant;

/// Where the piles of each game begin in the table's order. The foundations always come first.
namespace Klondike {
inline constexpr int kTableau = 4, kWaste = 11, kStock = 12;
}
namespace Spider {
inline constexpr int kTableau = 8, kStock = 18;
}
namespace Freecell {
inline constexpr int kTableau = 4, kCell = 12;
}

/// A position, from which a saved game is made.
///
/// A pile is written bottom first. "QH" is the queen of hearts and "10S" the ten of spades, "#QH" lies face down,
/// "AC-KC" and "KC-AC" are runs, and "*" stands for all the cards that no pile names, face down.
struct PreparedGame {
    Variant variant = Variant::Klondike;
    std::map<int, std::string> piles;
    bool drawThree = false;
    int suits = 1;
    int cells = 4;
    int score = 0, steps = 0, time = 600;

    /// The settings key, and the text to store under it.
    std::string Key() const;
    std::string Json() const;
};

/// A card as it is written in a pile, from its code.
std::string CardName(const std::string& code, bool faceUp);

}  // namespace Solitaire::Testing
