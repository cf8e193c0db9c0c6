// What the player can change in the profile. Nothing is shown as changed until the service has agreed.

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "screens/profile/user_profile_controller.h"
#include "screens/shell/api_call.h"
#include "service/match_player.h"
#include "service/records/account.h"

namespace Solitaire::GUI::UserProfile {
namespace {

using GameScripts::MatchPlayer;
using Kestrune::Model::SerializedData::PlayerProfile;
using InviteLinkData = GameScripts::VelquinConnect::InviteLinkData;

constexpr float kResponseSeconds = 2;
constexpr char kNotChanged[] = "That could not be changed. Please try again.";

}  // namespace

// Sends the picture's name together with the user name on show. Before the account data has come,
// or while a name change is under way, that name may not be the true one, so nothing is sent and
// the player is told to try again. Missing account data is requested at once, so that a later
// attempt can succeed.
void UserProfileController::ChangeAvatar(const Sprite& picture) {
    // The same request sets the user name, so it must carry the true one.
    if (!accountData || accountData->user.username.empty() || _nameChange.IsPending()) {
        if (!accountData) SendRequest();
        return Respond(kNotChanged);
    }
    const auto onReply = [this, picture](const ServiceReply& reply) {
        if (ShowsRefusal(reply)) return;
        // `ItemAvatar` reads this when it is enabled, so it must change together with the icon.
        MatchPlayer::Instance()->currentAvatar = picture;
        ChangeAvatarIcon(picture);
        Respond("");
    };
    Log::Info("{}", picture.Name());
    // Of several quick choices the last should win, so the earlier call is cancelled before its
    // reply can bring back an older picture.
    _avatarChange.Cancel();
    _avatarChange = ChangeProfile(userNameText->GetText(), picture.Name(), Bind(this, onReply));
}

void UserProfileController::ShowInputField() {
    // Every toggle starts again from the name on show, so an abandoned edit does not come back.
    inputFieldText->SetText(userNameText->GetText());
    ShowNameInput(!usernameInputObject->IsActive());
}

void UserProfileController::ShowNameInput(bool shown) {
    userNameText->Object().SetActive(!shown);
    usernameInputObject->SetActive(shown);
    if (shown) inputFieldText->Focus();
}

void UserProfileController::ChangeUsername() {
    // An avatar change that arrived after this one would bring the old name back.
    if (_nameChange.IsPending() || _avatarChange.IsPending()) return;
    const std::string name = inputFieldText->GetText();
    const auto onReply = [this, name](const ServiceReply& reply) {
        if (ShowsRefusal(reply)) return;
        // `ChangeAvatar` checks the name in the account data but sends the one in the label, so
        // both are updated together. The account data may still be absent here.
        if (accountData) accountData->user.username = name;
        userNameText->SetText(name);
        ShowNameInput(false);
        Respond("Username changed successfully");
    };
    _nameChange = ChangeProfile(name, "", Bind(this, onReply));
}

// Shared by the avatar and the name, which travel in one record. The call is returned so that the
// caller can keep it, to see whether it is pending or to cancel it.
GameScripts::ServiceCall UserProfileController::ChangeProfile(const std::string& username, const std::string& avatar,
                                                              Callback<const ServiceReply&> onReply) {
    // A refusal has been reported by then, in the service's own words.
    const auto onFailure = [this](GameScripts::CallFailure failure) {
        using enum GameScripts::CallFailure;
        if (failure == NoService) return Respond(GameScripts::kNoServiceText);
        if (failure != Refused) Respond(kNotChanged);
    };
    return ApiCall::VqConnect()
        .ChangeUserInfo(WriteJson(PlayerProfile{username, avatar}), std::move(onReply))
        .OnFailure(Bind(this, onFailure));
}

// Asks the service for the opposite of the player's present setting: false sends true. In both
// outcomes `on` is then set from the player's record, so after a failure it shows the old setting.
void UserProfileController::TogglePlayWithFriends(Ref<SceneObject> on) {
    // `PlayWithFriends` is not updated here until the reply, so a second tap before then would
    // only send the same value again.
    if (_friendsOnlyChange.IsPending()) return;
    const auto onReply = [on](const ServiceReply& reply) {
        MatchPlayer& player = *MatchPlayer::Instance();
        if (reply.IsSuccess()) {
            Log::Info("{}", reply.BodyForLog());
            // The values come from the request that was answered, so what is stored is what was
            // sent, even if the player's record has changed since.
            const auto sent = reply.Request<InviteLinkData>();
            player.SetInviteLink(ApiCall::VqConnect().InviteLinkFor(player.UserLink), sent.userlink,
                                 sent.play_friends_only);
        } else {
            Log::Info("{}", reply.ForLog(reply.message));
        }
        on->SetActive(player.PlayWithFriends);
    };
    const MatchPlayer& player = *MatchPlayer::Instance();
    const std::string body = WriteJson(InviteLinkData{player.UserLink, !player.PlayWithFriends});
    _friendsOnlyChange = ApiCall::VqConnect().UpdatePlayWithFriendsOnly(body, Bind(this, onReply));
}

// Returns true if the reply is a failure, after showing the service's message, or the general one
// when the body cannot be read or its message is empty. Callers stop on true, before they change
// anything on show.
bool UserProfileController::ShowsRefusal(const ServiceReply& reply) {
    if (reply.IsSuccess()) return false;
    const Result<ResponseData> refusal = ReadJson<ResponseData>(reply.body);
    Respond(refusal && !refusal->message.empty() ? refusal->message : kNotChanged);
    return true;
}

void UserProfileController::Respond(std::string message) {
    responseText->SetText(std::move(message));
    Invoke(kResponseSeconds, Bind(this, &UserProfileController::ClearText));
}

// Runs two seconds after a message, and empties the name field along with it. `ShowInputField`
// fills the field again from the label.
void UserProfileController::ClearText() {
    responseText->SetText("");
    inputFieldText->SetText("");
}

}  // namespace Solitaire::GUI::UserProfile
