#include "platform/render/fonts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log.h"
#include "engine/utf8.h"
#include "platform/render/sdl.h"

namespace Solitaire::Platform {
namespace {

/// Inter's weights, then the fallback: one weight, with the Han, kana and Hangul that players' names are seen in.
constexpr std::string_view kFiles[] = {"Fonts/Inter-Medium.otf", "Fonts/Inter-SemiBold.otf", "Fonts/Inter-Bold.otf",
                                       "Fonts/Inter-ExtraBold.otf", "Fonts/wqy-microhei.ttc"};
constexpr int kFallback = 4;
/// Inter's, in ems.
constexpr float kCapitalHeight = 2048.f / 2816;
/// So large that rounding to its pixels does not show in a measurement.
constexpr float kMeasuringEm = 512;
/// SDL_ttf takes whole points only. At this many, each dot per inch is an eighth of a pixel.
constexpr int kPoints = 9;
constexpr float kDpiPerPixel = 72.f / kPoints;
/// Lines are drawn this much too wide and then squeezed, which places letters to a fraction of a pixel while their
/// heights stay fitted to the grid.
constexpr int kOversampling = 4;
constexpr int kMaxLinePixels = 8000;
/// Lines measured and kept for each weight, before the lot is forgotten.
constexpr std::size_t kKeptWidths = 4096;

int WidthOf(TTF_Font* face, std::string_view text) {
    int width = 0;
    TTF_SizeUTF8(face, std::string(text).c_str(), &width, nullptr);
    return width;
}

/// `top` is where the face's own top goes in the line.
void Impress(TTF_Font* face, std::string_view text, int left, int top, Bitmap& line) {
    const Surface ink(TTF_RenderUTF8_Blended(face, std::string(text).c_str(), {255, 255, 255, 255}));
    if (!ink) return;
    for (int y = std::max(0, -top); y < std::min(ink->h, line.Size().y - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(ink->w, line.Size().x - left); ++x) {
            Bitmap::Pixel& pixel = line.Row(top + y)[left + x];
            pixel = {255, 255, 255, std::max(pixel.a, RowOf(*ink, y)[x].a)};
        }
    }
}

/// Of a character of valid text.
char32_t CodeOf(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return lead;
    char32_t code = lead & (0xFFU >> (character.size() + 1));
    for (const char byte : character.substr(1)) code = code << 6 | (byte & 0x3F);
    return code;
}

}  // namespace

Fonts::~Fonts() {
    for (Face& face : _faces) {
        face.font.reset();
        if (face.tried) TTF_Quit();
    }
}

float Fonts::Measure(std::string_view line, const Font& font) {
    TTF_Font* face = line.empty() ? nullptr : Sized(font.weight, Vec2(kMeasuringEm));
    if (!face) return 0;
    auto& widths = _faces[static_cast<int>(font.weight)].widths;
    auto known = widths.find(std::string(line));
    if (known == widths.end()) {
        if (widths.size() >= kKeptWidths) widths.clear();
        int width = 0;
        for (const Run& run : Runs(line, face, Vec2(kMeasuringEm))) width += WidthOf(run.face, run.text);
        known = widths.emplace(line, width).first;
    }
    float width = known->second * font.size / kMeasuringEm;
    for (std::size_t i = 0; font.tracking != 0 && i < line.size(); i = Utf8::Next(line, i)) width += font.tracking;
    return width;
}

std::optional<Fonts::Line> Fonts::Rasterise(std::string_view line, const Font& font, float scale) {
    const float em = font.size * scale;
    const Vec2 wideEm{em * kOversampling, em};
    TTF_Font* face = Sized(font.weight, wideEm);
    if (!face) return std::nullopt;

    // SDL_ttf knows no tracking, so a tracked line is set a letter at a time, each ending where it would in the line.
    struct Piece {
        std::string_view text;
        TTF_Font* face;
        int left;
    };
    std::vector<Piece> pieces;
    int right = 0, runStart = 0;
    for (const Run& run : Runs(line, face, wideEm)) {
        for (std::size_t begin = 0, end = 0; begin < run.text.size(); begin = end) {
            end = font.tracking == 0 ? run.text.size() : Utf8::Next(run.text, begin);
            const std::string_view piece = run.text.substr(begin, end - begin);
            right = runStart + WidthOf(run.face, run.text.substr(0, end)) +
                    std::lround(pieces.size() * font.tracking * scale * kOversampling);
            pieces.push_back({piece, run.face, pieces.empty() ? 0 : right - WidthOf(run.face, piece)});
        }
        runStart += WidthOf(run.face, run.text);
    }

    const Pixels size(std::clamp(right / kOversampling + 1, 1, kMaxLinePixels), TTF_FontHeight(face) + 1);
    Bitmap wide(size * Pixels(kOversampling, 1));
    for (const Piece& piece : pieces) {
        // Faces meet at the baseline.
        Impress(piece.face, piece.text, piece.left, TTF_FontAscent(face) - TTF_FontAscent(piece.face), wide);
    }
    return Line{wide.Resampled(size), TTF_FontAscent(face) - std::round(em * kCapitalHeight) / 2};
}

std::vector<Fonts::Run> Fonts::Runs(std::string_view line, TTF_Font* face, Vec2 em) {
    const auto isAscii = [](char byte) { return static_cast<unsigned char>(byte) < 0x80; };
    if (std::ranges::all_of(line, isAscii)) return {{line, face}};

    std::vector<Run> runs;
    std::size_t runBegin = 0;
    for (std::size_t begin = 0, end = 0; begin < line.size(); begin = end) {
        end = Utf8::Next(line, begin);
        const char32_t code = CodeOf(line.substr(begin, end - begin));
        TTF_Font* setter = face;
        if (!TTF_GlyphIsProvided32(face, code)) {
            TTF_Font* fallback = Sized(_faces[kFallback], kFiles[kFallback], em);
            if (fallback && TTF_GlyphIsProvided32(fallback, code)) setter = fallback;
        }
        if (runs.empty() || runs.back().face != setter) {
            if (!runs.empty()) runs.back().text = line.substr(runBegin, begin - runBegin);
            runs.push_back({{}, setter});
            runBegin = begin;
        }
    }
    runs.back().text = line.substr(runBegin);
    return runs;
}

TTF_Font* Fonts::Sized(FontWeight weight, Vec2 em) {
    return Sized(_faces[static_cast<int>(weight)], kFiles[static_cast<int>(weight)], em);
}

TTF_Font* Fonts::Sized(Face& face, std::string_view file, Vec2 em) {
    if (!std::exchange(face.tried, true)) {
        TTF_Init();
        face.font.reset(TTF_OpenFont(_assets.Locate(file).c_str(), kPoints));
        if (face.font) {
            TTF_SetFontHinting(face.font.get(), TTF_HINTING_LIGHT);
        } else {
            Log::Error("The font {} cannot be used: {}", file, SDL_GetError());
        }
    }
    if (face.font && std::exchange(face.em, em) != em) {
        const Pixels dpi = glm::max(Snap(em * kDpiPerPixel), kPoints);
        TTF_SetFontSizeDPI(face.font.get(), kPoints, dpi.x, dpi.y);
    }
    return face.font.get();
}

}  // namespace Solitaire::Platform
