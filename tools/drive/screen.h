#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/result.h"

namespace Solitaire {
class InputTarget;
}

/// What a player can see and reach in the current engine.
namespace Solitaire::Drive {

struct ReachableControl {
    std::string name;
    Vec2 point;
};

/// The description of the lobby's current slide.
std::optional<std::string> CurrentSlide();

/// The whole of each text of which something can be seen, back to front.
std::vector<std::string> VisibleTexts();

/// A point at which a press reaches the target, as near its centre as may be, once the target has settled.
std::optional<Vec2> PointReaching(const InputTarget& target);
/// The named controls that a tap would work, those that are settling too.
std::vector<ReachableControl> ReachableControls();
/// Where to tap a control now, or what is in the way.
Result<Vec2> FindControl(std::string_view name);
/// Whether a control of that name would be within reach but for having only just been shown, or still coming in.
bool IsSettling(std::string_view name);

}  // namespace Solitaire::Drive
