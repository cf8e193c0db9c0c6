/*
 * Checks, repairs, walks and builds UTF-8. `Measure` judges bytes that may be bad, for `IsValid`
 * and `Repaired`. `Next`, `Previous` and `Decode` assume valid text and look only for continuation
 * bytes, so text of unknown quality goes through `Repaired` or `Sanitized` first.
 */
#include "engine/utf8.h"

namespace Solitaire::Utf8 {
namespace {

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

/// How many bytes at the start of `bytes` form one valid character (the count is positive), or else how many form
/// the longest start of one that breaks off (negative; at least one byte).
int Measure(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) return 1;
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 would start overlong forms, and leads
    // above 0xF4 lie beyond U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return -1;
    const int length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The second byte's range rules out overlong forms, surrogates and code points beyond U+10FFFF.
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
    for (int i = 1; i < length; ++i) {
        if (static_cast<std::size_t>(i) >= bytes.size()) return -i;
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // The bad byte is not counted, as it may start the next character: E2 82 41 gives -2, and
        // `Repaired` then writes one U+FFFD and keeps the 41.
        if (byte < low || byte > high) return -i;
        // Only the second byte can have a narrowed range.
        low = 0x80;
        high = 0xBF;
    }
    return length;
}

}  // namespace

bool IsValid(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const int length = Measure(bytes.substr(i));
        if (length < 0) return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

std::string Repaired(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const int length = Measure(bytes);
        if (length > 0) {
            text += bytes.substr(0, static_cast<std::size_t>(length));
        } else {
            text += "\uFFFD";
        }
        // `Measure` never returns zero, so each pass consumes something and the loop ends.
        bytes.remove_prefix(static_cast<std::size_t>(length > 0 ? length : -length));
    }
    return text;
}

std::string Sanitized(std::string_view bytes) {
    std::string text = Repaired(bytes);
    for (char& byte : text) {
        // The bytes of longer characters are 0x80 and up, or negative where `char` is signed, so
        // none is mistaken for a control.
        if ((byte >= 0 && byte < ' ' && byte != '\n') || byte == 0x7F) byte = ' ';
    }
    return text;
}

char32_t Decode(std::string_view text, std::size_t& index) {
    const auto lead = static_cast<unsigned char>(text[index]);
    const std::size_t end = Next(text, index);
    const std::size_t length = end - index;
    // The mask keeps the lead byte's share of the code: for E2 82 AC it is 0x0F, giving 2, then
    // 0x82, then 0x20AC. `index` must lie before the end.
    char32_t code = length == 1 ? lead : lead & (0xFFU >> (length + 1));
    for (std::size_t i = index + 1; i < end; ++i) code = code << 6 | (text[i] & 0x3F);
    index = end;
    return code;
}

void Append(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    const int length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    constexpr unsigned char kLeads[] = {0, 0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(kLeads[length] | (code >> (6 * (length - 1))));
    // Writes six bits at a time, highest first: 0x20AC becomes E2, 82, AC.
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) {
        text += static_cast<char>(0x80 | ((code >> shift) & 0x3F));
    }
}

std::size_t Next(std::string_view text, std::size_t index) {
    if (index < text.size()) ++index;
    while (index < text.size() && IsContinuation(text[index])) ++index;
    return index;
}

std::size_t Previous(std::string_view text, std::size_t index) {
    if (index > 0) --index;
    while (index > 0 && IsContinuation(text[index])) --index;
    return index;
}

}  // namespace Solitaire::Utf8
