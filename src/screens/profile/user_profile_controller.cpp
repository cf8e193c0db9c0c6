// What the profile shows: the account, its money and its avatar.

#include "screens/profile/user_profile_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/shell/api_call.h"
#include "screens/shell/gui_slider.h"
#include "screens/shell/member_load.h"
#include "service/match_player.h"

namespace Solitaire::GUI::UserProfile {
namespace {

using GameScripts::MatchPlayer;

constexpr std::string_view kAvatarFolder = "Sprites/Avatars";
constexpr float kQorWorth = 0.1f;

std::string WithdrawnText(int cents) {
    return cents <= 0 ? "$ 0.00" : UserProfileController::GetCoinText(cents);
}

std::string QorText(int qor) {
    return UserProfileController::GetCoinText(std::max(0, qor));
}

}  // namespace

void UserProfileController::OnFirstFrame() {
    changeAvatarBtn->onClick.Subscribe(Bind(this, &UserProfileController::OpenAvatarPanel));
    closeAvatarPanel->onClick.Subscribe(Bind(this, &UserProfileController::CloseAvatarPanel));
    LoadAvatars(avatarTemplate);
    SendRequest();
    WhenAccountIsLeft(Bind(this, &UserProfileController::Forget));
    ApiCall::VqConnect().OnAccountChanged.Subscribe(Bind(this, &UserProfileController::SendRequest));
    StartRoutine(FollowPlayerState());
}

Routine UserProfileController::FollowPlayerState() {
    while (!MatchPlayer::Instance()) co_await EndOfFrame();
    MatchPlayer& player = *MatchPlayer::Instance();
    player.LoadFinancialsEvent.Subscribe(Bind(this, &UserProfileController::LoadFinancialsHandler));
    RefreshBalance();
    changeUsernameBtn->onClick.Subscribe(Bind(this, &UserProfileController::ShowInputField));
    submitUsernameBtn->onClick.Subscribe(Bind(this, &UserProfileController::ChangeUsername));
    togglePlayFriendsOnlyOn->SetActive(player.PlayWithFriends);
    // Back from a table, the avatar is known before the account is.
    if (player.currentAvatar) ChangeAvatarIcon(player.currentAvatar);
}

void UserProfileController::SendRequest() {
    _load.Cancel();
    _load = ApiCall::VqConnect().GetMyAccountData(url);
}

void UserProfileController::SetData(const ServiceReply& reply) {
    std::optional<VqAccountData> account = reply.Read<VqAccountData>();
    if (!account) return;
    accountData = std::move(account);
    DisplayData();
    if (const Sprite avatar = GetAvatar(accountData->user.avatar_url)) ChangeAvatarIcon(avatar);
    Log::Info("UserAccountDataName ; {}", reply.ForLog(accountData->user.username));
}

void UserProfileController::DisplayData() {
    const MatchPlayer& player = *MatchPlayer::Instance();
    userNameText->SetText(accountData ? accountData->user.username : "");
    userCoinsText->SetText(GetCoinText(player.Coins));
    moneyWithdrawnText->SetText(WithdrawnText(player.TotalWithdrawn));
    qorGainedText->SetText(QorText(player.QorCoins));
    togglePlayFriendsOnlyOn->SetActive(player.PlayWithFriends);
}

void UserProfileController::RefreshBalance() {
    const MatchPlayer* player = MatchPlayer::Instance();
    if (moneyWithdrawnText && player) moneyWithdrawnText->SetText(WithdrawnText(player->TotalWithdrawn));
}

void UserProfileController::LoadFinancialsHandler(int withdrawnMoney, int qorGained) {
    // The balance is fetched after the account, so it would otherwise always be one fetch behind.
    if (userCoinsText) userCoinsText->SetText(GetCoinText(MatchPlayer::Instance()->Coins));
    if (moneyWithdrawnText) moneyWithdrawnText->SetText(WithdrawnText(withdrawnMoney));
    if (qorGainedText) qorGainedText->SetText(QorText(qorGained));
    if (qorWorthText) qorWorthText->SetText(fmt::format("{:.7G}", static_cast<float>(qorGained) * kQorWorth));
}

std::string UserProfileController::GetCoinText(int cents) {
    return GameScripts::AmountText(cents);
}

Sprite UserProfileController::GetAvatar(const std::string& avatarName) {
    const std::vector<Sprite> avatars = Sprite::LoadAll(kAvatarFolder);
    const auto found = std::ranges::find(avatars, avatarName, &Sprite::Name);
    if (found == avatars.end()) return {};
    return MatchPlayer::Instance()->currentAvatar = *found;
}

void UserProfileController::ChangeAvatarIcon(const Sprite& picture) {
    avatarIcon->SetSprite(picture);
    avatarHomeIcon->SetSprite(picture);
    OnAvatarSelectionChanged(picture);
}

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

void UserProfileController::Forget() {
    accountData.reset();
    MatchPlayer::Instance()->currentAvatar = {};
    ChangeAvatarIcon(defaultAvatar);
    ShowNameInput(false);
    DisplayData();
}

}  // namespace Solitaire::GUI::UserProfile
