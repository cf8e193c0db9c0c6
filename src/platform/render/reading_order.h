#pragma once

#include <vector>

#include <fribidi.h>

namespace Solitaire::Platform {

/// Where a line's characters go, left to right, as the bidirectional algorithm orders them: each character's level,
/// odd where it is read right to left, and the logical index of each visual place.
struct ReadingOrder {
    std::vector<FriBidiLevel> levels;
    std::vector<FriBidiStrIndex> visual;
};

/// The paragraph's direction is that of its first strong character.
ReadingOrder OrderOf(const std::vector<FriBidiChar>& codes);

}  // namespace Solitaire::Platform
