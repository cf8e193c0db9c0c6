#include "engine/names.h"

#include <cctype>
#include <vector>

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

/// Controls, the direction controls, and the format characters that show nothing: soft hyphen, zero-width space,
/// word joiner and invisible operators, byte order mark, interlinear annotation, shorthand and musical format
/// controls, language tag. The format characters that draw a sign, such as the Arabic number signs, stay.
bool IsInvisible(char32_t code) {
    return code < 0x20 || IsIn(code, 0x7F, 0x9F) || code == 0xAD || code == 0x61C || code == 0x180E || code == 0x200B ||
           IsIn(code, 0x200E, 0x200F) || IsIn(code, 0x2028, 0x202E) || IsIn(code, 0x2060, 0x206F) || code == 0xFEFF ||
           IsIn(code, 0xFFF9, 0xFFFB) || IsIn(code, 0x1BCA0, 0x1BCA3) || IsIn(code, 0x1D173, 0x1D17A) ||
           code == 0xE0001 ||
           // The Hangul fillers stand alone for an empty letter.
           code == 0x115F || code == 0x1160 || code == 0x3164 || code == 0xFFA0;
}

bool IsSpace(char32_t code) {
    return code == ' ' || code == 0xA0 || code == 0x1680 || IsIn(code, 0x2000, 0x200A) || code == 0x202F ||
           code == 0x205F || code == 0x3000 || code == 0x2800;
}

bool IsVariationSelector(char32_t code) {
    return IsIn(code, 0xFE00, 0xFE0F) || IsIn(code, 0xE0100, 0xE01EF);
}

/// What sits on the character before it and draws nothing alone.
bool IsMark(char32_t code) {
    return IsVariationSelector(code) || IsIn(code, 0x300, 0x36F) || IsIn(code, 0x1AB0, 0x1AFF) ||
           IsIn(code, 0x1DC0, 0x1DFF) || IsIn(code, 0x20D0, 0x20FF) || IsIn(code, 0xFE20, 0xFE2F) ||
           IsIn(code, 0x1F3FB, 0x1F3FF);
}

bool IsJoiner(char32_t code) {
    return code == kZeroWidthNonJoiner || code == kZeroWidthJoiner;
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
        if (IsSpace(code)) {
            if (!kept.empty() && kept.back() != ' ') kept.push_back(' ');
            continue;
        }
        kept.push_back(code);
    }

    std::string shown;
    bool visible = false;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const char32_t code = kept[i];
        if (IsJoiner(code)) {
            const bool between = i > 0 && i + 1 < kept.size() && IsJoinable(kept[i - 1]) && IsJoinable(kept[i + 1]);
            if (!between) continue;
        }
        visible = visible || (!IsJoiner(code) && !IsMark(code) && code != ' ');
        Utf8::Append(shown, code);
    }
    while (shown.ends_with(' ')) shown.pop_back();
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
