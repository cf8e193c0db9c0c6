#pragma once

#include <vector>

#include "engine/draw_list.h"
#include "platform/render/pixels.h"

namespace Solitaire::Platform {

/// How one frame differs from the last.
struct Damage {
    /// A few rectangles, apart from each other, outside which the two frames have the same pixels.
    std::vector<PixelRect> rects;
    /// How many of the new frame's first commands are those of the last, in the same places in both lists.
    std::size_t unchanged = 0;
};

Damage FindDamage(const DrawList& before, const DrawList& after, const Viewport& viewport);

}  // namespace Solitaire::Platform
