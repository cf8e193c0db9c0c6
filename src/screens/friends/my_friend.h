#pragma once

#include <string>

#include "engine/ui/text.h"

namespace Solitaire::GUI::MyAccount {

/// Base of the rows of every list of friends, requests and challenges.
class MyFriend : public Component {
public:
    virtual void SetData(int id, int index, const std::string& friendName, const std::string& friendid);
    virtual void DisplayData() = 0;
    virtual void SetIndex() {}

    int ID = 0;
    /// Counts from 1.
    int Index = 0;
    std::string FriendId, FriendName;

    /// The row has been filled; for looks that follow its texts.
    Event<> OnDisplayed;

protected:
    void Display();
};

/// Base of a challenge's row, which shows what is at stake.
class ChallengeRow : public MyFriend {
public:
    /// The entry may be absent.
    Ref<Text> entryField, prizeField;

protected:
    /// Both are blank for a game type that has no tier.
    void ShowStake(const std::string& gameType) const;
};

}  // namespace Solitaire::GUI::MyAccount
