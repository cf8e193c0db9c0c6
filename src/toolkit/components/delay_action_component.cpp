/*
 * Raises a negative delay to zero on the first frame, then schedules the event.
 */
#include "toolkit/components/delay_action_component.h"

#include <algorithm>

namespace Solitaire::GameUtils {

void DelayActionComponent::OnFirstFrame() {
    delayTime = std::max(delayTime, 0.f);
    Invoke(delayTime, Bind(this, [this] { DelayEvent(); }));
}

}  // namespace Solitaire::GameUtils
