#pragma once

#include <string>
#include <string_view>

namespace Solitaire::Utf8 {

/// True when `bytes` is UTF-8 throughout.
bool IsValid(std::string_view bytes);

/// `bytes` with one U+FFFD for each sequence that is not UTF-8: a bad byte alone, or the start of a character that
/// breaks off, however many bytes of it came.
std::string Repaired(std::string_view bytes);

/// Valid UTF-8 without control characters other than '\n': bad bytes become U+FFFD, and controls spaces.
std::string Sanitized(std::string_view bytes);

/// The character that valid text has at `index`, which then moves on past it.
char32_t Decode(std::string_view text, std::size_t& index);
void Append(std::string& text, char32_t code);

/// Steps through valid text by whole characters, stopping at its ends.
std::size_t Next(std::string_view text, std::size_t index);
std::size_t Previous(std::string_view text, std::size_t index);

}  // namespace Solitaire::Utf8
