#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <SDL_ttf.h>

#include "engine/draw_list.h"
#include "platform/file_assets.h"
#include "platform/owned.h"
#include "platform/render/bitmap.h"

namespace Solitaire::Platform {

/// Measures and rasterises lines of text. A line is split into runs that one font sets, in one direction: Inter, or for
/// a character that Inter lacks, the font of its script, or one of symbols and emoji. The runs are put in the order in
/// which they are read, right to left where the text is, and each is shaped as its script wants. A font's file is
/// opened when it is first needed; a line of plain ASCII is one run of Inter, and is never looked at further.
class Fonts {
public:
    struct Line {
        /// Starting at the line's left end: white, but where a font has colours of its own, as emoji do.
        Bitmap bitmap;
        /// From the top of the bitmap to the middle of the capitals.
        float middle;
    };

    explicit Fonts(FileAssets assets) : _assets(std::move(assets)) {}
    ~Fonts();

    /// In units.
    float Measure(std::string_view line, const Font& font);
    /// `scale` is pixels to a unit.
    std::optional<Line> Rasterise(std::string_view line, const Font& font, float scale);

private:
    struct Face {
        Owned<TTF_Font, TTF_CloseFont> font;
        bool tried = false;
        Vec2 em{0};
        /// Pixels to an em of a font that has one size of bitmaps only, which it is drawn at and then stretched; 0
        /// for outlines.
        float bitmapEm = 0;
    };

    /// A stretch of a line that one face sets in one direction and script.
    struct Run {
        std::string_view text;
        TTF_Font* face;
        /// How much the face's own pixels are stretched across and down: 1 but for a font of one size of bitmaps.
        Vec2 stretch{1};
        TTF_Direction direction = TTF_DIRECTION_LTR;
        /// ISO 15924, as the shaper takes it.
        std::array<char, 5> script{"Latn"};
        /// Whether tracking sets its letters apart, as in a run of Inter read left to right. Any other is tracked as
        /// a whole, since its letters may be joined, stacked or reordered.
        bool spaced = true;
    };

    struct Measured {
        int width;
        /// The letters of spaced runs, and the other runs.
        int pieces;
    };

    /// With the em's width and height in pixels; null if the file is unusable.
    Face* Sized(std::string_view file, Vec2 em);
    /// In visual order, left to right. Faces other than the weight's are sized like it where they set a run.
    std::vector<Run> Runs(std::string_view line, FontWeight weight, Vec2 em);
    /// The first fallback for the script, or failing that for any script, that has the character, sized; null if none.
    Face* Fallback(char32_t code, int script, bool bold, Vec2 em);

    FileAssets _assets;
    /// By file.
    std::unordered_map<std::string_view, Face> _faces;
    /// Shaping a line costs far more than looking it up, and a list that scrolls lays out the same few texts again
    /// and again. At the measuring size, by weight and line.
    std::array<std::unordered_map<std::string, Measured>, 4> _measured;
};

}  // namespace Solitaire::Platform
