/*
 * Loads the player's challenges, sorts them into sent and received, and sends the answers to
 * received ones. `SetAllChallengesData` stores the reply in `data`, `Split` rebuilds both lists
 * from it, and the display methods draw rows from those lists. An accept passes the gates before
 * `SendAccept`, while a reject is sent directly. `_index` must not exceed `sentChallenges.size()`,
 * because `DisplaySentData` reads every position below it.
 */
#include "screens/friends/challenges_controller.h"

#include <algorithm>

#include "screens/friends/challenge_rows.h"
#include "screens/friends/friend_lists.h"
#include "screens/friends/my_account_service.h"
#include "screens/play/match_guard.h"
#include "screens/shell/member_load.h"
#include "service/log_text.h"
#include "service/match_player.h"

namespace Solitaire::GUI::MyAccount {
namespace {

using DataHandlers::ChallengesData;
using DataHandlers::ChallengesReceivedData;
using GameScripts::MatchPlayer;

constexpr std::size_t kPageSize = 10;
/// The normalized position below which the sent list counts as pulled past its end.
constexpr float kPulledPastEnd = -0.018f;

bool IsLiveSent(const Challenges& challenge) {
    return challenge.type == "send" && challenge.status != "expired" && !challenge.status.empty();
}

// An empty status counts as waiting here, whereas `IsLiveSent` leaves out a sent challenge without
// a status. One already "confirmed" or "denied" is not listed.
bool AwaitsAnswer(const Challenges& challenge) {
    return challenge.type == "received" && (challenge.status == "waiting" || challenge.status.empty());
}

}  // namespace

void ChallengesController::OnCreate() {
    if (!Instance) Instance = this;
    load.emptyNotes = {noChallengesSent, noChallengesReceived};
    load.Watch(*this, Bind(this, &ChallengesController::SendRequest), true);
}

void ChallengesController::OnFirstFrame() {
    // Comes before the load, because `EnsureTab` chooses a tab only while none is selected.
    ResetTab();
    LoadForMembers(*this, Bind(this, &ChallengesController::SendRequest));
}

void ChallengesController::OnEveryFrame() {
    // With all sent challenges on show there is no further page. Without this test, the list would
    // be redrawn in each frame that it is held past its end.
    if (_index == sentChallenges.size() || !sentScrollRect->IsActiveAndEnabled()) return;
    if (sentScrollRect->VerticalNormalizedPosition() < kPulledPastEnd) ShowMoreSent();
}

void ChallengesController::GetFirstData() {
    receivedContainer->Object().MarkShown();
    SendRequest();
}

void ChallengesController::SendRequest() {
    GameScripts::VelquinConnect& client = ApiCall::VqConnect();
    if (!client.IsRegisteredAccount()) return;
    const std::string body = WriteJson(MyChallengesData{MatchPlayer::Instance()->gameName});
    load.Start(client.GetAllChallenges(MyAccountService::Instance->challengeRequestsUrl, body),
               Bind(this, &ChallengesController::EnsureTab));
}

void ChallengesController::SetAllChallengesData(const ServiceReply& reply) {
    auto challenges = reply.Read<AllChallenges>();
    // A reply that cannot be read keeps the former lists and the selected tab.
    if (!challenges) return;
    data = std::move(*challenges);
    Log::Info("{}", reply.BodyForLog());
    Split();
    // Moves the player off a received tab that has nothing to show. If there are received
    // challenges, a tab already selected stays, as `EnsureTab` acts only on `Tab::None`.
    if (receivedChallenges.empty()) ChangeTab(Tab::Tab1);
    EnsureTab();
}

void ChallengesController::Forget() {
    data = {};
    // Splitting the emptied data clears both lists and redraws them, so no row of the former data
    // remains.
    Split();
}

void ChallengesController::Split() {
    sentChallenges.clear();
    receivedChallenges.clear();
    std::ranges::copy_if(data.challanges, std::back_inserter(sentChallenges), IsLiveSent);
    std::ranges::copy_if(data.challanges, std::back_inserter(receivedChallenges), AwaitsAnswer);
    // Must precede `ShowMoreSent`, which adds a page to it. A leftover 20 would open the new list
    // with up to 30 rows instead of 10.
    _index = 0;
    ShowMoreSent();
    DisplayReceivedData();
}

void ChallengesController::SetTab() {
    ChangeTab(receivedChallenges.empty() ? Tab::Tab1 : Tab::Tab2);
}

void ChallengesController::EnsureTab() {
    if (currentTab == Tab::None) SetTab();
}

void ChallengesController::ShowMoreSent() {
    // Capped at the size of the list: 23 sent challenges show 10 rows, then 20, then 23.
    _index = std::min(_index + kPageSize, sentChallenges.size());
    DisplaySentData();
}

void ChallengesController::ReturnAllSentRows() {
    for (const auto& row : sentContainer->Children()) {
        ServicePoolChallenges::Instance()->ReturnItem(*row);
        row->SetActive(false);
    }
}

void ChallengesController::DisplaySentData() {
    noChallengesSent->SetActive(sentChallenges.empty());
    // Each redraw starts again from the first challenge, so the old rows have to go first or they
    // would stay beside the new ones.
    ReturnAllSentRows();
    for (std::size_t i = 0; i < _index; ++i) {
        const Ref<SceneObject> row = ServicePoolChallenges::Instance()->GetItem();
        row->SetActive(true);
        row->Get<ChallengesData>()->SetData(sentChallenges[i]);
    }
}

void ChallengesController::DisplayReceivedData() {
    noChallengesReceived->SetActive(receivedChallenges.empty());
    const auto fill = [this](ChallengesReceivedData& row, int index) { row.SetData(receivedChallenges[index], *this); };
    receivedContainer->Show<ChallengesReceivedData>(receivedChallenges.size(), Bind(this, fill));
}

void ChallengesController::AcceptChallenge(const Challenges& challenge) {
    MatchGuard::Get().AfterGates(Bind(this, &ChallengesController::SendAccept, challenge));
}

void ChallengesController::SendAccept(const Challenges& challenge) {
    GameScripts::VelquinConnect& client = ApiCall::VqConnect();
    Log::Info("Sending Accept Request");
    MatchPlayer& player = *MatchPlayer::Instance();
    // Assigns a whole new record, so apart from the friend's id nothing of an earlier challenge is
    // carried over.
    player._currentChallenge = {.friend_id = challenge.friend_id};
    player.currentMode = GameScripts::GameMode::ChallengeFriendPaid;

    MyAccountService& hub = *MyAccountService::Instance;
    // `Withdraw` is handed over with the call, which leaves it to the hub when the row goes; a
    // reject withdraws its row itself.
    hub.AwaitPaidGame(client.PostAcceptChallengeData(hub.challengeAcceptUrl, WriteJson(challenge)),
                      Bind(this, &ChallengesController::Withdraw, challenge.id));
    hub.currentGameType = challenge.game_type;
}

void ChallengesController::SetAcceptChallengeRequestData(const ServiceReply& reply) {
    MyAccountService::Instance->StartPaidGameOf(reply);
}

void ChallengesController::RejectChallenge(const DataHandlers::ChallengeRejectData& body) {
    GameScripts::VelquinConnect& client = ApiCall::VqConnect();
    // Without a registered account nothing is sent, and the row stays.
    if (!client.IsRegisteredAccount()) return;
    const std::string json = WriteJson(body);
    Log::Info("Sending Reject Request {}", GameScripts::ForLog(json));
    client.PostRejectChallengeData(MyAccountService::Instance->challengeRejectUrl, json);
    // Does not wait for the reply, which `SetRejectChallengeRequestData` only logs.
    Withdraw(body.id);
}

void ChallengesController::Withdraw(const std::string& challengeId) {
    // `data` still holds the challenge, so a `Split` without a fresh reply would bring it back. An
    // id that is not in this list removes nothing, but `OnWithdrawn` is raised all the same, so
    // that other lists can drop their row.
    std::erase_if(receivedChallenges, [&](const Challenges& each) { return each.id == challengeId; });
    DisplayReceivedData();
    receivedContainer->Object().MarkShown();
    OnWithdrawn(challengeId);
}

void ChallengesController::SetRejectChallengeRequestData(const ServiceReply& reply) {
    Log::Info("RejectCall : {}", reply.BodyForLog());
}

}  // namespace Solitaire::GUI::MyAccount
