#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Solitaire::GameUtils::StringExtension {

/// Splits at "\r\n", "\r" and "\n".
std::vector<std::string> GetLines(std::string_view str, bool removeEmptyLines);
/// As a line reader yields them: a final break starts no further line.
std::vector<std::string> GetLines(std::string_view text);

std::string RemoveChar(std::string input, char rChar);

/// For a piece of a URL: every byte but letters, digits and "-._~" as "%XX".
std::string PercentEncoded(std::string_view text);

}  // namespace Solitaire::GameUtils::StringExtension
