/*
 * Sends a friend request for the typed name, shows the outcome and clears it after a second.
 * `SendRequest` checks the input, `OnPostDataComplete` or `OnFailure` chooses the words, and
 * `Respond` writes them and raises `OnResponse`. The shared link has its own text and timer, so
 * neither status cuts the other short.
 */
#include "screens/friends/add_friend_controller.h"

#include "engine/host/device.h"
#include "screens/friends/friend_lists.h"
#include "screens/shell/gui_slider.h"
#include "screens/shell/member_load.h"
#include "service/log_text.h"
#include "service/match_player.h"

namespace Solitaire::GUI::MyAccount {
namespace {

constexpr char kRefused[] = "Please Enter a valid username";
constexpr float kStatusSeconds = 1;
constexpr float kShareStatusSeconds = 3;

const char* ShareStatus(const std::string& link, ShareOutcome outcome) {
    // Tested first, so an empty link gets this answer whatever the outcome says.
    if (link.empty()) return "Your link is not ready yet";
    if (outcome == ShareOutcome::Failed) return "The link could not be shared";
    return outcome == ShareOutcome::Copied ? "Link copied. Paste it in a message" : "";
}

}  // namespace

void AddFriendController::OnFirstFrame() {
    // The names belong to one account. Kept for the next one, they would turn a genuine refusal
    // into a success message.
    WhenAccountIsLeft(Bind(this, [this] { _sentTo.clear(); }));
    if (buttonAddFriend) buttonAddFriend->onClick.Subscribe(Bind(this, &AddFriendController::SendRequest));
    if (buttonShareLink) buttonShareLink->onClick.Subscribe(Bind(this, &AddFriendController::ShareInviteLink));
}

void AddFriendController::ShowSlide() {
    GuiSlider::Instance()->ShowGuiSlide(Object().Get<GuiSlide>());
}

void AddFriendController::SetFriendName(const std::string& /*name*/) {
    friendName->SetText(GameScripts::MatchPlayer::Instance()->_opponentName);
}

void AddFriendController::SendRequest() {
    GameScripts::VelquinConnect& client = ApiCall::VqConnect();
    // A pending request and a showing answer both block the tap, which covers the time from
    // sending until `ClearText` runs.
    if (_request.IsPending() || _answerShows || !client.IsRegisteredAccount()) return;
    if (IsBlank(friendName->GetText())) {
        // Nothing has been sent, so `_answerShows` stays false and the next tap is accepted while
        // this text still shows.
        Respond(kRefused, false);
        return ClearLater(Bind(this, &AddFriendController::ClearText));
    }
    _request = client.AddFriend(url, WriteJson(AddFriendData{friendName->GetText()}))
                   .OnFailure(Bind(this, &AddFriendController::OnFailure));
}

void AddFriendController::OnPostDataComplete(const ServiceReply& reply) {
    // The name comes from the request that the reply belongs to, since the input may have been
    // edited in the meantime.
    const std::string name = reply.Request<AddFriendData>().username;
    if (reply.IsSuccess()) _sentTo.insert(name);
    // After a success for "ann", a second request for "ann" that is refused still finds the name
    // here and reports success.
    if (_sentTo.contains(name)) {
        DisplayData();
    } else {
        Respond(kRefused, false);
    }
    _answerShows = true;
    ClearLater(Bind(this, &AddFriendController::ClearText));
}

/// The name stays in the input for another try.
void AddFriendController::OnFailure(GameScripts::CallFailure failure) {
    using enum GameScripts::CallFailure;
    // Other kinds of failure leave the status and its timer as they are.
    if (failure != NoReply && failure != NotSent && failure != NoService) return;
    Respond(failure == NoService ? GameScripts::kNoServiceText : "No connection. Please try again", false);
    // Clears the status alone, unlike `ClearText`. `_answerShows` was not set on this path, so the
    // player can try again at once.
    ClearLater(Bind(addFriendResponseText, &Text::SetText, ""));
}

void AddFriendController::DisplayData() {
    Respond("Friend Request Sent Successfully..", true);
}

void AddFriendController::Respond(std::string status, bool good) {
    addFriendResponseText->SetText(std::move(status));
    OnResponse(good);
}

/// A word stays its whole second: the clearing that an earlier one had set going is called off.
void AddFriendController::ClearLater(Action clear) {
    _clearResponse.Stop();
    _clearResponse = Invoke(kStatusSeconds, std::move(clear));
}

void AddFriendController::ClearText() {
    _answerShows = false;
    addFriendResponseText->SetText("");
    friendName->SetText("");
}

void AddFriendController::ShareInviteLink() {
    const std::string& link = GameScripts::MatchPlayer::Instance()->InviteLink;
    Log::Info("{}", GameScripts::ForLog(link));
    shareResponseText->SetText(ShareStatus(link, Host().device.Share(link)));
    _clearShareResponse.Stop();
    _clearShareResponse = Invoke(kShareStatusSeconds, Bind(shareResponseText, &Text::SetText, ""));
}

}  // namespace Solitaire::GUI::MyAccount
