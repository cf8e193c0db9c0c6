#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "support/game/lobby_steps.h"

namespace Solitaire::Testing {

/// The lobby of the demonstration member, whose unseen results are kept out of the way. Their friends are Marlow, Ines,
/// Tobias and Priya; Quentin and Saskia have asked; Ines has challenged them for 5.00, and Marlow for 1.00.
class FriendsFixture : public ::testing::Test {
protected:
    void SetUp() override;

    /// Taps each in turn, and lets the screen come to rest.
    void Go(const std::vector<std::string>& controls);
    void OpenFriendsList() { Go({"open-friends", "friends-tab-list"}); }
    /// Two taps on one spot, as quick as a finger's, whatever is there by the second.
    void DoubleTap(const std::string& control);
    /// The calls that `act` makes to `path` get their replies only after it.
    void WhileUnanswered(const std::string& path, const std::function<void()>& act);

    /// Whether a visible text is exactly this.
    bool Reads(const std::string& text);
    std::vector<std::string> Bodies(const std::string& path) const;
    int Spent() const;

    TestGame game{{.start = false}};
    TestService& service = game.Service();
};

/// A JSON object whose `key` holds `count` copies of `entry`, each with its number in place of every '#'.
std::string ListOf(const std::string& key, int count, const std::string& entry);

}  // namespace Solitaire::Testing
