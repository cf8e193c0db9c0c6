#pragma once

#include <vector>

#include "engine/draw_list.h"
#include "platform/render/pixels.h"

namespace Solitaire::Platform {

/// A few rectangles, apart from each other, outside which two frames have the same pixels.
std::vector<PixelRect> FindDamage(const DrawList& before, const DrawList& after, const Viewport& viewport);

}  // namespace Solitaire::Platform
