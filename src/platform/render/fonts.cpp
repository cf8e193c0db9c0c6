#include "platform/render/fonts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log.h"
#include "engine/utf8.h"
#include "platform/render/sdl.h"

namespace Solitaire::Platform {
namespace {

constexpr std::string_view kFiles[] = {"Fonts/Inter-Medium.otf", "Fonts/Inter-SemiBold.otf", "Fonts/Inter-Bold.otf",
                                       "Fonts/Inter-ExtraBold.otf"};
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

void Impress(TTF_Font* face, std::string_view text, int left, Bitmap& line) {
    const Surface ink(TTF_RenderUTF8_Blended(face, std::string(text).c_str(), {255, 255, 255, 255}));
    if (!ink) return;
    for (int y = 0; y < std::min(ink->h, line.Size().y); ++y) {
        for (int x = std::max(0, -left); x < std::min(ink->w, line.Size().x - left); ++x) {
            Bitmap::Pixel& pixel = line.Row(y)[left + x];
            pixel = {255, 255, 255, std::max(pixel.a, RowOf(*ink, y)[x].a)};
        }
    }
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
        known = widths.emplace(line, WidthOf(face, line)).first;
    }
    float width = known->second * font.size / kMeasuringEm;
    for (std::size_t i = 0; font.tracking != 0 && i < line.size(); i = Utf8::Next(line, i)) width += font.tracking;
    return width;
}

std::optional<Fonts::Line> Fonts::Rasterise(std::string_view line, const Font& font, float scale) {
    const float em = font.size * scale;
    TTF_Font* face = Sized(font.weight, {em * kOversampling, em});
    if (!face) return std::nullopt;

    // SDL_ttf knows no tracking, so a tracked line is set a letter at a time, each ending where it would in the line.
    std::vector<std::pair<std::string_view, int>> runs;
    int right = 0;
    for (std::size_t begin = 0, end = 0; begin < line.size(); begin = end) {
        end = font.tracking == 0 ? line.size() : Utf8::Next(line, begin);
        const std::string_view run = line.substr(begin, end - begin);
        right = WidthOf(face, line.substr(0, end)) + std::lround(runs.size() * font.tracking * scale * kOversampling);
        runs.emplace_back(run, end == run.size() ? 0 : right - WidthOf(face, run));
    }

    const Pixels size(std::clamp(right / kOversampling + 1, 1, kMaxLinePixels), TTF_FontHeight(face) + 1);
    Bitmap wide(size * Pixels(kOversampling, 1));
    for (const auto& [run, left] : runs) Impress(face, run, left, wide);
    return Line{wide.Resampled(size), TTF_FontAscent(face) - std::round(em * kCapitalHeight) / 2};
}

TTF_Font* Fonts::Sized(FontWeight weight, Vec2 em) {
    Face& face = _faces[static_cast<int>(weight)];
    if (!std::exchange(face.tried, true)) {
        const std::string_view file = kFiles[static_cast<int>(weight)];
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
