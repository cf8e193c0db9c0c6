#pragma once

#include <string>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "screens/shell/api_call.h"
#include "screens/shell/list_load.h"
#include "screens/shell/row_list.h"
#include "service/records/challenges.h"
#include "toolkit/pooling_service.h"
#include "toolkit/tabs.h"

namespace Solitaire {

/// The rows of the sent challenges.
class ServicePoolChallenges : public PoolingService<SceneObject> {
public:
    Ref<SceneObject> GetObject() { return GetItem(); }

    Ref<SceneObject> spawnPoint;
    Template challengesTemplate;

protected:
    Ref<SceneObject> CreateItem() override { return spawnPoint->AddChild(challengesTemplate()); }
};

}  // namespace Solitaire

namespace Solitaire::GUI::MyAccount {

/// The challenges slide, on its root: those sent (the first tab) and those that wait for the player's answer. While no
/// tab is selected, the next reply selects one.
class ChallengesController : public GameUtils::TabsService {
public:
    static inline Ref<ChallengesController> Instance;

    void OnCreate() override;
    void OnFirstFrame() override;
    /// Shows another page of the sent list once it is pulled past its end.
    void OnEveryFrame() override;

    /// For each opening of the slide.
    void GetFirstData();
    void SendRequest();
    void SetAllChallengesData(const ServiceReply& reply);
    void Forget();

    /// The received challenges if there are any, else the sent ones.
    void SetTab();
    void ResetTab() { ChangeTab(Tab::None); }
    void ReturnAllSentRows();

    void AcceptChallenge(const Challenges& challenge);
    void SetAcceptChallengeRequestData(const ServiceReply& reply);
    /// The challenge's row goes at once, from whichever list has one.
    void RejectChallenge(const DataHandlers::ChallengeRejectData& body);
    void SetRejectChallengeRequestData(const ServiceReply& reply);

    /// The id of a challenge whose rejection has been sent, or whose accept may have been taken without a match coming
    /// back: no list shows it until it has been loaded anew.
    Event<const std::string&> OnWithdrawn;

    /// Lines up the pool's `ChallengesData` rows, and is as high as those on show.
    Ref<SceneObject> sentContainer;
    Ref<ScrollView> sentScrollRect;
    /// Of `ChallengesReceivedData` rows.
    Ref<RowList> receivedContainer;
    Ref<SceneObject> noChallengesSent, noChallengesReceived;

    AllChallenges data;
    std::vector<Challenges> sentChallenges, receivedChallenges;
    ListLoad load;

private:
    void SendAccept(const Challenges& challenge);
    void Withdraw(const std::string& challengeId);
    void Split();
    void ShowMoreSent();
    void DisplaySentData();
    void DisplayReceivedData();
    void EnsureTab();

    /// How many of the sent challenges are shown.
    std::size_t _index = 0;
};

}  // namespace Solitaire::GUI::MyAccount
