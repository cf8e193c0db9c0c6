/*
 * Marks its picture as chosen when it equals the player's current avatar. A click only asks
 * `UserProfileController` for the change; the mark moves when that controller announces a
 * selection.
 */
#include "screens/profile/item_avatar.h"

#include "engine/ui/button.h"
#include "screens/profile/user_profile_controller.h"
#include "service/match_player.h"

namespace Solitaire::GUI::UserProfile {

void ItemAvatar::OnCreate() {
    UserProfileController::Instance()->OnAvatarSelectionChanged.Subscribe(Bind(this, &ItemAvatar::ChangeSelection));
    _avatarImage = Object().Get<Image>();
}

void ItemAvatar::OnEnabled() {
    // Compares afresh whenever the item is enabled, so the mark does not depend on having heard an
    // earlier announcement.
    ChangeSelection(GameScripts::MatchPlayer::Instance()->currentAvatar);
}

void ItemAvatar::OnFirstFrame() {
    Object().Get<Button>()->onClick.Subscribe(Bind(this, &ItemAvatar::ChangeAvatarSelection));
}

void ItemAvatar::ChangeAvatarSelection() {
    // A click on the avatar already chosen sends no request.
    if (!_isSelected) UserProfileController::Instance()->ChangeAvatar(_avatarImage->GetSprite());
}

void ItemAvatar::ChangeSelection(const Sprite& picture) {
    picture == _avatarImage->GetSprite() ? EnableSelection() : DisableSelection();
}

void ItemAvatar::ShowSelection(bool selected) {
    _isSelected = selected;
    selectionObject->SetActive(selected);
}

}  // namespace Solitaire::GUI::UserProfile
