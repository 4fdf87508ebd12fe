// The baby playset's ribbon renderer: tangents by a short step back along the curve, and refreshes from a
// routine that ends for good once its mode changes.
#include <gtest/gtest.h>

#include "foundation/math/math_util.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "pudlet/puppet/bezier_renderer.h"

using namespace Engine;

namespace {

constexpr float EPSILON = 1e-4f;

void Frame() {
    World::Get().Frame(1.0f / 60.0f);
}

Pudlet::Utils::BezierRenderer& MakeCurve(Vector3 p1, Vector3 p2, Pudlet::Utils::BezierRenderer::UpdateMode mode) {
    Node& node = Node::Create("Curve");
    node.SetActive(false);
    auto& curve = node.AddComponent<Pudlet::Utils::BezierRenderer>();
    curve.SetUpdateMode(mode);
    curve.SetSampleCount(5);
    curve.MenuAddControlPoints();
    curve.StartPoint()->SetLocalPosition({0, 0, 0});
    curve.StartControl()->SetLocalPosition(p1);
    curve.EndControl()->SetLocalPosition(p2);
    curve.EndPoint()->SetLocalPosition({3, 0, 0});
    node.SetActive(true);
    return curve;
}

}  // namespace

TEST(BabyBezierRenderer, TangentsAreExactOnAStraightCurveAndLagBehindOnABentOne) {
    using Mode = Pudlet::Utils::BezierRenderer::UpdateMode;
    auto& straight = MakeCurve({1, 0, 0}, {2, 0, 0}, Mode::Manual);
    straight.UpdateCurveData();
    for (const Vector3& tangent : straight.CurveTangents()) {
        EXPECT_NEAR(tangent.x, 1.0f, EPSILON);
        EXPECT_NEAR(tangent.y, 0.0f, EPSILON);
    }

    auto& bent = MakeCurve({0, 3, 0}, {3, 3, 0}, Mode::Manual);
    bent.UpdateCurveData();
    const auto& points = bent.CurvePoints();
    const auto& tangents = bent.CurveTangents();
    // The first looks a step ahead, the others a step back.
    EXPECT_NEAR(glm::dot(tangents[0], glm::normalize(bent.PointAt(0.01f) - points[0])), 1.0f, EPSILON);
    EXPECT_NEAR(glm::dot(tangents[2], glm::normalize(points[2] - bent.PointAt(0.49f))), 1.0f, EPSILON);
    // Past the top of the arch the curve turns down; a step back still points a little up.
    Vector3 analytic =
        glm::normalize(KavoUtils::MathUtil::BezierTangent({0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 0}, 0.75f));
    EXPECT_GT(tangents[3].y, analytic.y);
}

TEST(BabyBezierRenderer, RefreshesEveryFrameUntilItsModeChangesAndNeverDisablesItself) {
    using Mode = Pudlet::Utils::BezierRenderer::UpdateMode;
    auto& curve = MakeCurve({1, 0, 0}, {2, 0, 0}, Mode::Continuous);
    Frame();
    ASSERT_TRUE(curve.Mesh());
    EXPECT_EQ(curve.Mesh()->Vertices().size(), 10u);
    curve.EndPoint()->SetLocalPosition({6, 0, 0});
    Frame();
    EXPECT_NEAR(curve.Mesh()->Vertices().back().x, 6.0f, EPSILON);

    curve.SetUpdateMode(Mode::Manual);
    Frame();
    curve.SetUpdateMode(Mode::Continuous);
    curve.EndPoint()->SetLocalPosition({9, 0, 0});
    Frame();
    Frame();
    EXPECT_NEAR(curve.Mesh()->Vertices().back().x, 6.0f, EPSILON);  // switching back does not restart it
    EXPECT_TRUE(curve.Enabled());

    auto& once = MakeCurve({1, 0, 0}, {2, 0, 0}, Mode::Once);
    auto& manual = MakeCurve({1, 0, 0}, {2, 0, 0}, Mode::Manual);
    Frame();
    EXPECT_TRUE(once.Mesh());
    EXPECT_TRUE(once.Enabled());
    EXPECT_FALSE(manual.Mesh());
    EXPECT_TRUE(manual.Enabled());
}
