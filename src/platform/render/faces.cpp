#include "platform/render/faces.h"

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include <hb.h>

#include "engine/log.h"
#include "platform/render/font_list.h"
#include "platform/render/pixels.h"

namespace Solitaire::Platform {
namespace {

/// The emoji's bitmaps are drawn at this many pixels to the em.
constexpr float kEmojiEm = 109;
/// SDL_ttf takes whole points only. At this many, each dot per inch is an eighth of a pixel.
constexpr int kPoints = 9;
constexpr float kDpiPerPixel = 72.f / kPoints;

/// SDL opens a file by its path without close-on-exec, so that a program that the game starts would inherit it.
TTF_Font* Open(const std::filesystem::path& file) {
    std::FILE* stream = std::fopen(file.c_str(), "rbe");
    if (!stream) {
        SDL_SetError("%s", std::error_code(errno, std::generic_category()).message().c_str());
        return nullptr;
    }
    SDL_RWops* bytes = SDL_RWFromFP(stream, SDL_TRUE);
    if (!bytes) {
        std::fclose(stream);
        return nullptr;
    }
    // Closes the bytes, and with them the file, when it fails as when the font is closed.
    return TTF_OpenFontRW(bytes, 1, kPoints);
}

}  // namespace

Faces::~Faces() {
    for (auto& [file, face] : _faces) {
        face.font.reset();
        if (face.tried) TTF_Quit();
    }
}

Faces::Face* Faces::Weight(FontWeight weight, Vec2 em) {
    return Sized(kWeightFonts[static_cast<int>(weight)], false, em);
}

Faces::Face* Faces::Fallback(char32_t code, int script, bool bold, Vec2 em) {
    for (const int wanted : {script, static_cast<int>(HB_SCRIPT_COMMON)}) {
        for (const FallbackFont& font : kFallbackFonts) {
            if (font.script != wanted) continue;
            Face* face = Sized(bold && !font.bold.empty() ? font.bold : font.regular, font.bitmaps, em);
            if (face && TTF_GlyphIsProvided32(face->font.get(), code)) return face;
        }
        if (wanted == HB_SCRIPT_COMMON) break;
    }
    return nullptr;
}

Faces::Face* Faces::Sized(std::string_view file, bool bitmaps, Vec2 em) {
    Face& face = _faces[file];
    if (!std::exchange(face.tried, true)) {
        TTF_Init();
        face.font.reset(Open(_assets.Locate(file)));
        if (face.font) {
            TTF_SetFontHinting(face.font.get(), TTF_HINTING_LIGHT);
            if (bitmaps) face.bitmapEm = kEmojiEm;
        } else {
            Log::Error("The font {} cannot be used: {}", file, SDL_GetError());
        }
    }
    if (!face.font) return nullptr;
    if (face.bitmapEm == 0 && std::exchange(face.em, em) != em) {
        const Pixels dpi = glm::max(Snap(em * kDpiPerPixel), kPoints);
        TTF_SetFontSizeDPI(face.font.get(), kPoints, dpi.x, dpi.y);
    }
    return &face;
}

}  // namespace Solitaire::Platform
