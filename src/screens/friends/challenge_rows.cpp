/*
 * Fills the rows of the challenge lists and passes the player's answers to `ChallengesController`.
 * Each `SetData` stores the row's own copy of the record before it calls `Display`, and
 * `DisplayData` reads from that copy, so the row does not depend on the controller's lists.
 * Accepting or rejecting writes the new status into the copy first, because that status is part of
 * what is sent.
 */
#include "screens/friends/challenge_rows.h"

#include "screens/friends/challenges_controller.h"

namespace Solitaire::GUI::MyAccount::DataHandlers {

void ChallengesData::SetData(const Challenges& challenge) {
    data = challenge;
    Display();
}

void ChallengesData::DisplayData() {
    nameField->SetText(data.username);
    statusField->SetText(data.status);
    scoreField->SetText(std::to_string(data.myscore));
    ShowStake(data.game_type);
}

void ChallengesReceivedData::OnFirstFrame() {
    buttonAccept->onClick.Subscribe(Bind(this, &ChallengesReceivedData::AcceptChallenge));
    buttonReject->onClick.Subscribe(Bind(this, &ChallengesReceivedData::RejectChallenge));
}

void ChallengesReceivedData::SetData(const Challenges& challenge, ChallengesController& controller) {
    _data = challenge;
    // Needed before a button is tapped, since both answers go through this reference.
    _challengesController = controller;
    Display();
}

void ChallengesReceivedData::DisplayData() {
    nameField->SetText(_data.username);
    ShowStake(_data.game_type);
}

void ChallengesReceivedData::AcceptChallenge() {
    _data.status = "confirmed";
    _challengesController->AcceptChallenge(_data);
}

void ChallengesReceivedData::RejectChallenge() {
    _data.status = "denied";
    // The values are positional, so their order must match the fields of `ChallengeRejectData`;
    // two swapped strings would still compile.
    _challengesController->RejectChallenge({_data.id, _data.friend_id, _data.name, _data.game_type, _data.status});
}

void JostraRow::SetData(const FriendChallenges& challengeData, const std::string& friendID) {
    data = challengeData;
    _friendId = friendID;
    Display();
}

void FriendJostraChallengeData::OnFirstFrame() {
    if (buttonAccept) buttonAccept->onClick.Subscribe(Bind(this, &FriendJostraChallengeData::AcceptChallenge));
    if (buttonReject) buttonReject->onClick.Subscribe(Bind(this, &FriendJostraChallengeData::RejectChallenge));
}

void FriendJostraChallengeData::DisplayData() {
    // Any type other than "send" counts as received, so exactly one of the two parts is active.
    const bool sent = data.type == "send";
    ShowStake(data.game_type);
    scoreField->SetText(std::to_string(data.myscore));
    statusField->SetText(sent ? "Send" : "Received");
    SendPart->SetActive(sent);
    ReceivedPart->SetActive(!sent);
}

void FriendJostraChallengeData::AcceptChallenge() {
    data.status = "confirmed";
    // The friend's id comes from `_friendId`, which `JostraRow::SetData` stored beside the record.
    // Fields not named here keep their defaults.
    ChallengesController::Instance->AcceptChallenge(
        {.id = data.id, .friend_id = _friendId, .name = data.name, .game_type = data.game_type, .status = data.status});
}

void FriendJostraChallengeData::RejectChallenge() {
    data.status = "denied";
    ChallengesController::Instance->RejectChallenge({data.id, _friendId, data.name, data.game_type, data.status});
}

void FriendJostraChallengeDataEnded::DisplayData() {
    ShowStake(data.game_type);
    scoreField->SetText(std::to_string(data.myscore));
    oppomentScoreField->SetText(std::to_string(data.score));
    // Seen from the player's side: 90 against 120 is "DEFEAT", 120 against 90 is "WIN", and equal
    // scores are "DRAW".
    statusField->SetText(data.myscore < data.score ? "DEFEAT" : data.myscore > data.score ? "WIN" : "DRAW");
}

}  // namespace Solitaire::GUI::MyAccount::DataHandlers
