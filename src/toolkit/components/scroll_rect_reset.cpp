/*
 * Zeroes the anchored position on enabling and, through OnDisabled, on disabling.
 */
#include "toolkit/components/scroll_rect_reset.h"

#include "engine/scene_object.h"

namespace Solitaire::GameUtils {

void ScrollRectReset::OnEnabled() {
    Object().SetAnchoredPosition({0, 0});
}

}  // namespace Solitaire::GameUtils
