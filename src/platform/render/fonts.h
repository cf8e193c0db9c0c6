#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/draw_list.h"
#include "platform/file_assets.h"
#include "platform/render/bitmap.h"
#include "platform/render/faces.h"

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

    explicit Fonts(FileAssets assets) : _faces(std::move(assets)) {}

    /// In units.
    float Measure(std::string_view line, const Font& font);
    /// `scale` is pixels to a unit.
    std::optional<Line> Rasterise(std::string_view line, const Font& font, float scale);

private:
    struct Measured {
        int width;
        /// The letters of spaced runs, and the other runs.
        int pieces;
    };

    Faces _faces;
    /// Shaping a line costs far more than looking it up, and a list that scrolls lays out the same few texts again
    /// and again. At the measuring size, by weight and line.
    std::array<std::unordered_map<std::string, Measured>, 4> _measured;
};

}  // namespace Solitaire::Platform
