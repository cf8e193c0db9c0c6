/*
 * Measures, intersects and splits segments in the plane. Most queries work on the endless line
 * through the ends, using A, B and C, and ClassifyIntersection then tells whether a point found
 * there belongs to the segment. The Split methods collect such points in SplitPoints, ordered from
 * P1, and GetSplitSegments cuts the segment at them. P1 and P2 are public, but the keys in
 * SplitPoints are distances from P1, so moving an end after splitting leaves them stale.
 */
#include "toolkit/geometry/line_segment.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/log.h"
#include "toolkit/geometry/debug_draw.h"

namespace Solitaire::GameUtils {
namespace {

/// Points closer than this are the same, and a shorter vector has no direction.
constexpr float kTiny = 1e-5f;

// Positive when v points to the left of u, zero when they are parallel.
float Cross(Vec2 u, Vec2 v) {
    return u.x * v.y - u.y * v.x;
}

float SqrDistance(Vec2 a, Vec2 b) {
    return glm::dot(a - b, a - b);
}

// Gives zero where normalising would divide by a length of almost nothing.
Vec2 Unit(Vec2 v) {
    return glm::length(v) > kTiny ? glm::normalize(v) : Vec2(0);
}

Vec2 RightOf(Vec2 v) {
    return {v.y, -v.x};
}

std::string TextOf(Vec2 point) {
    return fmt::format("({}, {})", point.x, point.y);
}

/// An end of one segment, and the closest point to it on another.
struct Approach {
    Vec2 end, closest;

    float SqrGap() const { return SqrDistance(end, closest); }
};

Approach NearerEnd(const LineSegment& of, const LineSegment& to) {
    const Approach first{of.P1, to.ClosestPoint(of.P1)}, second{of.P2, to.ClosestPoint(of.P2)};
    return first.SqrGap() < second.SqrGap() ? first : second;
}

}  // namespace

// Only the direction of dir counts, not its length; without a direction both ends fall on p1.
LineSegment::LineSegment(Vec2 p1, Vec2 dir, float length) : LineSegment(p1, p1 + Unit(dir) * length) {}

float LineSegment::Magnitude() const {
    return glm::distance(P1, P2);
}

float LineSegment::SqrMagnitude() const {
    return SqrDistance(P1, P2);
}

Vec2 LineSegment::Normalized() const {
    return Unit(P1P2());
}

PointPosition LineSegment::Classify(Vec2 p) const {
    using enum PointPosition;
    const Vec2 d = P1P2(), e = p - P1;
    const float side = Cross(d, e);
    // The cross product is the distance from the line times the segment's length, so the tolerance
    // narrows as the segment grows: at length 10 it is 0.0001.
    if (std::abs(side) >= 0.001f) return side > 0 ? LEFT : RIGHT;
    // Has to precede the distance test, which cannot tell the two sides apart: on a segment from 0
    // to 10, the point -12 would otherwise count as BEYOND.
    if (d.x * e.x < 0 || d.y * e.y < 0) return BEHIND;
    if (SqrMagnitude() < SqrDistance(p, P1)) return BEYOND;
    if (glm::distance(P1, p) < kTiny) return ORIGIN;
    return glm::distance(P2, p) < kTiny ? DESTINATION : BETWEEN;
}

// Compares distances to the ends only, so the point must already lie on the line. On a segment
// from 0 to 10, the point 12 has squares 144 and 4 against 100 and is PFIP, while -3 has 9 and 169
// and is NFIP. NONE is left for a segment of no length, or for coordinates that are not numbers.
IntersectionPointType LineSegment::ClassifyIntersection(Vec2 point) const {
    using enum IntersectionPointType;
    const float length = SqrMagnitude(), fromP1 = SqrDistance(P1, point), fromP2 = SqrDistance(P2, point);
    if (fromP1 <= length && fromP2 <= length) return TIP;
    if (fromP2 > length && fromP1 < fromP2) return NFIP;
    return fromP1 > length && fromP2 < fromP1 ? PFIP : NONE;
}

bool LineSegment::IsIntersected(const LineSegment& ls) const {
    const auto straddles = [](const LineSegment& ends, const LineSegment& line) {
        // The two cross products differ in sign when the ends lie on opposite sides of the line,
        // and one is zero when an end lies on it.
        return Cross(ends.P1 - line.P1, line.P1P2()) * Cross(ends.P2 - line.P1, line.P1P2()) <= 0;
    };
    return straddles(ls, *this) && straddles(*this, ls);
}

// Solves both line equations by Cramer's rule. For (0,0)-(2,0) and (1,-1)-(1,1), det is 4 and
// scaled is (4, 0), which gives (1, 0). The zero vector returned for parallel lines is no
// intersection, so check intersected first.
Vec2 LineSegment::GetIntersectionPointWith(const LineSegment& lS, bool& intersected, bool& overlapped) const {
    const float det = A() * lS.B() - lS.A() * B();
    const Vec2 scaled{B() * lS.C() - lS.B() * C(), C() * lS.A() - lS.C() * A()};
    intersected = det != 0;
    if (intersected) return scaled / det;
    overlapped = scaled == Vec2(0);
    return Vec2(0);
}

void LineSegment::GetIntersectionPointWithCircle(Vec2 center, float radius, bool& intersected, Vec2& point1,
                                                 Vec2& point2) const {
    const LineSegment perpendicular = PerpendicularFromPoint(center);
    // Pythagoras on the foot of the perpendicular: radius 5 at distance 3 leaves 25 - 9 = 16, a
    // half chord of 4. A tangent leaves 0, and both points coincide.
    const float sqrHalfChord = radius * radius - perpendicular.SqrMagnitude();
    intersected = sqrHalfChord >= 0;
    if (!intersected) return;
    const Vec2 halfChord = Normalized() * std::sqrt(sqrHalfChord);
    point1 = perpendicular.P2 + halfChord;
    point2 = perpendicular.P2 - halfChord;
}

// The squared distance to the centre, less the squared radius, is a·t² + b·t + c for t from 0 at
// P1 to 1 at P2. Its lowest value lies at P1 if b is positive, between the ends if 2a exceeds -b,
// and otherwise at P2; the segment enters the disc if that value is negative, so mere touching
// does not count.
bool LineSegment::IsIntersectCircleTIP(Vec2 center, float radius) const {
    const float a = SqrMagnitude();
    const float b = 2 * glm::dot(P1 - center, P1P2());
    const float c = SqrDistance(P1, center) - radius * radius;
    if (b > 0) return c < 0;
    return 2 * a > -b ? 4 * a * c - b * b < 0 : a + b + c < 0;
}

// The middle matters for a piece between two circle crossings, whose ends both lie on the circle
// while the rest is inside.
bool LineSegment::IsSegmentPointsOutside(Vec2 center, float radius) const {
    return std::min({SqrDistance(P1, center), SqrDistance(P2, center), SqrDistance((P1 + P2) / 2.f, center)}) >=
           radius * radius;
}

LineSegment LineSegment::PerpendicularFromPoint(Vec2 point) const {
    const Vec2 right = RightOf(P1P2());
    // Heads back towards the line: rightwards from a point on the left, leftwards otherwise.
    return {point, Classify(point) == PointPosition::LEFT ? right : -right, DistanceFromPoint(point)};
}

float LineSegment::DistanceFromPoint(Vec2 point) const {
    return std::sqrt(SqrDistanceFromPoint(point));
}

float LineSegment::SqrDistanceFromPoint(Vec2 point) const {
    // This is the distance times the segment's length, hence the division: for (0,0)-(4,0) and the
    // point (1,3) it is 12, and 144 / 16 = 9.
    const float scaled = A() * point.x + B() * point.y + C();
    return scaled * scaled / SqrMagnitude();
}

LineSegment LineSegment::OffsetSegment(float dist) const {
    const Vec2 shift = RightOf(Normalized()) * dist;
    return {P1 + shift, P2 + shift};
}

// Takes the foot of the perpendicular if it falls on the segment, else the nearer end. With no
// length the foot is not a number, fails the TIP test, and an end is returned.
Vec2 LineSegment::ClosestPoint(Vec2 point) const {
    const Vec2 foot = PerpendicularFromPoint(point).P2;
    if (ClassifyIntersection(foot) == IntersectionPointType::TIP) return foot;
    return SqrDistance(P1, point) < SqrDistance(P2, point) ? P1 : P2;
}

// For segments that cross, this is still an end and its nearest point, not the crossing.
void LineSegment::ClosestPoint(const LineSegment& other, Vec2& otherPoint, Vec2& thisPoint) const {
    const Approach theirs = NearerEnd(other, *this), ours = NearerEnd(*this, other);
    const bool byTheirEnd = theirs.SqrGap() < ours.SqrGap();
    otherPoint = byTheirEnd ? theirs.end : ours.closest;
    thisPoint = byTheirEnd ? theirs.closest : ours.end;
}

void LineSegment::AddSplitPoint(Vec2 p) {
    // P1 and P2 themselves pass as TIP, and splitting there makes a piece of no length.
    if (ClassifyIntersection(p) == IntersectionPointType::TIP) SplitPoints.emplace(SqrDistance(p, P1), p);
}

// Cuts this segment where the endless line of lS crosses it, even beyond the ends of lS, which
// stays unsplit.
void LineSegment::SplitByIntersection(const LineSegment& lS) {
    bool intersected = false, overlapped = false;
    const Vec2 point = GetIntersectionPointWith(lS, intersected, overlapped);
    if (!intersected) return;
    AddSplitPoint(point);
    Log::Info("Segments intersection point: {}", TextOf(point));
}

void LineSegment::SplitByCircleIntersection(Vec2 center, float radius) {
    bool intersected = false;
    // Set to zero because they are logged even when the circle is missed and nothing is written to
    // them.
    Vec2 point1(0), point2(0);
    GetIntersectionPointWithCircle(center, radius, intersected, point1, point2);
    Log::Info("Intersected ------------------------------------------------------------{} : {}", TextOf(point1),
              TextOf(point2));
    if (intersected) {
        AddSplitPoint(point1);
        AddSplitPoint(point2);
    }
    Log::Info("SplitPoints.Count{}", SplitPoints.size());
}

std::vector<LineSegment> LineSegment::GetSplitSegments() const {
    std::vector<LineSegment> pieces;
    pieces.reserve(SplitPoints.size() + 1);
    Vec2 from = P1;
    // The map runs from P1 outwards, so each piece starts where the last ended: splits at 3 and 7
    // on 0 to 10 give 0-3, 3-7 and 7-10.
    for (const auto& [key, point] : SplitPoints) pieces.emplace_back(std::exchange(from, point), point);
    pieces.emplace_back(from, P2);
    return pieces;
}

std::vector<LineSegment> LineSegment::GetOutsideSplitSegments(Vec2 center, float radius) const {
    if (!IsSplitted()) return {};
    std::vector<LineSegment> pieces = GetSplitSegments();
    std::erase_if(pieces, [&](const LineSegment& piece) { return !piece.IsSegmentPointsOutside(center, radius); });
    return pieces;
}

void LineSegment::Display(const Transform& t, Color color) const {
    DebugDraw::DrawLine(t.Apply(P1), t.Apply(P2), color);
}

void LineSegment::DisplaySplitPoints(const Transform& t) const {
    for (const auto& [key, point] : SplitPoints) {
        Log::Info("splitpoint: {}", TextOf(point));
        DebugDraw::DrawCircle(t, point, 4, Color{0.5f, 0.5f, 0.5f});
    }
}

std::string LineSegment::ToString() const {
    return TextOf(P1) + " : " + TextOf(P2);
}

}  // namespace Solitaire::GameUtils
