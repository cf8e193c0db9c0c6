/*
 * Computes the points of a flat spiral.
 */
#include "toolkit/geometry/proc_curve.h"

#include <cmath>

#include <glm/trigonometric.hpp>

namespace Solitaire::GameUtils::ProcCurve {

std::vector<Vec3> HelixPoints(Vec3 center, float angleDeg, float k, int pointsCount) {
    if (angleDeg == 0 || pointsCount < 2) return {center, center};
    // One step fewer than points, so that the last lands on angleDeg: 360 degrees in 5 points
    // makes steps of 90. The check above keeps the divisor from being zero.
    const float step = glm::radians(angleDeg / static_cast<float>(pointsCount - 1));
    std::vector<Vec3> points;
    for (int i = 0; i < pointsCount; ++i) {
        const float angle = step * static_cast<float>(i);
        points.push_back(Vec3(std::cos(angle), std::sin(angle), 0) * angle * k);
    }
    return points;
}

}  // namespace Solitaire::GameUtils::ProcCurve
