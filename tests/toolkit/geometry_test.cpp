/*
 * Checks how points, lines and circles relate to line segments, with coordinates simple enough to
 * work out by hand. Those tests need no engine; only the one for debug lines starts one, as the
 * lines last for a frame.
 */
#include <gtest/gtest.h>

#include "support/engine/test_engine.h"
#include "toolkit/geometry/debug_draw.h"
#include "toolkit/geometry/segments_intersection.h"

namespace Solitaire::GameUtils {
namespace {

TEST(GeometryTest, PointsAreClassifiedAgainstASegment) {
    using enum PointPosition;
    const std::pair<Vec2, PointPosition> kCases[] = {
        {{0.5f, 0.0005f}, BETWEEN}, {{0.5f, 0.01f}, LEFT}, {{0.5f, -1}, RIGHT}, {{0, 0}, ORIGIN},
        {{1, 0}, DESTINATION},      {{2, 0}, BEYOND},      {{-1, 0}, BEHIND},
    };
    for (const auto& [point, position] : kCases) EXPECT_EQ(LineSegment({0, 0}, {1, 0}).Classify(point), position);
}

TEST(GeometryTest, LinesCrossRunParallelOrOverlap) {
    const SegmentsIntersection crossing({{0, 0}, {2, 2}}, {{0, 2}, {2, 0}});
    EXPECT_EQ(crossing.Position, Vec2(1, 1));
    EXPECT_TRUE(crossing.IsTip2LS1() && crossing.IsTip2LS2());
    EXPECT_TRUE(crossing.LineSegment1.IsIntersected(crossing.LineSegment2));

    // The lines meet at (5, 0), which is past the end of the first segment and before the start of
    // the second, so the segments themselves don't cross.
    const SegmentsIntersection apart({{0, 0}, {1, 0}}, {{5, 1}, {5, 2}});
    EXPECT_TRUE(apart.IsPFip2LS1() && apart.IsNFip2LS2());
    EXPECT_FALSE(apart.LineSegment1.IsIntersected(apart.LineSegment2));

    const SegmentsIntersection parallel({{1, 0}, {1, 1}}, {{2, 0}, {2, 1}});
    EXPECT_FALSE(parallel.HasIntersection() || parallel.IsOverlappedSegments());
    // Both lie on the line x = 1 with a gap from y = 1 to 2, so "overlapped" asks for a shared
    // line, not shared points.
    EXPECT_TRUE(SegmentsIntersection({{1, 0}, {1, 1}}, {{1, 2}, {1, 3}}).IsOverlappedSegments());
}

TEST(GeometryTest, ACircleSplitsASegment) {
    const Testing::LogCapture log;
    LineSegment segment({0, 0}, {10, 0});
    EXPECT_TRUE(segment.IsIntersectCircleTIP({5, 1}, 2));
    EXPECT_FALSE(segment.IsIntersectCircleTIP({13, 0}, 2));
    // The circle around 5 cuts at 3 and 7. Repeating it adds no points, and the one around 13
    // reaches down only to 11, past the end at 10, so the count stays at 2.
    for (const float x : {5.f, 5.f, 13.f}) segment.SplitByCircleIntersection({x, 0}, 2);

    const auto outside = segment.GetOutsideSplitSegments({5, 0}, 2);
    EXPECT_EQ(segment.SplitPointsCount(), 2u);
    ASSERT_EQ(outside.size(), 2u);
    EXPECT_EQ(outside[0].ToString(), "(0, 0) : (3, 0)");
    EXPECT_EQ(outside[1].ToString(), "(7, 0) : (10, 0)");
}

TEST(GeometryTest, ClosestPointsStayOnTheSegments) {
    const LineSegment segment({0, 0}, {10, 0});
    EXPECT_EQ(segment.ClosestPoint({4, -3}), Vec2(4, 0));
    // (12, 3) falls on the line at x = 12 and is brought back to the end at 10.
    EXPECT_EQ(segment.ClosestPoint({12, 3}), Vec2(10, 0));
    EXPECT_EQ(segment.OffsetSegment(2).P1, Vec2(0, -2));
    Vec2 theirs, ours;
    // The first result lies on the segment passed in, the second on the one that is asked.
    segment.ClosestPoint({{12, -5}, {12, 5}}, theirs, ours);
    EXPECT_EQ(theirs, Vec2(12, 0));
    EXPECT_EQ(ours, Vec2(10, 0));
}

TEST(GeometryTest, DebugLinesLastAFrame) {
    Testing::TestEngine game;
    const auto& lines = game.Spawn<DebugLines>();
    DebugDraw::DrawHelix({0, 0}, 720, 10, 10, {});
    DebugDraw::DrawCircle({0, 0}, 5, {});
    // The helix gives 9 lines and the circle 20. They must be counted before the next frame, which
    // clears them.
    EXPECT_EQ(lines.Lines().size(), 9u + 20u);
    game.Frame();
    EXPECT_TRUE(lines.Lines().empty());
}

}  // namespace
}  // namespace Solitaire::GameUtils
