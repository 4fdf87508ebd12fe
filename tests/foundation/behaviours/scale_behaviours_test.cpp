/*
 * Steps the bounce, pulse and jiggle behaviours frame by frame and checks the scale or rotation
 * they write to their node. Trigger starts a movement around the scale or rotation the node had at
 * rest. Bounce ends by itself and switches its component off, pulse freezes where it is when
 * disabled, and jiggle goes back to its start rotation whether it ends or is disabled.
 */
#include <gtest/gtest.h>

#include "foundation/behaviours/bounce_scale_behaviour.h"
#include "foundation/behaviours/jiggle_rotation_behaviour.h"
#include "foundation/behaviours/pulse_scale_behaviour.h"
#include "foundation/math/math_util.h"
#include "foundation/scene_fixture.h"
#include "platform/core/time.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"

using namespace Engine;
using namespace KavoUtils;
using FoundationTesting::Frame;

namespace {

/// A component as the loader makes it: authoring defaults first.
template <class T>
T& AddAuthored(Node& node) {
    T& component = node.AddComponent<T>();
    static_cast<Component&>(component).Reset();
    return component;
}

}  // namespace

TEST(BounceScaleBehaviour, SquashesSpringsBackAndSnapsToRest) {
    Node& node = Node::Create("Button");
    node.SetLocalScale(Vector3(2.0f));
    auto& bounce = AddAuthored<BounceScaleBehaviour>(node);
    bounce.SetEnabled(false);
    bounce.Trigger();
    // Trigger squashes to 0.7 of the rest scale, 2.0 to 1.4, and enables the component. The first
    // frame closes 15 percent of the gap of 0.6, which gives 1.49.
    EXPECT_NEAR(node.LocalScale().x, 1.4f, 1e-6f);
    EXPECT_TRUE(bounce.Enabled());
    Frame();
    EXPECT_NEAR(node.LocalScale().x, 1.49f, 1e-5f);
    // With the frame above this makes 59, and the bounce still runs. Frame 60 ends it and writes
    // the rest scale exactly, hence the comparison without tolerance.
    for (int i = 1; i < 59; ++i)
        Frame();
    EXPECT_TRUE(bounce.Enabled());
    EXPECT_NE(node.LocalScale().x, 2.0f);
    Frame();
    EXPECT_EQ(node.LocalScale(), Vector3(2.0f));
    EXPECT_FALSE(bounce.Enabled());
}

TEST(BounceScaleBehaviour, ATriggerDuringABounceSquashesAgainAndKeepsTheVelocity) {
    Node& node = Node::Create("Button");
    auto& bounce = AddAuthored<BounceScaleBehaviour>(node);
    bounce.SetEnabled(false);
    bounce.Trigger();
    for (int i = 0; i < 5; ++i)
        Frame();
    Vector3 before = node.LocalScale();
    bounce.Trigger();
    // The squash is measured from the rest scale of 1, not from the scale in mid-bounce, so
    // repeated triggers do not shrink the node for good.
    EXPECT_NEAR(node.LocalScale().x, 0.7f, 1e-6f);
    Frame();
    // A fresh spring from rest would reach 0.745; the kept velocity takes it elsewhere.
    EXPECT_NE(node.LocalScale().x, 0.745f);
    EXPECT_NE(before, node.LocalScale());
    for (int i = 1; i < 60; ++i)
        Frame();
    EXPECT_FALSE(bounce.Enabled());
    EXPECT_EQ(node.LocalScale(), Vector3(1.0f));
}

TEST(BounceScaleBehaviour, EnabledFromTheStartItRestsAndSwitchesOff) {
    Node& node = Node::Create("Button");
    node.SetLocalScale(Vector3(3.0f));
    auto& bounce = AddAuthored<BounceScaleBehaviour>(node);
    bounce.SetDurationInFrames(10);
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(node.LocalScale(), Vector3(3.0f));
    EXPECT_FALSE(bounce.Enabled());

    bounce.SetDurationInFrames(0);  // never ends by itself
    bounce.Trigger();
    for (int i = 0; i < 120; ++i)
        Frame();
    EXPECT_TRUE(bounce.Enabled());
}

TEST(PulseScaleBehaviour, PeaksAtAQuarterPeriodAndReturnsAtHalf) {
    Node& node = Node::Create("Pulse");
    auto& pulse = AddAuthored<PulseScaleBehaviour>(node);
    pulse.Trigger();
    // Fifteen frames are a quarter of the default period of 60, where the swing peaks at 1 + 0.1;
    // after 30 it crosses the rest scale.
    for (int i = 0; i < 15; ++i)
        Frame();
    EXPECT_NEAR(node.LocalScale().x, 1.1f, 1e-5f);
    for (int i = 0; i < 15; ++i)
        Frame();
    EXPECT_NEAR(node.LocalScale().x, 1.0f, 1e-5f);
    // One frame past the crossing takes the scale off rest, so that the next check shows it
    // freezing, not returning.
    Frame();
    pulse.SetEnabled(false);
    Vector3 frozen = node.LocalScale();
    Frame();
    EXPECT_EQ(node.LocalScale(), frozen);
}

TEST(PulseScaleBehaviour, NoPeriodHoldsTheRestScale) {
    Node& node = FoundationTesting::LoadScene(R"({"nodes": [{"name": "Pulse", "scale": [2, 2, 2], "components": [
        {"type": "KavoUtils.PulseScaleBehaviour", "fields": {"PeriodInFrames": 0}}]}]})",
                                              "Pulse");
    auto& pulse = *node.GetComponent<PulseScaleBehaviour>();
    pulse.Trigger();
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(node.LocalScale(), Vector3(2.0f));
}

TEST(JiggleRotationBehaviour, SwingsAtFullAmplitudeAndEndsWhereItBegan) {
    Node& node = Node::Create("Toy");
    node.SetLocalEulerAngles({0, 0, 10});
    auto& jiggle = AddAuthored<JiggleRotationBehaviour>(node);
    jiggle.Trigger();
    EXPECT_TRUE(jiggle.IsJiggling());
    float largest = 0;
    for (int i = 0; i < 40 && jiggle.IsJiggling(); ++i) {
        Frame();
        jiggle.Trigger();  // ignored while it runs
        // Wrapping the difference turns a swing to the other side into a small negative angle, so
        // that 355 counts as -5.
        largest = std::max(largest, std::fabs(MathUtil::WrappedAngle(jiggle.Rotation() - 10.0f)));
    }
    EXPECT_NEAR(largest, 5.0f, 0.1f);
    // A trigger just after a jiggle has ended can start another; ten frames without triggers let
    // the last one run out.
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_FALSE(jiggle.IsJiggling());
    EXPECT_NEAR(jiggle.Rotation(), 10.0f, 1e-4f);
}

TEST(JiggleRotationBehaviour, DisablingStopsAtTheStartRotation) {
    Node& node = Node::Create("Toy");
    auto& jiggle = AddAuthored<JiggleRotationBehaviour>(node);
    jiggle.Trigger();
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_NE(MathUtil::WrappedAngle(jiggle.Rotation()), 0.0f);
    jiggle.SetEnabled(false);
    EXPECT_FALSE(jiggle.IsJiggling());
    EXPECT_NEAR(MathUtil::WrappedAngle(jiggle.Rotation()), 0.0f, 1e-4f);
    jiggle.SetEnabled(true);
    jiggle.Trigger();
    EXPECT_TRUE(jiggle.IsJiggling());
}
