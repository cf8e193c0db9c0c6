/*
 * Reports finished games, challenges and friend requests, and reveals results in two steps.
 * `GetFirstData` asks for the report, and `SetData` filters it and fills the lists and badges. To
 * reveal a result, a post goes out first, and the reply that answers `_reveal` opens the slide.
 * `_closed` ties the two together: ids in it are dropped from later reports and are not posted
 * again on leaving.
 */
#include "screens/results/notifications_controller.h"

#include <algorithm>

#include "screens/friends/my_account_service.h"
#include "screens/results/result_views.h"
#include "screens/shell/api_call.h"
#include "screens/shell/gui_slider.h"
#include "screens/shell/member_load.h"
#include "screens/shell/row_list.h"
#include "service/match_player.h"

namespace Solitaire::GUI::Notifications {
namespace {

using namespace Kestrune::Model::SerializedData;

// A draw is not a win: 50 against 50 gives false.
bool IsWon(const GamesData& game) {
    return game.player_score > game.opponent_score;
}

/// Whether the player is at home with nothing open, and no hand-over from the table is about to move on.
bool IsPlayerIdle() {
    const GuiSlider& slider = *GuiSlider::Instance();
    const auto& player = *GameScripts::MatchPlayer::Instance();
    return slider.Front() == slider.homeLayer && !player.isRematching && !player.isSendingFriendRequest;
}

// With a count of 0 the text is still set, but the badge is hidden.
void ShowBadge(const Ref<SceneObject>& badge, const Ref<Text>& text, std::size_t count) {
    Log::Info("{}", count);
    text->SetText(std::to_string(count));
    badge->SetActive(count > 0);
}

// Sends the ids of all the games in one post. `ShowAllResults` keeps the call to recognise its
// reply; `MarkUnmarked` does not, as no slide waits for that one.
GameScripts::ServiceCall PostShown(const std::vector<GamesData>& games) {
    ShownAllNotification shown;
    for (const GamesData& game : games) shown.gameId.push_back(game.game_id);
    return ApiCall::VqConnect().PostGameNotificationShownAll(WriteJson(shown));
}

}  // namespace

void NotificationsController::OnFirstFrame() {
    GetFirstData();
    // Needed before the loop below, which registers on this slide as well.
    _guiSlide = Object().Get<GuiSlide>();
    revealButton->onClick.Subscribe(Bind(this, &NotificationsController::ShowAllResults));
    for (const Ref<GuiSlide>& slide : {_guiSlide, singleResultSlide, fullResultsSlide}) {
        slide->WhenLeft(Bind(this, &NotificationsController::OnSlideLeft));
    }
    WhenAccountIsLeft(Bind(this, &NotificationsController::Forget));
    ApiCall::VqConnect().OnAccountChanged.Subscribe(Bind(this, &NotificationsController::GetFirstData));
}

void NotificationsController::GetFirstData() {
    // A call during a pending report is dropped, so repeated visits home do not pile up requests.
    if (!_report.IsPending()) _report = ApiCall::VqConnect().GetGameNotifications();
}

void NotificationsController::SetData(const GameScripts::ServiceReply& reply) {
    std::optional<GameNotificationsData> report = reply.Read<GameNotificationsData>();
    if (!report) return;
    data = std::move(*report);
    // Has to run before the test for an empty list. Otherwise a report of three games that are all
    // closed would still bring up the slide.
    std::erase_if(data.game, [this](const GamesData& game) { return _closed.contains(game.game_id); });
    // A busy player is not interrupted, but the lists and badges are updated either way.
    if (!data.game.empty() && IsPlayerIdle()) GuiSlider::Instance()->ShowGuiSlide(_guiSlide);
    DisplayData();
}

void NotificationsController::DisplayData() {
    // Draws count in the total only: five games with two wins and a draw give 5 and 2.
    allResultsController->SetData(static_cast<int>(data.game.size()),
                                  static_cast<int>(std::ranges::count_if(data.game, IsWon)));
    // The fillers look up `data.game` by index when they run, so the lists must be shown again
    // whenever `data` changes.
    container->Show<NotificationData>(data.game.size(), Bind(this, [this](NotificationData& row, int index) {
                                          row.SetData(data.game[index].opponent_name, index);
                                      }));
    allResultsContainer->Show<GameResultData>(
        data.game.size(), Bind(this, [this](GameResultData& card, int index) { card.SetData(data.game[index]); }));
    ShowBadge(challengeBadge, receivedChallangeCountInputField, data.challanges.size());
    ShowBadge(friendRequestBadge, receivedFriendsCountInputField, data.friendsRequests.size());
}

void NotificationsController::ViewFullResultDetails(int index) {
    // With three results, 0 to 2 pass, while -1 and 3 are ignored.
    if (index < 0 || index >= std::ssize(data.game)) return;
    // Kept as a copy, since a new report may replace `data` before the reply arrives, and the
    // index could then mean another game.
    _resultToShowAfterPostSuccess = data.game[index];
    _reveal = ApiCall::VqConnect().PostGameNotificationShown(WriteJson(ShownNotification{data.game[index].game_id}));
}

void NotificationsController::SetFullResultShown(const GameScripts::ServiceReply& reply) {
    // Replies to other posts, such as those from `MarkUnmarked`, must not open a slide.
    if (!reply.Answers(_reveal)) return;
    const GamesData result = std::exchange(_resultToShowAfterPostSuccess, {});
    singleResultData->SetData(result);
    wonLayer->SetActive(IsWon(result));
    // Compared separately from the win, so that a draw lights neither layer.
    lostLayer->SetActive(result.player_score < result.opponent_score);
    GuiSlider::Instance()->ShowGuiSlide(singleResultSlide);
}

void NotificationsController::ShowAllResults() {
    _reveal = PostShown(data.game);
}

void NotificationsController::SetAllResultShown(const GameScripts::ServiceReply& reply) {
    if (!reply.Answers(_reveal)) return;
    // Entered before the slide opens, so that leaving it later finds these results already closed
    // and does not post them again.
    for (const GamesData& game : data.game) _closed.insert(game.game_id);
    GuiSlider::Instance()->ShowGuiSlide(fullResultsSlide);
}

void NotificationsController::SetRematch(const std::string& friendId) {
    MyAccount::DataHandlers::ChallengeFriend challenge;
    challenge.friend_id = friendId;
    // Without the account service there is nobody to pass the challenge to, and the call does
    // nothing.
    if (const auto& hub = MyAccount::MyAccountService::Instance) hub->SetRematch(challenge, true);
}

// The back key leaves the lobby without leaving the slide.
void NotificationsController::OnDestroyed() {
    if (ShowsResults()) MarkUnmarked();
}

bool NotificationsController::ShowsResults() const {
    const GuiSlider* slider = GuiSlider::Instance();
    // The slider may already be gone when `OnDestroyed` asks.
    if (!slider) return false;
    const Ref<GuiSlide>& current = slider->current;
    // `current` is tested first, because an empty one would otherwise equal a slide that is not
    // set.
    return current && (current == _guiSlide || current == singleResultSlide || current == fullResultsSlide);
}

// Results that were left unmarked would come up again each time the player got home.
void NotificationsController::OnSlideLeft() {
    // Moving between the three result slides does not count as leaving.
    if (!ShowsResults()) MarkUnmarked();
}

void NotificationsController::MarkUnmarked() {
    // Gives up a reveal that is still waiting, so that a late reply can't pull the player back to
    // a result slide.
    _reveal = {};
    std::vector<GamesData> unmarked;
    for (const GamesData& game : data.game) {
        // `second` is true just for an id that was not in the set. With a closed and a and b in
        // `data`, only b is posted, and a second call posts nothing.
        if (_closed.insert(game.game_id).second) unmarked.push_back(game);
    }
    if (!unmarked.empty()) PostShown(unmarked);
}

void NotificationsController::Forget() {
    // A pending report belongs to the account being left and must not fill the lists after they
    // are cleared.
    _report.Cancel();
    _closed.clear();
    data = {};
    DisplayData();
}

}  // namespace Solitaire::GUI::Notifications
