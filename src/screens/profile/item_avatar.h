#pragma once

#include "engine/ui/image.h"

namespace Solitaire::GUI::UserProfile {

/// One avatar to choose from. Its object carries the picture and the button.
class ItemAvatar : public Component {
public:
    void OnCreate() override;
    void OnEnabled() override;
    void OnFirstFrame() override;

    void ChangeAvatarSelection();
    void ChangeSelection(const Sprite& picture);
    void EnableSelection() { ShowSelection(true); }
    void DisableSelection() { ShowSelection(false); }
    /// Counts the item as selected whatever it is given, and leaves the mark as it is.
    void SetIsSelected(bool /*selected*/) { _isSelected = true; }

    Ref<SceneObject> selectionObject;

private:
    void ShowSelection(bool selected);

    Ref<Image> _avatarImage;
    bool _isSelected = false;
};

}  // namespace Solitaire::GUI::UserProfile
