#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace Solitaire::Drive {

/// What follows a command's name on its line.
class Arguments {
public:
    explicit Arguments(std::string_view text) : _text(text) {
        while (text.find_first_not_of(kBlanks) != text.npos) {
            text.remove_prefix(text.find_first_not_of(kBlanks));
            _words.push_back(text.substr(0, text.find_first_of(kBlanks)));
            text.remove_prefix(_words.back().size());
        }
    }

    /// All of it, with its spaces.
    std::string_view Text() const { return _text; }
    bool IsEmpty() const { return _words.empty(); }
    /// Empty unless there is exactly one.
    std::string_view Word() const { return _words.size() == 1 ? _words.front() : ""; }

    /// Nothing unless the words are exactly so many numbers, none beyond a million.
    template <class Number>
    std::optional<std::vector<Number>> Numbers(std::size_t count) const {
        if (_words.size() != count) return std::nullopt;
        std::vector<Number> numbers;
        for (const std::string_view word : _words) {
            const auto [end, error] = std::from_chars(word.begin(), word.end(), numbers.emplace_back());
            if (error != std::errc() || end != word.end() || !(std::abs(1.0 * numbers.back()) <= kLargest)) {
                return std::nullopt;
            }
        }
        return numbers;
    }

    static constexpr std::string_view kBlanks = " \t";

private:
    static constexpr double kLargest = 1e6;

    std::string_view _text;
    std::vector<std::string_view> _words;
};

}  // namespace Solitaire::Drive
