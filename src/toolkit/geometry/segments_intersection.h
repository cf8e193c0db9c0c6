#pragma once

#include "toolkit/geometry/line_segment.h"

namespace Solitaire::GameUtils {

/// Where the lines of two segments cross, and how that point lies to each segment.
class SegmentsIntersection {
public:
    SegmentsIntersection(LineSegment lS1, LineSegment lS2);

    bool HasIntersection() const { return _hasIntersection; }
    /// Both lie on one line.
    bool IsOverlappedSegments() const { return _isOverlappedSegments; }

    bool IsTip2LS1() const { return pp2LS1 == IntersectionPointType::TIP; }
    bool IsFip2LS1() const { return _hasIntersection && !IsTip2LS1(); }
    bool IsPFip2LS1() const { return pp2LS1 == IntersectionPointType::PFIP; }
    bool IsNFip2LS1() const { return pp2LS1 == IntersectionPointType::NFIP; }
    bool IsTip2LS2() const { return pp2LS2 == IntersectionPointType::TIP; }
    bool IsFip2LS2() const { return _hasIntersection && !IsTip2LS2(); }
    bool IsPFip2LS2() const { return pp2LS2 == IntersectionPointType::PFIP; }
    bool IsNFip2LS2() const { return pp2LS2 == IntersectionPointType::NFIP; }

    /// Two debug rings, the inner one coloured by `pp2LS1` and the outer one by `pp2LS2`.
    void DrawIntersectionPoint(const Transform& t) const;

    LineSegment LineSegment1, LineSegment2;
    /// For segments on one line, the end of the first.
    Vec2 Position{0};
    IntersectionPointType pp2LS1 = IntersectionPointType::NONE, pp2LS2 = IntersectionPointType::NONE;

private:
    bool _hasIntersection = false;
    bool _isOverlappedSegments = false;
};

}  // namespace Solitaire::GameUtils
