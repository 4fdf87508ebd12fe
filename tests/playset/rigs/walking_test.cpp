// Procedural walking: a two-bone leg solved for its foot, cycles posed by phase and blend, and the drivers that
// advance them from the body's motion.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "foundation/touch/touch.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "playset/motion/grabbable.h"
#include "playset/motion/moveable.h"
#include "playset/motion/rotatable.h"
#include "playset/motion/rotation_spring.h"
#include "playset/motion/stretch_spring.h"
#include "playset/motion/stretchable.h"
#include "playset/rigs/walking/cycles.h"
#include "playset/rigs/walking/ik_leg.h"
#include "playset/rigs/walking/motion_based_drivers.h"

using namespace KavoPlayset::Core;
using namespace KavoPlayset::Walking;
using Engine::Node;
using Engine::Vector2;

namespace {

// Absorbs the rounding of sines, cosines and repeated phase steps in float.
constexpr float EPSILON = 1e-4f;

/// A hip with a thigh and a shin of length 1, both pointing down at rest.
struct Leg {
    Node& Hip = Node::Create("Hip");
    Node& ThighNode = Node::Create("Thigh", &Hip);
    Node& ShinNode = Node::Create("Shin", &ThighNode);
    Rotatable& Thigh = ThighNode.AddComponent<Rotatable>();
    Rotatable& Shin = ShinNode.AddComponent<Rotatable>();
    IKLeg& Solver = Hip.AddComponent<IKLeg>();

    Leg() {
        Thigh.SetLocalEndPoint({0.0f, -1.0f});
        Shin.SetLocalEndPoint({0.0f, -1.0f});
        // Places the knee at the thigh's tip in the thigh's own frame, so turning the thigh
        // carries the shin with it.
        ShinNode.SetLocalPosition({0.0f, -1.0f, 0.0f});
        Solver.SetBones(&Thigh, &Shin);
    }

    // Read from the bones and not from the solver, so it shows where the pose really ends, even
    // when the target is out of reach.
    Vector2 Foot() const { return Shin.Position() + Shin.RadialVector(); }
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, EPSILON);
    EXPECT_NEAR(actual.y, expected.y, EPSILON);
}

}  // namespace

TEST(IKLeg, ReachesItsTargetOrStretchesTowardsIt) {
    struct Case {
        Vector2 target;
        bool inverted;
        Vector2 thighDirection;
        Vector2 foot;
    };
    // Both bones have length 1, so the leg reaches 2. The target (1, -1) is 1.41 away, which bends
    // the knee at a right angle and leaves two solutions: the knee at (0, -1), or at (1, 0) when
    // inverted.
    const Case cases[] = {
        {{0.0f, -2.0f}, false, {0.0f, -1.0f}, {0.0f, -2.0f}},  // straight down
        {{0.0f, -3.0f}, false, {0.0f, -1.0f}, {0.0f, -2.0f}},  // out of reach: straight towards it
        {{1.0f, -1.0f}, false, {0.0f, -1.0f}, {1.0f, -1.0f}},  // thigh down, shin along +x
        {{1.0f, -1.0f}, true, {1.0f, 0.0f}, {1.0f, -1.0f}},    // knee the other way: thigh along +x, shin down
        {{0.0f, 2.0f}, false, {0.0f, 1.0f}, {0.0f, 2.0f}},     // straight up: each bone turns exactly half round
    };
    for (const Case& c : cases) {
        Leg leg;
        leg.Solver.SetKneeInverted(c.inverted);
        leg.Solver.SetLocalEndPoint(c.target);
        ExpectNear(leg.Thigh.RadialVector(), c.thighDirection);
        ExpectNear(leg.Foot(), c.foot);
        // The solver keeps the point it was asked for, also when the foot stops short: (0, -3) is
        // returned although the foot is at (0, -2).
        EXPECT_EQ(leg.Solver.LocalEndPoint(), c.target);
    }
    Leg moved;
    moved.Hip.SetPosition({2.0f, 1.0f, 0.0f});
    // A world point is kept relative to the hip: (3, 0) - (2, 1) = (1, -1). The length is that of
    // both bones, 1 + 1, not the 1.41 to the target.
    moved.Solver.SetEndPoint({3.0f, 0.0f});
    EXPECT_EQ(moved.Solver.LocalEndPoint(), Vector2(1.0f, -1.0f));
    ExpectNear(moved.Foot(), {3.0f, 0.0f});
    EXPECT_NEAR(moved.Solver.Length(), 2.0f, EPSILON);

    // A shin without length leaves the bones as they are and only keeps the point.
    Leg stub;
    // With a bone of length 0 the knee's angle is undefined, and solving for it could put NaN into
    // the rotations, which every child node would inherit.
    stub.Shin.SetLocalEndPoint({0.0f, 0.0f});
    stub.Solver.SetLocalEndPoint({0.5f, -0.5f});
    EXPECT_EQ(stub.Solver.LocalEndPoint(), Vector2(0.5f, -0.5f));
    ExpectNear(stub.Thigh.RadialVector(), {0.0f, -1.0f});
    EXPECT_FALSE(std::isnan(stub.Thigh.Degrees()));
    EXPECT_FALSE(std::isnan(stub.Shin.Degrees()));
}

TEST(IKLegCycle, TracesItsEllipseAndTheBlendScalesTheStep) {
    Leg leg;
    IKLegCycle& cycle = leg.Hip.AddComponent<IKLegCycle>();
    cycle.SetLeg(&leg.Solver);
    // Phase 0 is the bottom of the ellipse, and a quarter of a cycle later the foot is at its far
    // side along +x.
    ExpectNear(cycle.Evaluate(0.0f), {0.0f, -0.5f});
    ExpectNear(cycle.Evaluate(0.25f), {0.5f, 0.0f});
    cycle.SetPhase(1.25f);  // wrapped
    EXPECT_EQ(cycle.Phase(), 0.25f);
    ExpectNear(leg.Solver.LocalEndPoint(), {0.5f, 0.0f});
    cycle.SetBlendEnabled(true);
    cycle.SetBlend(0.5f);
    // Half a blend lies midway between the point of phase 0 and that of phase 0.25: x = (0 + 0.5)
    // / 2 and y = (-0.5 + 0) / 2. Setting the blend moves the leg at once, without a new phase.
    ExpectNear(leg.Solver.LocalEndPoint(), {0.25f, -0.25f});
    // Blends above 1 are clamped, so a step cannot grow beyond the full ellipse.
    cycle.SetBlend(3.0f);
    EXPECT_EQ(cycle.Blend(), 1.0f);
}

TEST(Cycles, PositionRotationAndStretchCyclesPoseTheirPartsByPhase) {
    Node& root = Node::Create("Creature");
    Moveable& body = Node::Create("Body", &root).AddComponent<Moveable>();
    body.SetPosition({0.7f, 0.0f});
    PositionCycle& bob = root.AddComponent<PositionCycle>();
    bob.SetMoveable(&body);
    // The wave takes an amplitude and a phase-independent offset. At phase 0.25 the sine is 1, so
    // y is 0.2.
    bob.SetWave(0.2f, 0.0f);
    bob.SetPhase(0.25f);
    ExpectNear(body.Position(), {0.7f, 0.2f});  // only along y
    bob.SetBlendEnabled(true);
    bob.SetBlend(0.0f);  // a blend of 0 holds the pose of the phase offset
    ExpectNear(body.Position(), {0.7f, 0.0f});

    Node& tail = Node::Create("Tail", &root);
    // The swing runs about the angle the tail already has: at phase 0.75 the sine is -1, so the
    // rest angle is 30 - 10 = 20.
    tail.SetEulerAngles({0.0f, 0.0f, 30.0f});
    RotationSpring& spring = tail.AddComponent<RotationSpring>();
    RotationCycle& swing = tail.AddComponent<RotationCycle>();
    swing.SetSpring(&spring);
    swing.SetWave(10.0f, 0.0f);
    swing.SetPhase(0.75f);
    EXPECT_NEAR(spring.RestAngle(), 20.0f, EPSILON);

    StretchSpring& stretch = tail.AddComponent<StretchSpring>();
    StretchCycle& pulse = tail.AddComponent<StretchCycle>();
    pulse.SetSpring(&stretch);
    pulse.SetWave(0.4f, 0.1f);
    pulse.SetBlendEnabled(true);
    pulse.SetBlend(0.5f);
    pulse.SetPhase(0.25f);
    // The blend scales the wave but not its offset: 0.1 + 0.5 * 0.4 = 0.3.
    EXPECT_NEAR(stretch.RestOffset(), 0.3f, EPSILON);
}

TEST(CompoundCycle, PassesTheShortWayRoundDeltaOnAtEachChildsSpeed) {
    Node& root = Node::Create("Walk");
    CompoundCycle& compound = root.AddComponent<CompoundCycle>();
    Node& slow = Node::Create("Slow", &root);
    PositionCycle& plain = slow.AddComponent<PositionCycle>();
    Node& fast = Node::Create("Fast", &root);
    fast.AddComponent<CycleSpeedScale>().SetSpeedScale(2.0f);
    PositionCycle& quick = fast.AddComponent<PositionCycle>();
    StretchCycle& quickToo = fast.AddComponent<StretchCycle>();
    // The compound finds cycles added below it after its own creation and does not count itself. A
    // speed scale holds for both cycles on its node.
    EXPECT_EQ(compound.Cycles().size(), 3u);
    EXPECT_EQ(compound.GetSpeedScale(quick), 2.0f);
    EXPECT_EQ(compound.GetSpeedScale(plain), 1.0f);

    // Children receive changes of phase, not the phase itself. The change is multiplied by the
    // speed before wrapping, so the fast cycles end at 0.2 while the compound is at 0.1.
    compound.SetPhase(0.9f);
    compound.SetPhase(0.1f);
    EXPECT_NEAR(plain.Phase(), 0.1f, EPSILON);  // +0.9, then +0.2
    EXPECT_NEAR(quick.Phase(), 0.2f, EPSILON);  // +1.8 wrapped to 0.8, then +0.4
    EXPECT_NEAR(quickToo.Phase(), 0.2f, EPSILON);
    EXPECT_NEAR(compound.Phase(), 0.1f, EPSILON);

    quick.SetBlendEnabled(true);
    compound.SetBlend(0.4f);  // not enabled on the compound: its effective blend, 1, goes to the children
    EXPECT_EQ(quick.Blend(), 1.0f);
    compound.SetBlendEnabled(true);
    compound.SetBlend(0.4f);
    EXPECT_NEAR(quick.Blend(), 0.4f, EPSILON);
}

TEST(MotionBasedDrivers, TheWalkFollowsTheBodyAndTheBlendRisesWhileDragged) {
    Node& root = Node::Create("Creature");
    Moveable& body = root.AddComponent<Moveable>();
    Grabbable& grab = root.AddComponent<Grabbable>();
    PositionCycle& cycle = root.AddComponent<PositionCycle>();
    MotionBasedCycleDriver& walker = root.AddComponent<MotionBasedCycleDriver>();
    walker.SetCycle(&cycle);
    walker.SetMotionSource(&body);
    cycle.SetPhase(0.5f);
    // Moving right runs the cycle backwards: one update at 0.05 takes the phase from 0.5 to 0.45.
    body.SetLocalVelocity({0.05f, 0.0f});
    walker.UpdateDriver();
    EXPECT_NEAR(cycle.Phase(), 0.45f, EPSILON);
    // A cycle that covers no distance gives nothing to divide by, so the phase stays put.
    walker.SetDistancePerCycle(0.0f);
    walker.UpdateDriver();
    EXPECT_NEAR(cycle.Phase(), 0.45f, EPSILON);

    MotionBasedBlendDriver& blender = root.AddComponent<MotionBasedBlendDriver>();
    blender.SetMotionSource(&body);
    blender.SetGrabbable(&grab);
    cycle.SetBlendEnabled(true);
    blender.SetTarget(&cycle);
    Engine::Camera& camera = Node::Create("Camera").AddComponent<Engine::Camera>();
    grab.Grab(&camera, std::make_shared<KavoTouch::Touch>(1, 0.0f));
    // The rise of the blend depends on the grab, so nothing below would mean anything without it.
    ASSERT_TRUE(grab.IsGrabbed());
    body.SetLocalVelocity({-0.03f, 0.0f});  // dragged left at 0.03 a frame
    blender.UpdateDriver();
    EXPECT_NEAR(blender.Blend(), 0.1f, EPSILON);
    // The driver's own blend rises linearly and the cycle gets an eased copy: 0.1 becomes (1 -
    // cos(18 degrees)) / 2, about 0.024. Motion to the left raises it too.
    EXPECT_NEAR(cycle.Blend(), (1.0f - std::cos(3.14159265f * 0.1f)) * 0.5f, EPSILON);  // eased

    Grabbable::TouchPointer held = grab.GetTouch();
    grab.Release(held);
    blender.SetBlend(0.5f);
    // The coasting distances here are ten times the velocity: 0.01 gives 0.1 and 0.05 gives 0.5.
    // With the body released, the short one lets the blend fall from 0.5 to 0.45 and the long one
    // keeps it there.
    body.SetLocalVelocity({0.01f, 0.0f});  // would stop within 0.1: the blend decays
    blender.UpdateDriver();
    EXPECT_NEAR(blender.Blend(), 0.45f, EPSILON);
    body.SetLocalVelocity({0.05f, 0.0f});  // would coast 0.5: the blend holds
    blender.UpdateDriver();
    EXPECT_NEAR(blender.Blend(), 0.45f, EPSILON);
}
