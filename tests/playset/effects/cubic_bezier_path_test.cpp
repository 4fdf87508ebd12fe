// Smooth paths of cubic Bézier segments through knots, and the nearest point on a segment or a path.
#include <gtest/gtest.h>

#include <vector>

#include "playset/rigs/bezier/cubic_bezier_path.h"

using Engine::Vector3;
using KavoPlayset::Utils::CubicBezierCurveUtil;
using KavoPlayset::Utils::CubicBezierPath;

namespace {

// An absolute tolerance, because many expected coordinates are 0, where a comparison relative to
// the value would leave almost no room.
constexpr float EPSILON = 1e-5f;

// A failure is reported at these lines and not at the caller's, so the text in what tells which
// check failed.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, EPSILON) << what;
    EXPECT_NEAR(actual.y, expected.y, EPSILON) << what;
    EXPECT_NEAR(actual.z, expected.z, EPSILON) << what;
}

// Closed joins the last corner to the first without the list repeating it, so side n, counted from
// 0, runs from parameter n to n + 1.
CubicBezierPath UnitSquare() {
    return CubicBezierPath({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, CubicBezierPath::Type::Closed);
}

}  // namespace

TEST(CubicBezierPath, AnOpenPathPassesThroughItsKnotsWithControlsAQuarterAlongItsEnds) {
    CubicBezierPath path({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, CubicBezierPath::Type::Open);
    EXPECT_TRUE(path.IsValid());
    EXPECT_FALSE(path.IsClosed());
    EXPECT_EQ(path.GetNumCurveSegments(), 2);
    EXPECT_EQ(path.GetNumControlVerts(), 7);
    // Two segments of four points share the middle knot, which leaves 3 x 2 + 1 = 7. The points
    // between knots lie 0.25 from the nearest one, a quarter of a segment one unit long.
    std::vector<Vector3> expected = {{0, 0, 0},     {0.25f, 0, 0}, {0.75f, 0, 0}, {1, 0, 0},
                                     {1.25f, 0, 0}, {1.75f, 0, 0}, {2, 0, 0}};
    std::vector<Vector3> controls = path.GetControlVerts();
    ASSERT_EQ(controls.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        ExpectNear(controls[i], expected[i], "control point");
    ExpectNear(path.GetPoint(1.0f), {1, 0, 0}, "at the middle knot");
    ExpectNear(path.GetPoint(5.0f), {2, 0, 0}, "clamped past the end");
    ExpectNear(path.GetPoint(-1.0f), {0, 0, 0}, "clamped before the start");
    ExpectNear(path.GetPointNorm(0.5f), {1, 0, 0}, "halfway over the whole path");
    EXPECT_FLOAT_EQ(path.ComputeApproxLength(), 2.0f);
    // Parameter range over length: 2 segments over 2 units.
    EXPECT_FLOAT_EQ(path.ComputeApproxParamPerUnitLength(), 1.0f);
}

TEST(CubicBezierPath, AClosedPathWrapsItsParameterRoundTheLoop) {
    CubicBezierPath path = UnitSquare();
    EXPECT_TRUE(path.IsClosed());
    EXPECT_EQ(path.GetNumCurveSegments(), 4);
    // 3 x 4 + 1, as the first knot is stored again as the last point.
    EXPECT_EQ(path.GetNumControlVerts(), 13);
    EXPECT_FLOAT_EQ(path.GetMaxParam(), 4.0f);
    ExpectNear(path.GetPoint(0.0f), {0, 0, 0}, "start");
    ExpectNear(path.GetPoint(4.0f), {0, 0, 0}, "full turn");
    ExpectNear(path.GetPoint(-1.0f), path.GetPoint(3.0f), "one segment back");
    ExpectNear(path.GetPoint(2.0f), {1, 1, 0}, "third corner");
    // This equals the four straight sides added up; the rounded curve through the corners is
    // longer.
    EXPECT_FLOAT_EQ(path.ComputeApproxLength(), 4.0f);
    // Smooth through every corner: the controls either side of a knot mirror each other through it.
    std::vector<Vector3> c = path.GetControlVerts();
    for (size_t knot : {3u, 6u, 9u})
        ExpectNear(c[knot] - c[knot - 1], c[knot + 1] - c[knot], "smooth knot");
    // The tangent at (1, 0) runs parallel to the line between its neighbours (0, 0) and (1, 1) and
    // is a quarter unit long, so each axis gets 0.25 / sqrt(2) = 0.1767767.
    ExpectNear(c[3] - c[2], {0.1767767f, 0.1767767f, 0}, "a corner's tangent");
    // Index 12 repeats index 0, so the control before the closing knot is 11.
    ExpectNear(c[1] - c[0], c[0] - c[11], "the closing knot");
}

TEST(CubicBezierPath, ControlPointsGivenAsTheyAreAndClearing) {
    CubicBezierPath path;
    EXPECT_FALSE(path.IsValid());
    EXPECT_FLOAT_EQ(path.ComputeApproxLength(), 0.0f);
    path.SetControlVerts({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {2, 0, 0}}, CubicBezierPath::Type::Open);
    EXPECT_EQ(path.GetNumCurveSegments(), 1);  // the fifth point starts no whole segment
    EXPECT_EQ(path.GetNumControlVerts(), 5);
    // At the middle the weights are 1, 3, 3 and 1 over 8, which gives x = 4 / 8 and y = 6 / 8.
    ExpectNear(path.GetPoint(0.5f), {0.5f, 0.75f, 0}, "the segment's middle");
    ExpectNear(path.GetTangent(0.0f), {0, 3, 0}, "the derivative at the start");
    path.Clear();
    EXPECT_FALSE(path.IsValid());
    EXPECT_EQ(path.GetPathType(), CubicBezierPath::Type::Open);
}

TEST(CubicBezierPath, TheClosestParameterOnASegmentAndOnAPath) {
    // Evenly spaced controls on a line make x = 3t, so 1.5 gives 0.5 and 2.4 gives 0.8, while -5
    // lies before the start and is held to 0.
    Vector3 p0{0, 0, 0}, p1{1, 0, 0}, p2{2, 0, 0}, p3{3, 0, 0};
    EXPECT_NEAR(CubicBezierCurveUtil::GetClosestParam({1.5f, 1, 0}, p0, p1, p2, p3, 1e-4f), 0.5f, 1e-3f);
    EXPECT_NEAR(CubicBezierCurveUtil::GetClosestParam({-5, 0, 0}, p0, p1, p2, p3, 1e-4f), 0.0f, 1e-3f);
    // A threshold of zero or below would halve forever; it still ends, at the nearest point.
    for (float threshold : {0.0f, -1.0f, 1e-9f})
        EXPECT_NEAR(CubicBezierCurveUtil::GetClosestParam({2.4f, -1, 0}, p0, p1, p2, p3, threshold), 0.8f, 1e-3f)
            << threshold;

    CubicBezierPath square = UnitSquare();
    // (1.2, 0.5) lies beside the second side, parameters 1 to 2, and (0.5, 1.2) beside the third,
    // 2 to 3. By symmetry the nearest point is the middle of the side, and both results are
    // counted in segments.
    EXPECT_NEAR(square.ComputeClosestParam({1.2f, 0.5f, 0}, 1e-4f), 1.5f, 0.05f);
    EXPECT_NEAR(square.ComputeClosestNormParam({0.5f, 1.2f, 0}, 1e-4f), 2.5f, 0.05f);
}
