#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "screens/shell/api_call.h"
#include "screens/shell/list_load.h"
#include "screens/shell/row_list.h"
#include "service/records/challenges.h"
#include "toolkit/tabs.h"

namespace Solitaire::GUI::MyAccount {

/// The head-to-head view, on the root of its slide: the player's record against one friend, and their challenges, those
/// that wait (the first tab) and those that are finished.
class JostraController : public GameUtils::TabsService {
public:
    using FriendJostraData = Kestrune::Model::SerializedData::FriendJostraData;

    static inline Ref<JostraController> Instance;

    void OnCreate() override;
    void OnFirstFrame() override;

    void GetFirstData(const std::string& friendID, const std::string& friendName);
    void PostData();
    void SetData(const ServiceReply& reply);
    void DisplayData();
    void DisplayChallengesData();
    /// Leaves the view blank until the next reply.
    void Forget();
    /// The challenge button.
    void OnButtonClick();

    Ref<Text> textNameField, textGamesWonField, textGamesDrawField, textGamesLostField, textWinPctField;
    Ref<Button> buttonChallengeField;
    /// Of `FriendJostraChallengeData` rows, and of `FriendJostraChallengeDataEnded` rows.
    Ref<RowList> challengesContainer, historyContainer;
    Ref<SceneObject> noChallenges, noHistory;
    Ref<ScrollView> scrollRect;
    std::string _url = "friends/jostrahistory";
    FriendJostraData data;
    ListLoad load;

private:
    void ShowRows(RowList& list, std::string_view status, SceneObject& noRows);
    void OnWithdrawn(const std::string& challengeId);

    std::string _friendID;
};

}  // namespace Solitaire::GUI::MyAccount
