#pragma once

#include <string>
#include <string_view>

/// How a name from outside is shown. Such a name may carry controls that reorder or hide its letters, so that it
/// passes for another's; it is drawn by its visible letters alone.
namespace Solitaire::Names {

/// Stands for a name that shows nothing.
inline constexpr std::string_view kPlaceholder = "Player";

/// `name` as valid UTF-8 without direction controls, other invisible format characters or controls, and with each run
/// of spaces made one space and none at either end. Zero-width joiners and non-joiners stay only between two letters
/// of scripts that use them, or two emoji. "" when nothing visible is left.
std::string Shown(std::string_view name);

/// The first visible character of a shown name, with any marks that sit on it, in capitals where it is plain ASCII.
std::string Initial(std::string_view shown);

}  // namespace Solitaire::Names
