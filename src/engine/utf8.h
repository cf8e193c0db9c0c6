#pragma once

#include <string>
#include <string_view>

namespace Solitaire::Utf8 {

/// Valid UTF-8 without control characters other than '\n': bad bytes become U+FFFD, and controls spaces.
std::string Sanitized(std::string_view bytes);

/// Steps through valid text by whole characters, stopping at its ends.
std::size_t Next(std::string_view text, std::size_t index);
std::size_t Previous(std::string_view text, std::size_t index);

}  // namespace Solitaire::Utf8
