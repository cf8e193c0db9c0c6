#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Solitaire::GameScripts {

/// How every amount of money is written: cents as units with two decimals, "1234.50", and nothing or less as "0.00".
/// It stands beside a coin picture, which says what it counts, so it brings no sign of its own.
std::string MoneyText(std::int64_t cents);

/// An amount written as the service writes one, "12.50", or in whole units, as "5"; up to seven digits before the
/// point, so that it counts in cents in 32 bits. Anything else is no amount.
std::optional<int> CentsOf(std::string_view amount);

/// A stake as the configuration gives it, written as all money is.
std::string StakeText(std::string_view amount);

/// What stands for a figure that the service has not given, where a zero would be taken for one.
inline constexpr std::string_view kUnknownFigure = "–";

}  // namespace Solitaire::GameScripts
