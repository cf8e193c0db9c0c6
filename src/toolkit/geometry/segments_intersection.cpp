/*
 * Intersects two segments once, in the constructor, and keeps the result; changing the public
 * segments later does not update it.
 */
#include "toolkit/geometry/segments_intersection.h"

#include "toolkit/geometry/debug_draw.h"

namespace Solitaire::GameUtils {
namespace {

// In the order of `IntersectionPointType`.
constexpr Color kRingColors[] = {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}};

}  // namespace

SegmentsIntersection::SegmentsIntersection(LineSegment lS1, LineSegment lS2)
    : LineSegment1(std::move(lS1)), LineSegment2(std::move(lS2)) {
    Position = LineSegment1.GetIntersectionPointWith(LineSegment2, _hasIntersection, _isOverlappedSegments);
    // pp2LS1 and pp2LS2 stay NONE here, as they do for other parallel lines, so neither the Tip
    // nor the Fip queries hold.
    if (_isOverlappedSegments) Position = LineSegment1.P2;
    if (!_hasIntersection) return;
    pp2LS1 = LineSegment1.ClassifyIntersection(Position);
    pp2LS2 = LineSegment2.ClassifyIntersection(Position);
}

void SegmentsIntersection::DrawIntersectionPoint(const Transform& t) const {
    // Green means on the segment, blue beyond P2, red before P1, and black no intersection.
    DebugDraw::DrawCircle(t, Position, 2, kRingColors[static_cast<int>(pp2LS1)]);
    DebugDraw::DrawCircle(t, Position, 4, kRingColors[static_cast<int>(pp2LS2)]);
}

}  // namespace Solitaire::GameUtils
