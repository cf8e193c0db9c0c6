#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "service/records/notifications.h"

/// The pieces that `NotificationsController` fills in.
namespace Solitaire::GUI::Notifications {

/// The row of a result that has not been revealed: it tells only who the opponent was.
class NotificationData : public Component {
public:
    void OnFirstFrame() override;

    void SetData(std::string data, int index);
    void ViewFullDetails();

    Ref<Text> nameTextField;
    Ref<Button> buttonViewAll;

private:
    int _index = 0;
};

/// The card of a revealed result, with its rematch button. It may be filled any number of times.
class GameResultData : public Component {
public:
    void OnFirstFrame() override;

    void SetData(const Kestrune::Model::SerializedData::GamesData& data);
    void SetResult(int dataPlayerScore, int dataOpponentScore);
    void SendFriendIdForRematch();

    Ref<Text> playerNameTextField, playerScoreTextField, opponentNameTextField, opponentScoreTextField;
    /// Shows the game's date.
    Ref<Text> entryTextField;
    /// Blank for a game type that has no tier.
    Ref<Text> prizeTextField;
    Ref<SceneObject> wonObject, lostObject, drawObject;
    Ref<Button> rematchButton;
    Ref<SceneObject> paidPlayObj, freePlayObj;

private:
    std::string _friendId;
};

/// The totals above the cards.
class AllResultsController : public Component {
public:
    void SetData(int totalMatches, int wonGames);

    Ref<Text> totalMatchesTextField, wonMatchesTextField;
};

}  // namespace Solitaire::GUI::Notifications
