#pragma once

#include <array>
#include <span>
#include <string_view>

namespace Solitaire::Platform {

/// A font for the characters of a script that the weights lack.
struct FallbackFont {
    /// A HarfBuzz `hb_script_t`.
    int script;
    std::string_view regular;
    /// For the weights from semibold up, where the family has one.
    std::string_view bold;
    /// Whether the font has one size of bitmaps only, which it is drawn at and then stretched, as the emoji are.
    bool bitmaps = false;
};

/// The fonts that the game sets text in, as paths in the assets, compiled from the list that the build ships them by.
/// In the order of `FontWeight`.
extern const std::array<std::string_view, 4> kWeightFonts;
/// In the order in which they are tried.
extern const std::span<const FallbackFont> kFallbackFonts;

}  // namespace Solitaire::Platform
