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

/// Measures and rasterises lines of text. A weight's file is opened when it is first needed, and so is the fallback's,
/// which sets the characters that Inter lacks, as those of Chinese, Japanese and Korean.
class Fonts {
public:
    struct Line {
        /// White, starting at the line's left end.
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
        /// Shaping a line costs far more than looking it up, and a list that scrolls lays out the same few texts again
        /// and again. Widths at the measuring size, by line.
        std::unordered_map<std::string, int> widths;
    };

    /// A stretch of a line that one face sets.
    struct Run {
        std::string_view text;
        TTF_Font* face;
    };

    /// With the em's width and height in pixels; null if the file is unusable.
    TTF_Font* Sized(FontWeight weight, Vec2 em);
    TTF_Font* Sized(Face& face, std::string_view file, Vec2 em);
    /// `face` is the weight's, sized. The fallback is sized like it where it sets a run.
    std::vector<Run> Runs(std::string_view line, TTF_Font* face, Vec2 em);

    FileAssets _assets;
    /// The weights', then the fallback's.
    std::array<Face, 5> _faces;
};

}  // namespace Solitaire::Platform
