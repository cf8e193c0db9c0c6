#pragma once

#include <string>

#include "engine/ui/button.h"
#include "screens/friends/my_friend.h"
#include "service/records/challenges.h"

namespace Solitaire::GUI::MyAccount {

class ChallengesController;

namespace DataHandlers {

/// A challenge that the player has sent.
class ChallengesData : public ChallengeRow {
public:
    using ChallengeRow::SetData;
    void SetData(const Challenges& challenge);
    void DisplayData() override;

    Ref<Text> nameField, statusField, scoreField;
    Challenges data;
};

/// A challenge that waits for the player's answer.
class ChallengesReceivedData : public ChallengeRow {
public:
    using ChallengeRow::SetData;
    void OnFirstFrame() override;
    void SetData(const Challenges& challenge, ChallengesController& controller);
    void DisplayData() override;

    void AcceptChallenge();
    void RejectChallenge();

    Ref<Text> nameField;
    Ref<Button> buttonAccept, buttonReject;

private:
    Challenges _data;
    Ref<ChallengesController> _challengesController;
};

/// Base of the head-to-head view's rows.
class JostraRow : public ChallengeRow {
public:
    using FriendChallenges = Kestrune::Model::SerializedData::FriendChallenges;
    using ChallengeRow::SetData;

    void SetData(const FriendChallenges& challengeData, const std::string& friendID);

    Ref<Text> statusField, scoreField;
    FriendChallenges data;

protected:
    std::string _friendId;
};

/// A challenge between the two, sent or received, that has no answer yet.
class FriendJostraChallengeData : public JostraRow {
public:
    void OnFirstFrame() override;
    void DisplayData() override;

    void AcceptChallenge();
    void RejectChallenge();

    Ref<SceneObject> ReceivedPart, SendPart;
    /// Either may be absent.
    Ref<Button> buttonAccept, buttonReject;
};

/// A challenge that both have played.
class FriendJostraChallengeDataEnded : public JostraRow {
public:
    void DisplayData() override;

    Ref<Text> oppomentScoreField;
};

}  // namespace DataHandlers
}  // namespace Solitaire::GUI::MyAccount
