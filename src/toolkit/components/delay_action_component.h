#pragma once

#include "engine/component.h"

namespace Solitaire::GameUtils {

/// Raises an event some time after its first frame.
class DelayActionComponent : public Component {
public:
    void OnFirstFrame() override;

    float delayTime = 1;
    Event<> DelayEvent;
};

}  // namespace Solitaire::GameUtils
