#pragma once

#include <array>
#include <string_view>
#include <vector>

#include <SDL_ttf.h>

#include "platform/render/bitmap.h"
#include "platform/render/faces.h"

namespace Solitaire::Platform {

/// A stretch of a line that one face sets in one direction and script. It lasts as long as the line's text and the
/// faces.
struct Run {
    std::string_view text;
    TTF_Font* face;
    /// How much the face's own pixels are stretched across and down: 1 but for a font of one size of bitmaps.
    Vec2 stretch{1};
    TTF_Direction direction = TTF_DIRECTION_LTR;
    /// ISO 15924, as the shaper takes it.
    std::array<char, 5> script{"Latn"};
    /// Whether tracking sets its letters apart, as in a run of Inter read left to right. Any other is tracked as a
    /// whole, since its letters may be joined, stacked or reordered.
    bool spaced = true;

    /// Of a stretch of the run's text, shaped as the run wants, in pixels.
    int WidthOf(std::string_view piece) const;
    float Ascent() const;
    float Height() const;
    /// Draws a stretch of the run's text into the line; `top` is where the face's own top goes. Where two pieces
    /// overlap, the more opaque pixel wins.
    void Impress(std::string_view piece, int left, int top, Bitmap& line) const;
};

/// A line's runs, in visual order, left to right: the weight's face, or for a character that it lacks the fallback
/// that has it, or failing any the weight's box. Faces other than the weight's are sized like it where they set a run.
/// Empty where the weight's face is unusable.
std::vector<Run> RunsOf(std::string_view line, FontWeight weight, Vec2 em, Faces& faces);

}  // namespace Solitaire::Platform
