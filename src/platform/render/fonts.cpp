#include "platform/render/fonts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/utf8.h"
#include "platform/render/runs.h"

namespace Solitaire::Platform {
namespace {

/// Inter's, in ems.
constexpr float kCapitalHeight = 2048.f / 2816;
/// So large that rounding to its pixels does not show in a measurement.
constexpr float kMeasuringEm = 512;
/// Lines are drawn this much too wide and then squeezed, which places letters to a fraction of a pixel while their
/// heights stay fitted to the grid.
constexpr int kOversampling = 4;
constexpr int kMaxLinePixels = 8000;
/// Lines measured and kept for each weight, before the lot is forgotten.
constexpr std::size_t kKeptWidths = 4096;

}  // namespace

float Fonts::Measure(std::string_view line, const Font& font) {
    if (line.empty()) return 0;
    auto& measured = _measured[static_cast<int>(font.weight)];
    auto known = measured.find(std::string(line));
    if (known == measured.end()) {
        if (measured.size() >= kKeptWidths) measured.clear();
        Measured sum{0, 0};
        for (const Run& run : RunsOf(line, font.weight, Vec2(kMeasuringEm), _faces)) {
            sum.width += run.WidthOf(run.text);
            for (std::size_t i = 0; i < run.text.size(); i = run.spaced ? Utf8::Next(run.text, i) : run.text.size()) {
                ++sum.pieces;
            }
        }
        known = measured.emplace(line, sum).first;
    }
    return known->second.width * font.size / kMeasuringEm + known->second.pieces * font.tracking;
}

std::optional<Fonts::Line> Fonts::Rasterise(std::string_view line, const Font& font, float scale) {
    const float em = font.size * scale;
    const Vec2 wideEm{em * kOversampling, em};
    const Faces::Face* face = _faces.Weight(font.weight, wideEm);
    if (!face) return std::nullopt;
    const std::vector<Run> runs = RunsOf(line, font.weight, wideEm, _faces);

    // SDL_ttf knows no tracking, so a tracked line is set a piece at a time, each ending where it would in the line.
    struct Piece {
        std::string_view text;
        const Run* run;
        int left;
    };
    std::vector<Piece> pieces;
    int right = 0, runStart = 0;
    // The line is as tall as the weight's face, and more where another reaches above or below it.
    const auto ascent = static_cast<float>(TTF_FontAscent(face->font.get()));
    float above = 0, below = 0;
    for (const Run& run : runs) {
        for (std::size_t begin = 0, end = 0; begin < run.text.size(); begin = end) {
            end = font.tracking != 0 && run.spaced ? Utf8::Next(run.text, begin) : run.text.size();
            const std::string_view piece = run.text.substr(begin, end - begin);
            right = runStart + run.WidthOf(run.text.substr(0, end)) +
                    std::lround(pieces.size() * font.tracking * scale * kOversampling);
            pieces.push_back({piece, &run, pieces.empty() ? 0 : right - run.WidthOf(piece)});
        }
        runStart += run.WidthOf(run.text);
        above = std::max(above, run.Ascent() - ascent);
        below = std::max(below, run.Height() - run.Ascent() + ascent);
    }
    const auto top = static_cast<int>(std::ceil(above));
    const Pixels size(std::clamp(right / kOversampling + 1, 1, kMaxLinePixels),
                      top + static_cast<int>(std::ceil(below)) + 1);
    Bitmap wide(size * Pixels(kOversampling, 1));
    for (const Piece& piece : pieces) {
        // Faces meet at the baseline.
        piece.run->Impress(piece.text, piece.left, top + static_cast<int>(std::lround(ascent - piece.run->Ascent())),
                           wide);
    }
    return Line{wide.Resampled(size), static_cast<float>(top) + ascent - std::round(em * kCapitalHeight) / 2};
}

}  // namespace Solitaire::Platform
