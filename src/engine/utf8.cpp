#include "engine/utf8.h"

namespace Solitaire::Utf8 {
namespace {

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

/// The length of the valid character of several bytes that `bytes` starts with, or 0.
std::size_t SequenceLength(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0xC2 || lead > 0xF4) return 0;
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (bytes.size() < length) return 0;

    char32_t code = lead & (0xFFU >> (length + 1));
    for (const char byte : bytes.substr(1, length - 1)) {
        if (!IsContinuation(byte)) return 0;
        code = code << 6 | (byte & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= kSmallest[length - 2] && code <= 0x10FFFF && !surrogate ? length : 0;
}

}  // namespace

std::string Sanitized(std::string_view bytes) {
    std::string text;
    while (!bytes.empty()) {
        const auto byte = static_cast<unsigned char>(bytes[0]);
        std::size_t used = 1;
        if (byte < 0x80) {
            text += (byte < ' ' && byte != '\n') || byte == 0x7F ? ' ' : bytes[0];
        } else if (const std::size_t length = SequenceLength(bytes)) {
            text += bytes.substr(0, length);
            used = length;
        } else {
            text += "\uFFFD";
        }
        bytes.remove_prefix(used);
    }
    return text;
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
