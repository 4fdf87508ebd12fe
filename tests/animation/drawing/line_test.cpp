/*
 * Tests how a drawn line grows from raw points to smoothed points to triangles, and how finger
 * speed sets its width factor. The line tests feed points through AddPoint and then either smooth
 * the line or render it into a geometry buffer whose counts and vertices are checked. The
 * remaining tests drive the disc, the segment and the velocity directly.
 */
#include "animation/drawing/line.h"

#include <gtest/gtest.h>

#include <vector>

#include "animation/drawing/line_cap.h"
#include "animation/drawing/line_geometry.h"
#include "animation/drawing/line_segment.h"
#include "animation/drawing/line_velocity.h"
#include "platform/core/time.h"

using namespace KavoDrawing;
using Engine::Vector2;

namespace {

LinePoint At(float x, float y, float weight = 0.1f) {
    return {{0, 0, 0, 1}, {x, y}, weight};
}

// Goes through AddPoint, so points that lie too close together would be dropped here as well.
Line WithPoints(const std::vector<Vector2>& points) {
    Line line;
    for (Vector2 p : points)
        line.AddPoint(At(p.x, p.y));
    return line;
}

}  // namespace

TEST(Line, EachTripleSmoothsIntoOneToEightStepsOfItsCurve) {
    struct Case {
        std::vector<Vector2> Raw;
        int Smooth;
    };
    // A curve runs between the midpoints of a triple's two sides, and n steps give n + 1 points.
    // Sides of 1 give one step and 2 points, sides of 3.7 three steps and 4 points, sides of 10
    // stop at eight steps and 9 points. Two raw points make no triple, and four make two.
    const Case cases[] = {{{{0, 0}, {1, 0}}, 0},
                          {{{0, 0}, {1, 0}, {2, 0}}, 2},
                          {{{0, 0}, {10, 0}, {20, 0}}, 9},
                          {{{0, 0}, {3.7f, 0}, {7.4f, 0}}, 4},
                          {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 4}};
    for (const Case& test : cases) {
        Line line = WithPoints(test.Raw);
        line.Smooth();
        EXPECT_EQ(line.SmoothPointCount(), test.Smooth) << test.Raw.size();
    }
    Line line = WithPoints({{0, 0}, {3.7f, 0}, {7.4f, 0}});
    line.Smooth();
    // The curve starts at 1.85, halfway to the second point, and ends at 5.55, halfway between the
    // second and third.
    for (int j = 0; j < 4; ++j)
        EXPECT_NEAR(line.SmoothPoint(j).Position.x, 1.85f + 3.7f * static_cast<float>(j) / 3, 1e-5f) << j;
}

TEST(Line, PointsTooCloseAddNothingAndManyBeforeARenderAllFit) {
    Line line;
    line.AddPoint(At(0, 0));
    line.AddPoint(At(0.005f, 0));
    EXPECT_EQ(line.PointCount(), 1);
    // A controller that renders seldom: far more points than the first buffers hold.
    for (int i = 1; i <= 300; ++i)
        line.AddPoint(At(static_cast<float>(i) * 3, static_cast<float>(i % 2)));
    EXPECT_EQ(line.PointCount(), 301);
    line.Smooth();
    // The 301 points form 299 triples, so passing 1024 takes more than 3.4 smoothed points per
    // triple on average.
    EXPECT_GT(line.SmoothPointCount(), 1024);
}

TEST(Line, ARenderKeepsTheLastTwoPointsAndEndsAtTheLastCurvePoint) {
    Line line = WithPoints({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    LineGeometry geometry;
    line.OnRender(geometry);
    // The two points kept form the next triple with whatever point comes next. That curve starts
    // at their midpoint, 3.5, just where this render ended, so the stroke goes on without a gap.
    EXPECT_EQ(line.PointCount(), 2);
    EXPECT_EQ(line.Point(0).Position, Vector2(3, 0));
    EXPECT_EQ(line.Point(1).Position, Vector2(4, 0));
    EXPECT_EQ(line.LastRenderedPoint(), Vector2(3.5f, 0));
    EXPECT_FALSE(line.IsDirty());
    geometry.Reset();
    line.OnRender(geometry);  // nothing new
    EXPECT_EQ(geometry.VertexCount, 0);
}

// Where one curve ends and the next begins two points coincide; a segment between them has no normal and would
// pinch the stroke to a point. Every quad drawn keeps its width.
TEST(Line, NoSegmentCollapsesWhereCurvesMeet) {
    Line line = WithPoints({{0, 0}, {2, 0}, {4, 1}, {6, 0}, {8, 1}});
    LineGeometry geometry;
    line.OnRender(geometry);
    ASSERT_GT(geometry.VertexCount, 0);
    int segments = 0;
    for (int first = 0; first + LineSegment::VERTEX_COUNT <= geometry.VertexCount;
         first += LineSegment::VERTEX_COUNT, ++segments) {
        float width = glm::distance(geometry.Vertices[static_cast<size_t>(first)],
                                    geometry.Vertices[static_cast<size_t>(first + 1)]);
        // The first two vertices of a segment lie on opposite sides of the line, each a weight of
        // 0.1 away, hence 0.2.
        EXPECT_NEAR(width, 0.2f, 1e-4f) << "segment " << segments;
    }
    // 3 curves of 2 to 3 steps: 8 points less the 2 shared ends, minus one, segments.
    line.Smooth();
    // A segment adds 8 vertices and a disc 150, so a single disc among them would leave a
    // remainder of 6.
    EXPECT_EQ(geometry.VertexCount % LineSegment::VERTEX_COUNT, 0);
}

TEST(LinePieces, ADiscAndASegmentAddTheirFixedGeometry) {
    LineGeometry geometry;
    LineCap cap;
    cap.Reset(0.01f);
    cap.Update(At(1, 2));
    cap.Apply(geometry);
    EXPECT_EQ(geometry.VertexCount, 150);
    EXPECT_EQ(geometry.ColorCount, 150);
    // TriangleCount counts indices, three to a triangle, so the disc has 90 triangles.
    EXPECT_EQ(geometry.TriangleCount, 270);
    // The solid rim lies at the weight, the faded rim beyond the band.
    EXPECT_NEAR(glm::distance(Vector2(geometry.Vertices[1]), Vector2(1, 2)), 0.1f, 1e-5f);
    EXPECT_NEAR(glm::distance(Vector2(geometry.Vertices[3]), Vector2(1, 2)), 0.11f, 1e-5f);
    EXPECT_EQ(geometry.Colors[3].a, 0);

    // Appends to the buffer that already holds the disc, so the totals grow by 8 vertices and 18
    // indices.
    LineSegment segment;
    segment.Reset(0.01f);
    segment.Update(At(0, 0), At(1, 0));
    EXPECT_EQ(segment.NormalA, Vector2(0, 1));
    segment.Apply(geometry);
    EXPECT_EQ(geometry.VertexCount, 158);
    EXPECT_EQ(geometry.TriangleCount, 288);
    // The next segment starts along this one's normal.
    segment.Update(At(1, 0), At(1, 1));
    // Sharing the normal at the joint makes the edges of both segments meet there. Only the far
    // end takes the new direction's normal, which is the direction turned a quarter to the left.
    EXPECT_EQ(segment.NormalA, Vector2(0, 1));
    EXPECT_EQ(segment.NormalB, Vector2(-1, 0));
    // Points this close have no usable direction, and the zero normal stands for that.
    EXPECT_EQ(LineSegment::Normal({0, 0}, {0.000001f, 0}), Vector2(0, 0));

    Engine::Mesh mesh;
    geometry.CopyToMesh(mesh);
    EXPECT_EQ(mesh.Vertices().size(), 158u);
    EXPECT_EQ(mesh.Indices().size(), 288u);
    // After a reset only the counts say what is valid; the vectors keep their size and their old
    // contents.
    geometry.Reset();
    EXPECT_EQ(geometry.VertexCount, 0);
    EXPECT_EQ(geometry.Vertices.size(), 158u);  // kept as capacity
}

TEST(Line, ASharpTurnGetsADiscAndAGentleCurveNone) {
    auto discs = [](const std::vector<Vector2>& raw) {
        Line line = WithPoints(raw);
        LineGeometry geometry;
        line.OnRender(geometry);  // no cap due: only turns add discs
        // The integer division drops the segments' share: two triples of at most eight steps make
        // at most 16 segments, or 128 vertices, less than one disc.
        return geometry.VertexCount / LineCap::VERTEX_COUNT;
    };
    EXPECT_EQ(discs({{0, 0}, {1, 0}, {2, 0.2f}, {3, 0.5f}}), 0);
    // The last point doubles back almost to the start, which is the sharp turn.
    EXPECT_EQ(discs({{0, 0}, {4, 0}, {8, 0}, {0, 0.1f}}), 1);
}

TEST(LineVelocity, SmoothsTheSpeedAndSetsTheWidthFactor) {
    // The speed is measured against the engine's global frame time, so the test sets a frame of
    // 0.1 s by hand: 10 units then make a speed of 100.
    Engine::Time::BeginFrame(0.1f);
    LineVelocity velocity;
    velocity.Reset({0, 0}, 10, 150, 0.2f);
    EXPECT_EQ(velocity.Factor(), 0);
    velocity.Update({10, 0});
    EXPECT_FLOAT_EQ(velocity.Current, 100);
    EXPECT_FLOAT_EQ(velocity.Average, 0);
    velocity.Update({30, 0});
    // The average moves a fifth of the way towards the speed of the update before, 0.2 * 100 = 20,
    // so it trails the current speed by one update.
    EXPECT_FLOAT_EQ(velocity.Average, 20);
    EXPECT_FLOAT_EQ(velocity.Current, 200);
    // The factor places the average within the range of 10 to 150, (20 - 10) / 140. The average of
    // 0 after the reset lies below that range and gives 0.
    EXPECT_NEAR(velocity.Factor(), 10.0f / 140, 1e-6f);
    // A frame of no length keeps the last speed rather than dividing by it.
    Engine::Time::BeginFrame(0);
    velocity.Update({40, 0});
    EXPECT_FLOAT_EQ(velocity.Current, 200);
    // An empty range would make the factor divide by zero, so it has to yield 0 instead.
    velocity.Max = velocity.Min;
    EXPECT_EQ(velocity.Factor(), 0);
}
