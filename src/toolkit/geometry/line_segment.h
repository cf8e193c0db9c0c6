#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace Solitaire::GameUtils {

/// Where a point of a segment's line lies: on the segment, beyond `P2`, or before `P1`.
enum class IntersectionPointType { NONE, TIP, PFIP, NFIP };

enum class PointPosition { LEFT, RIGHT, BEYOND, BEHIND, BETWEEN, ORIGIN, DESTINATION };

/// A segment in the plane, with the points at which it is to be split. Distances from one of no length are not numbers.
class LineSegment {
public:
    LineSegment(Vec2 p1, Vec2 p2) : P1(p1), P2(p2) {}
    LineSegment(Vec2 p1, Vec2 dir, float length);
    /// Copies the ends alone. Nothing is cached, so the flag changes nothing.
    LineSegment(const LineSegment& ls, bool /*calcMagnitude*/) : LineSegment(ls.P1, ls.P2) {}

    Vec2 P1P2() const { return P2 - P1; }
    float Magnitude() const;
    float SqrMagnitude() const;
    /// Zero for a segment of no length.
    Vec2 Normalized() const;
    /// The segment's line is A·x + B·y + C = 0.
    float A() const { return P1.y - P2.y; }
    float B() const { return P2.x - P1.x; }
    float C() const { return P1.x * P2.y - P1.y * P2.x; }

    PointPosition Classify(Vec2 p) const;
    IntersectionPointType ClassifyIntersection(Vec2 point) const;
    /// Touching counts, and so does lying on one line.
    bool IsIntersected(const LineSegment& ls) const;
    /// Of the two endless lines. `overlapped` is written only for parallel ones.
    Vec2 GetIntersectionPointWith(const LineSegment& lS, bool& intersected, bool& overlapped) const;
    /// Of the endless line, `point1` lying towards `P2`. The points are written only if there are any.
    void GetIntersectionPointWithCircle(Vec2 center, float radius, bool& intersected, Vec2& point1, Vec2& point2) const;
    /// Whether the segment itself reaches into the disc.
    bool IsIntersectCircleTIP(Vec2 center, float radius) const;
    /// Whether both ends and the middle lie outside the circle, or on it.
    bool IsSegmentPointsOutside(Vec2 center, float radius) const;

    /// From `point` to its foot on the endless line.
    LineSegment PerpendicularFromPoint(Vec2 point) const;
    /// From the endless line.
    float DistanceFromPoint(Vec2 point) const;
    float SqrDistanceFromPoint(Vec2 point) const;
    /// Shifted to its right.
    LineSegment OffsetSegment(float dist) const;
    Vec2 ClosestPoint(Vec2 point) const;
    /// The closest pair of points of which one is an end of its segment.
    void ClosestPoint(const LineSegment& other, Vec2& otherPoint, Vec2& thisPoint) const;

    /// Ignores a point beyond the ends, and a second one as far from `P1` as another.
    void AddSplitPoint(Vec2 p);
    void SplitByIntersection(const LineSegment& lS);
    void SplitByCircleIntersection(Vec2 center, float radius);
    bool IsSplitted() const { return !SplitPoints.empty(); }
    std::size_t SplitPointsCount() const { return SplitPoints.size(); }
    std::vector<LineSegment> GetSplitSegments() const;
    /// None for a segment that has not been split.
    std::vector<LineSegment> GetOutsideSplitSegments(Vec2 center, float radius) const;

    /// As debug lines.
    void Display(const Transform& t = {}, Color color = {}) const;
    void Display(Color color) const { Display({}, color); }
    void DisplaySplitPoints(const Transform& t) const;
    std::string ToString() const;

    Vec2 P1, P2;
    /// By squared distance from `P1`.
    std::map<float, Vec2> SplitPoints;
};

}  // namespace Solitaire::GameUtils
