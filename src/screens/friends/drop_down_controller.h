#pragma once

#include <vector>

#include "engine/scene_object.h"
#include "engine/ui/dropdown.h"

namespace Solitaire::Scripts::GUI::MyAccount {

/// Shows the one panel that a dropdown's selection stands for.
class DropDownController : public Component {
public:
    void ChangeDropdownScreen() {
        for (int i = 0; i < std::ssize(dropDownItems); ++i) {
            dropDownItems[i]->SetActive(i == challengesDropdown->Value());
        }
    }

    Ref<Dropdown> challengesDropdown;
    /// In the order of the options.
    std::vector<Ref<SceneObject>> dropDownItems;
};

}  // namespace Solitaire::Scripts::GUI::MyAccount
