#pragma once

#include "engine/component.h"

namespace Solitaire::GameUtils {

/// Slides its object to the middle of the screen each time it is enabled.
class WindowSlideIn : public Component {
public:
    void OnEnabled() override;
};

}  // namespace Solitaire::GameUtils
