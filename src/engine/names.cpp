#include "engine/names.h"

#include <cctype>
#include <vector>

#include <glib.h>

#include "engine/utf8.h"

namespace Solitaire::Names {
namespace {

constexpr char32_t kZeroWidthNonJoiner = 0x200C;
constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kBlackFlag = 0x1F3F4;

bool IsIn(char32_t code, char32_t first, char32_t last) {
    return code >= first && code <= last;
}

/// Tags spell out a flag after a black flag, and hide text anywhere else.
bool IsTag(char32_t code) {
    return IsIn(code, 0xE0020, 0xE007F);
}

bool IsJoiner(char32_t code) {
    return code == kZeroWidthNonJoiner || code == kZeroWidthJoiner;
}

/// The format characters that draw a sign over the digits after them, such as the Arabic number signs.
bool IsNumberSign(char32_t code) {
    return IsIn(code, 0x600, 0x605) || code == 0x6DD || code == 0x70F || IsIn(code, 0x890, 0x891) || code == 0x8E2 ||
           code == 0x110BD || code == 0x110CD;
}

/// What the tables class as a letter, a mark or nothing yet, and that shows nothing: the Hangul fillers, which stand
/// alone for an empty letter; the Khmer inherent vowels and the Mongolian variation selectors, which are not drawn;
/// and the places held for more format characters.
bool IsBlank(char32_t code, GUnicodeType type) {
    if (type == G_UNICODE_UNASSIGNED)
        return code == 0x2065 || IsIn(code, 0xFFF0, 0xFFF8) || IsIn(code, 0xE0000, 0xE0FFF);
    return code == 0x115F || code == 0x1160 || code == 0x3164 || code == 0xFFA0 || IsIn(code, 0x17B4, 0x17B5) ||
           IsIn(code, 0x180B, 0x180F);
}

/// Controls, separators of lines and paragraphs, and the format characters that show nothing, among them the
/// direction controls. Joiners and tags are told apart where they stand.
bool IsInvisible(char32_t code) {
    switch (const GUnicodeType type = g_unichar_type(code)) {
        case G_UNICODE_CONTROL:
        case G_UNICODE_LINE_SEPARATOR:
        case G_UNICODE_PARAGRAPH_SEPARATOR:
            return true;
        case G_UNICODE_FORMAT:
            return !IsJoiner(code) && !IsTag(code) && !IsNumberSign(code);
        default:
            return IsBlank(code, type);
    }
}

/// The braille blank passes for a space, though it is classed as a symbol.
bool IsSpace(char32_t code) {
    return g_unichar_type(code) == G_UNICODE_SPACE_SEPARATOR || code == 0x2800;
}

/// What sits on the character before it and draws nothing alone, skin tones included.
bool IsMark(char32_t code) {
    return g_unichar_ismark(code) || IsIn(code, 0x1F3FB, 0x1F3FF);
}

/// A joiner changes nothing between plain ASCII, where it would only hide, but shapes the letters of joining scripts
/// and binds emoji together.
bool IsJoinable(char32_t code) {
    return code >= 0x300 && !IsSpace(code) && !IsJoiner(code);
}

std::vector<char32_t> Decoded(std::string_view text) {
    std::vector<char32_t> codes;
    for (std::size_t i = 0; i < text.size();) codes.push_back(Utf8::Decode(text, i));
    return codes;
}

}  // namespace

std::string Shown(std::string_view name) {
    const std::string valid = Utf8::Repaired(name);
    std::vector<char32_t> kept;
    bool inFlag = false;
    for (const char32_t code : Decoded(valid)) {
        inFlag = code == kBlackFlag || (inFlag && IsTag(code));
        if (IsInvisible(code) || (IsTag(code) && !inFlag)) continue;
        kept.push_back(IsSpace(code) ? ' ' : code);
    }

    std::string shown;
    bool visible = false;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const char32_t code = kept[i];
        if (IsJoiner(code)) {
            const bool between = i > 0 && i + 1 < kept.size() && IsJoinable(kept[i - 1]) && IsJoinable(kept[i + 1]);
            if (!between) continue;
        }
        // Spaces are joined only here, as a joiner dropped between two leaves them side by side.
        if (code == ' ' && (shown.empty() || shown.ends_with(' '))) continue;
        visible = visible || (!IsJoiner(code) && !IsMark(code) && code != ' ');
        Utf8::Append(shown, code);
    }
    if (shown.ends_with(' ')) shown.pop_back();
    return visible ? shown : "";
}

std::string Initial(std::string_view shown) {
    std::size_t start = 0;
    while (start < shown.size()) {
        std::size_t end = start;
        const char32_t code = Utf8::Decode(shown, end);
        if (!IsSpace(code) && !IsMark(code) && !IsJoiner(code) && !IsInvisible(code)) break;
        start = end;
    }
    std::size_t end = start;
    if (end < shown.size()) Utf8::Decode(shown, end);
    for (std::size_t next = end; next < shown.size(); end = next) {
        if (!IsMark(Utf8::Decode(shown, next))) break;
    }
    std::string initial(shown.substr(start, end - start));
    if (initial.size() == 1) initial[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(initial[0])));
    return initial;
}

}  // namespace Solitaire::Names
