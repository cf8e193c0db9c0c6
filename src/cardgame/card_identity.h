#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Kestrune::Controller {

inline constexpr int kAce = 1, kKing = 13;
inline constexpr int kFaceDown = 0, kFaceUp = 1;
inline constexpr int kSuitCount = 4;

/// Which card a card is. The suits are 0 spade, 1 heart, 2 club and 3 diamond.
struct CardIdentity {
    int suit = 0;
    int rank = kAce;

    /// Cards are numbered from 0, ace to king, suit after suit; a pack of fewer suits goes round them again.
    static CardIdentity FromNumber(int number, int suits = kSuitCount);
    /// Reads the service's code: the first character is the suit and the last the rank. Nothing for an unknown one.
    static std::optional<CardIdentity> FromCode(std::string_view code);

    int Number() const;
    std::string Code() const;
    /// 1 for red, 0 for black.
    int Color() const { return suit % 2; }

    auto operator<=>(const CardIdentity&) const = default;
};

}  // namespace Kestrune::Controller
