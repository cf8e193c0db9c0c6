#pragma once

#include <vector>

#include "engine/geometry.h"

namespace Solitaire::GameUtils::ProcCurve {

/// A flat spiral around the origin, whose radius is `k` times its angle in radians. `center` counts only when there is
/// no spiral to make, and is then returned twice.
std::vector<Vec3> HelixPoints(Vec3 center, float angleDeg, float k, int pointsCount);

}  // namespace Solitaire::GameUtils::ProcCurve
