/*
 * Stores an entry's values in its row before drawing it, and turns a challenge's game type into
 * stake texts.
 */
#include "screens/friends/my_friend.h"

#include "screens/friends/my_account_service.h"
#include "service/money.h"

namespace Solitaire::GUI::MyAccount {

void MyFriend::SetData(int id, int index, const std::string& friendName, const std::string& friendid) {
    ID = id;
    Index = index;
    FriendName = friendName;
    FriendId = friendid;
    Display();
}

void MyFriend::Display() {
    // The event must come last, as its listeners rely on the texts set here.
    DisplayData();
    OnDisplayed();
}

void ChallengeRow::ShowStake(const std::string& gameType) const {
    const GameData* tier = MyAccountService::Instance->GetGameAmountData(gameType);
    if (entryField) entryField->SetText(tier ? GameScripts::StakeText(tier->entry) : "");
    prizeField->SetText(tier ? GameScripts::StakeText(tier->prize) : "");
}

}  // namespace Solitaire::GUI::MyAccount
