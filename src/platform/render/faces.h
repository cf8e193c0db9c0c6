#pragma once

#include <string_view>
#include <unordered_map>

#include <SDL_ttf.h>

#include "engine/draw_list.h"
#include "platform/file_assets.h"
#include "platform/owned.h"

namespace Solitaire::Platform {

/// The faces of the fonts that the game lists, each opened from the assets when it is first asked for and then kept,
/// sized as last asked. A face is shared by every run that it sets.
class Faces {
public:
    struct Face {
        Owned<TTF_Font, TTF_CloseFont> font;
        bool tried = false;
        Vec2 em{0};
        /// Pixels to an em of a font that has one size of bitmaps only, which it is drawn at and then stretched; 0
        /// for outlines.
        float bitmapEm = 0;
    };

    explicit Faces(FileAssets assets) : _assets(std::move(assets)) {}
    ~Faces();

    /// With the em's width and height in pixels; null if the file is unusable.
    Face* Weight(FontWeight weight, Vec2 em);
    /// The first fallback for the script, or failing that for any script, that has the character, sized; null if none.
    Face* Fallback(char32_t code, int script, bool bold, Vec2 em);

private:
    /// The file is opened when first asked for; where it is unusable, the log says why, once, and null is returned.
    Face* Sized(std::string_view file, bool bitmaps, Vec2 em);

    FileAssets _assets;
    /// By file.
    std::unordered_map<std::string_view, Face> _faces;
};

}  // namespace Solitaire::Platform
