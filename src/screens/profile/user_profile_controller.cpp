// What the profile shows: the account, its money and its avatar.

#include "screens/profile/user_profile_controller.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/shell/api_call.h"
#include "screens/shell/gui_slider.h"
#include "screens/shell/member_load.h"
#include "service/match_player.h"
#include "service/money.h"

namespace Solitaire::GUI::UserProfile {
namespace {

using GameScripts::MatchPlayer;

constexpr std::string_view kAvatarFolder = "Sprites/Avatars";
/// A Qor is worth a tenth of a unit of money.
constexpr std::int64_t kCentsPerQor = 10;

}  // namespace

// The buttons and requests are connected here at once, but whatever needs the player state is left
// to `FollowPlayerState`, because `MatchPlayer` may not exist yet on this frame.
void UserProfileController::OnFirstFrame() {
    changeAvatarBtn->onClick.Subscribe(Bind(this, &UserProfileController::OpenAvatarPanel));
    closeAvatarPanel->onClick.Subscribe(Bind(this, &UserProfileController::CloseAvatarPanel));
    LoadAvatars(avatarTemplate);
    load.Watch(*this, Bind(this, &UserProfileController::SendRequest));
    SendRequest();
    WhenAccountIsLeft(Bind(this, &UserProfileController::Forget));
    // A change of account runs the same request as the first load, so the new account goes through
    // `SetData` like the first.
    ApiCall::VqConnect().OnAccountChanged.Subscribe(Bind(this, &UserProfileController::SendRequest));
    StartRoutine(FollowPlayerState());
}

// Waits frame by frame until the player state exists, then listens to it and draws the screen. The
// username buttons get their handlers after that wait, so a click before it does nothing.
Routine UserProfileController::FollowPlayerState() {
    while (!MatchPlayer::Instance()) co_await EndOfFrame();
    MatchPlayer& player = *MatchPlayer::Instance();
    player.LoadFinancialsEvent.Subscribe(Bind(this, &UserProfileController::LoadFinancialsHandler));
    DisplayData();
    changeUsernameBtn->onClick.Subscribe(Bind(this, &UserProfileController::ShowInputField));
    submitUsernameBtn->onClick.Subscribe(Bind(this, &UserProfileController::ChangeUsername));
    togglePlayFriendsOnlyOn->SetActive(player.PlayWithFriends);
    // Back from a table, the avatar is known before the account is.
    if (player.currentAvatar) ChangeAvatarIcon(player.currentAvatar);
}

void UserProfileController::SendRequest() {
    load.Start(ApiCall::VqConnect().GetMyAccountData(url));
}

// A reply that does not read as an account leaves the previous account, name and avatar as they
// were.
void UserProfileController::SetData(const ServiceReply& reply) {
    std::optional<VqAccountData> account = reply.Read<VqAccountData>();
    if (!account) return;
    // Has to come before `DisplayData`, which takes the name from `accountData`.
    accountData = std::move(account);
    DisplayData();
    if (const Sprite avatar = GetAvatar(accountData->user.avatar_url)) ChangeAvatarIcon(avatar);
    Log::Info("UserAccountDataName ; {}", reply.ForLog(accountData->user.username));
}

// Reads the player state without a check, so it must exist by then. `RefreshBalance` is the entry
// that tolerates its absence.
void UserProfileController::DisplayData() {
    const MatchPlayer& player = *MatchPlayer::Instance();
    // Until the account has loaded, the name that the player state keeps with it.
    userNameText->SetText(accountData ? accountData->user.username : player.FullName);
    ShowFigures();
    togglePlayFriendsOnlyOn->SetActive(player.PlayWithFriends);
}

void UserProfileController::RefreshBalance() {
    if (MatchPlayer::Instance()) ShowFigures();
}

// The two amounts go unused, since `ShowFigures` reads the current totals from the player state.
void UserProfileController::LoadFinancialsHandler(int /*withdrawnMoney*/, int /*qorGained*/) {
    ShowFigures();
}

void UserProfileController::ShowFigures() {
    const MatchPlayer& player = *MatchPlayer::Instance();
    const auto show = [&player](const Ref<Text>& field, GameScripts::Figure figure, std::int64_t cents) {
        // A field that is not set is skipped. A figure that is not known yet shows the
        // placeholder, so that it can't be mistaken for a real balance.
        if (field) field->SetText(player.Knows(figure) ? GetCoinText(cents) : std::string(GameScripts::kUnknownFigure));
    };
    using GameScripts::Figure;
    show(userCoinsText, Figure::Coins, player.Coins);
    show(moneyWithdrawnText, Figure::TotalWithdrawn, player.TotalWithdrawn);
    show(qorGainedText, Figure::QorCoins, player.QorCoins);
    // The worth depends on the same figure as the count, so both are known or unknown together. 25
    // Qor give 25 * 10 = 250 cents.
    show(qorWorthText, Figure::QorCoins, player.QorCoins * kCentsPerQor);
}

std::string UserProfileController::GetCoinText(std::int64_t cents) {
    return GameScripts::MoneyText(cents);
}

// Compares the whole name with the names of the pictures in the folder. A miss returns an empty
// sprite, which `SetData` tests for in order to keep the current icon.
Sprite UserProfileController::GetAvatar(const std::string& avatarName) {
    const std::vector<Sprite> avatars = Sprite::LoadAll(kAvatarFolder);
    const auto found = std::ranges::find(avatars, avatarName, &Sprite::Name);
    if (found == avatars.end()) return {};
    // The assignment stores the picture as the player's avatar, and its result is what the caller
    // gets.
    return MatchPlayer::Instance()->currentAvatar = *found;
}

// Both icons change together here, and the event follows, so listeners also hear of the default
// picture that `Forget` sets.
void UserProfileController::ChangeAvatarIcon(const Sprite& picture) {
    avatarIcon->SetSprite(picture);
    avatarHomeIcon->SetSprite(picture);
    OnAvatarSelectionChanged(picture);
}

// Numbers the items from 0 in the order in which the pictures load. Nothing is removed first, so a
// second call would add a second set.
void UserProfileController::LoadAvatars(const AvatarTemplate& itemTemplate) {
    int index = 0;
    for (const Sprite& picture : Sprite::LoadAll(kAvatarFolder)) {
        const Node item = itemTemplate(index++);
        item.Get<Image>().SetSprite(picture);
        avatarContainer->AddChild(item);
    }
}

void UserProfileController::OpenAvatarPanel() {
    GuiSlider::Instance()->ShowGuiSlidePopUp(avatarPanel);
}

void UserProfileController::CloseAvatarPanel() {
    GuiSlider::Instance()->HideGuiSlidePopUp(avatarPanel);
}

// The account is dropped before `DisplayData` runs, so that the name falls back to the one in the
// player state instead of the old account's.
void UserProfileController::Forget() {
    accountData.reset();
    MatchPlayer::Instance()->currentAvatar = {};
    ChangeAvatarIcon(defaultAvatar);
    ShowNameInput(false);
    DisplayData();
}

}  // namespace Solitaire::GUI::UserProfile
