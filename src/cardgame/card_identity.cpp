/*
 * Converts a card between its number, its suit and rank, and its two-character code, where a
 * character's position in its table gives the suit or the rank less one.
 */
#include "cardgame/card_identity.h"

namespace Kestrune::Controller {
namespace {

constexpr std::string_view kSuitCodes = "dcab";
constexpr std::string_view kRankCodes = "0123456789abc";

}  // namespace

CardIdentity CardIdentity::FromNumber(int number, int suits) {
    // Number 27 of four suits gives suit 2 and rank 2, the two of clubs. With two suits the same
    // number wraps to suit 0.
    return {number / kKing % suits, number % kKing + kAce};
}

std::optional<CardIdentity> CardIdentity::FromCode(std::string_view code) {
    // An empty view has no front or back to read.
    if (code.empty()) return std::nullopt;
    const auto suit = kSuitCodes.find(code.front());
    const auto rank = kRankCodes.find(code.back());
    if (suit == std::string_view::npos || rank == std::string_view::npos) return std::nullopt;
    return CardIdentity{static_cast<int>(suit), static_cast<int>(rank) + kAce};
}

int CardIdentity::Number() const {
    return suit * kKing + rank - kAce;
}

std::string CardIdentity::Code() const {
    return {kSuitCodes[suit], kRankCodes[rank - kAce]};
}

}  // namespace Kestrune::Controller
