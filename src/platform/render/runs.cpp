/*
 * Splits a line into runs that one font can shape in one direction, and measures and draws pieces
 * of them. RunsOf picks a face for each character, asks OrderOf for the levels, cuts wherever
 * face, level or script changes, and returns the runs from left to right. Faces are shared, so
 * direction and script are set anew before each measurement or drawing, and the faces must keep
 * the size they had when the runs were made.
 */
#include "platform/render/runs.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include <hb.h>

#include "engine/utf8.h"
#include "platform/render/reading_order.h"
#include "platform/render/sdl.h"

namespace Solitaire::Platform {
namespace {

/// Sets the face to shape as the run wants; the face is shared by every run that it sets.
TTF_Font* Shaping(const Run& run) {
    TTF_SetFontDirection(run.face, run.direction);
    TTF_SetFontScriptName(run.face, run.script.data());
    return run.face;
}

bool IsReal(hb_script_t script) {
    return script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN;
}

}  // namespace

int Run::WidthOf(std::string_view piece) const {
    int width = 0;
    // SDL_ttf wants a terminated string, which a view into the line is not, hence the copy. If
    // measuring fails, the width stays 0.
    TTF_SizeUTF8(Shaping(*this), std::string(piece).c_str(), &width, nullptr);
    return static_cast<int>(std::lround(static_cast<float>(width) * stretch.x));
}

float Run::Ascent() const {
    return static_cast<float>(TTF_FontAscent(face)) * stretch.y;
}

float Run::Height() const {
    return static_cast<float>(TTF_FontHeight(face)) * stretch.y;
}

void Run::Impress(std::string_view piece, int left, int top, Bitmap& line) const {
    const Surface ink(TTF_RenderUTF8_Blended(Shaping(*this), std::string(piece).c_str(), {255, 255, 255, 255}));
    if (!ink) return;
    // A font of bitmaps is drawn at its own size, and then stretched to the line's.
    std::optional<Bitmap> stretched;
    if (stretch != Vec2(1)) {
        Bitmap drawn({ink->w, ink->h});
        // Copied row by row, as a surface's rows may be longer than its width.
        for (int y = 0; y < ink->h; ++y) std::copy_n(RowOf(*ink, y), ink->w, drawn.Row(y));
        stretched = drawn.Resampled(glm::max(Snap(Vec2(drawn.Size()) * stretch), 1));
    }
    const Pixels size = stretched ? stretched->Size() : Pixels(ink->w, ink->h);
    // Both loops keep to the part that lies on the line: with top at -3, drawing starts at the
    // piece's row 3, which lands in the line's row 0.
    for (int y = std::max(0, -top); y < std::min(size.y, line.Size().y - top); ++y) {
        const Bitmap::Pixel* row = stretched ? stretched->Row(y) : RowOf(*ink, y);
        for (int x = std::max(0, -left); x < std::min(size.x, line.Size().x - left); ++x) {
            Bitmap::Pixel& pixel = line.Row(top + y)[left + x];
            // Where pieces overlap, the more opaque pixel wins, so a neighbour's transparent
            // margin does not erase ink already there.
            if (row[x].a > pixel.a) pixel = row[x];
        }
    }
}

std::vector<Run> RunsOf(std::string_view line, FontWeight weight, Vec2 em, Faces& faces) {
    Faces::Face* primary = faces.Weight(weight, em);
    if (!primary) return {};
    const auto isAscii = [](char byte) { return static_cast<unsigned char>(byte) < 0x80; };
    // An empty line passes this test too and yields one empty run.
    if (std::ranges::all_of(line, isAscii)) return {{line, primary->font.get()}};

    struct Character {
        std::size_t begin;
        hb_script_t script;
        Faces::Face* face;
    };
    std::vector<Character> characters;
    std::vector<FriBidiChar> codes;
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    for (std::size_t begin = 0, end = 0; begin < line.size(); begin = end) {
        const char32_t code = Utf8::Decode(line, end);
        const hb_script_t script = hb_unicode_script(unicode, code);
        Faces::Face* previous = characters.empty() ? nullptr : characters.back().face;
        Faces::Face* face = primary;
        if (script == HB_SCRIPT_INHERITED && previous) {
            // Marks, joiners and variation selectors go with what they change.
            face = previous;
        } else if (!TTF_GlyphIsProvided32(primary->font.get(), code)) {
            // A character of no script of its own stays with the fallback before it, if that has it.
            const bool stays =
                !IsReal(script) && previous && previous != primary && TTF_GlyphIsProvided32(previous->font.get(), code);
            face = stays ? previous : faces.Fallback(code, script, weight >= FontWeight::SemiBold, em);
            // Without any, the weight's box stands in.
            if (!face) face = primary;
        }
        characters.push_back({begin, script, face});
        codes.push_back(code);
    }

    const ReadingOrder order = OrderOf(codes);
    std::vector<Run> runs;
    std::vector<std::size_t> starts, runOf(characters.size());
    hb_script_t runScript = HB_SCRIPT_COMMON;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const Character& character = characters[i];
        // Characters without a script of their own never split a run. An opening bracket before a
        // Cyrillic word joins it, while Latin directly followed by Cyrillic is cut even if one
        // face has both.
        const bool sameScript = !IsReal(character.script) || !IsReal(runScript) || character.script == runScript;
        if (i == 0 || character.face != characters[i - 1].face || order.levels[i] != order.levels[i - 1] ||
            !sameScript) {
            Run run{{}, character.face->font.get()};
            // At an em of 80 by 20 pixels, bitmaps of 109 to the em are stretched by about 0.73
            // across and 0.18 down.
            if (character.face->bitmapEm > 0) run.stretch = em / character.face->bitmapEm;
            run.direction = order.levels[i] % 2 ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR;
            // Only such runs may be set letter by letter for tracking; others are shaped whole.
            run.spaced = character.face == primary && run.direction == TTF_DIRECTION_LTR;
            runs.push_back(run);
            starts.push_back(character.begin);
            runScript = HB_SCRIPT_COMMON;
        }
        if (IsReal(character.script)) runScript = character.script;
        // Written again for each character, because a run may open with punctuation and learn its
        // script later.
        hb_tag_to_string(hb_script_to_iso15924_tag(runScript), runs.back().script.data());
        runOf[i] = runs.size() - 1;
    }
    // The line's end closes the last run, so that each run's text reaches to the next start.
    starts.push_back(line.size());
    for (std::size_t i = 0; i < runs.size(); ++i) runs[i].text = line.substr(starts[i], starts[i + 1] - starts[i]);

    // Each run keeps one level, so it stays whole in the visual order.
    std::vector<Run> ordered;
    std::vector<char> placed(runs.size(), 0);
    for (const FriBidiStrIndex logical : order.visual) {
        const std::size_t run = runOf[logical];
        // A run is placed when the first of its characters turns up. Two Hebrew letters and then
        // two Latin ones have the visual order 2, 3, 1, 0, so run 1 goes before run 0.
        if (std::exchange(placed[run], 1) == 0) ordered.push_back(runs[run]);
    }
    return ordered;
}

}  // namespace Solitaire::Platform
