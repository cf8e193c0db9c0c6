#pragma once

#include <array>
#include <string_view>

// The places where play for money is refused. Each name must match an area of the border data letter for letter.
// tools/borders/make_borders.py reads these lists, so make the data again after changing one.

namespace Solitaire::GUI {

inline constexpr auto kBlockedCountries = std::to_array<std::string_view>({
    // clang-format off
    "Afghanistan", "Belarus", "Belgium", "Bosnia and Herzegovina", "Bulgaria", "China",
    "Democratic Republic of the Congo", "Ivory Coast", "Croatia", "Cuba", "Northern Cyprus", "Cyprus", "Czech Republic",
    "Egypt", "Estonia", "France", "French Guiana", "French Polynesia", "French Southern and Antarctic Lands", "Greece",
    "Hungary", "Indonesia", "Italy", "Iran", "Iraq", "Japan", "Kosovo", "Latvia", "Lithuania", "Macedonia", "Malaysia",
    "Malta", "Montenegro", "Myanmar", "Nigeria", "North Korea", "Pakistan", "Poland", "Portugal", "Romania", "Russia",
    "Republic of Serbia", "Slovenia", "Slovakia", "Sudan", "Syria", "Turkey", "Ukraine", "Vietnam", "Yugoslavia",
    "Zimbabwe",
    // clang-format on
});

inline constexpr auto kBlockedUsStates = std::to_array<std::string_view>(
    {"Arkansas", "Connecticut", "Delaware", "Louisiana", "South Dakota", "Maine", "Indiana"});

inline constexpr auto kBlockedIndianStates = std::to_array<std::string_view>(
    {"Andhra Pradesh", "Arunachal Pradesh", "Kerala", "Nagaland", "Odisha", "Sikkim", "Tamil Nadu", "Telangana"});

}  // namespace Solitaire::GUI
