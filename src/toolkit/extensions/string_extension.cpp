/*
 * Cuts text into lines and cleans or encodes strings, without shared state; the one-argument
 * GetLines builds on the other.
 */
#include "toolkit/extensions/string_extension.h"

#include <cctype>

#include <fmt/core.h>

namespace Solitaire::GameUtils::StringExtension {

std::vector<std::string> GetLines(std::string_view str, bool removeEmptyLines) {
    std::vector<std::string> lines;
    for (;;) {
        // With no break left, find_first_of gives npos and substr takes the whole rest.
        const std::string_view line = str.substr(0, str.find_first_of("\r\n"));
        if (!line.empty() || !removeEmptyLines) lines.emplace_back(line);
        str.remove_prefix(line.size());
        if (str.empty()) return lines;
        str.remove_prefix(str.starts_with("\r\n") ? 2 : 1);
    }
}

std::vector<std::string> GetLines(std::string_view text) {
    std::vector<std::string> lines = GetLines(text, false);
    // back() is valid because keeping empty lines yields at least one, even for empty text: "a\n"
    // gives "a" and "", and only "a" stays.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

std::string RemoveChar(std::string input, char rChar) {
    std::erase(input, rChar);
    return input;
}

std::string PercentEncoded(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        // The range check keeps isalnum to ASCII whatever the locale.
        const bool unreserved =
            (byte < 0x80 && std::isalnum(byte)) || std::string_view("-._~").find(byte) != std::string_view::npos;
        encoded += unreserved ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

}  // namespace Solitaire::GameUtils::StringExtension
