#include "service/money.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace Solitaire::GameScripts {
namespace {

constexpr std::size_t kMostWholeDigits = 7;

std::optional<int> DigitsOf(std::string_view text) {
    int value = 0;
    const bool digits = !text.empty() && std::ranges::all_of(text, [](char c) { return '0' <= c && c <= '9'; });
    if (!digits || std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) return {};
    return value;
}

}  // namespace

std::string MoneyText(std::int64_t cents) {
    cents = std::max<std::int64_t>(cents, 0);
    return fmt::format("{}.{:02}", cents / 100, cents % 100);
}

std::optional<int> CentsOf(std::string_view amount) {
    const std::size_t point = amount.find('.');
    const std::string_view whole = amount.substr(0, point);
    const std::string_view cents = point == std::string_view::npos ? "00" : amount.substr(point + 1);
    const std::optional<int> units = DigitsOf(whole), hundredths = DigitsOf(cents);
    if (whole.size() > kMostWholeDigits || cents.size() != 2 || !units || !hundredths) return {};
    return *units * 100 + *hundredths;
}

std::string StakeText(std::string_view amount) {
    return MoneyText(CentsOf(amount).value_or(0));
}

}  // namespace Solitaire::GameScripts
