#pragma once

#include "engine/component.h"

namespace Solitaire::GameUtils {

/// On the content of a scroll view, it has the view reopen at its beginning.
class ScrollRectReset : public Component {
public:
    void OnEnabled() override;
    void OnDisabled() override { OnEnabled(); }
};

}  // namespace Solitaire::GameUtils
