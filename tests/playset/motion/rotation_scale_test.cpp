// Turning, growing and stretching bodies and the springs that pull them back, one step per frame.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/scene_fixture.h"
#include "platform/scene/node.h"
#include "playset/motion/angles.h"
#include "playset/motion/pendulum.h"
#include "playset/motion/rotatable.h"
#include "playset/motion/rotation_spring.h"
#include "playset/motion/rotation_spring_target.h"
#include "playset/motion/scale_spring.h"
#include "playset/motion/scaleable.h"
#include "playset/motion/stretch_spring.h"
#include "playset/motion/stretchable.h"

using namespace Engine;
using namespace KavoPlayset::Core;

namespace {

constexpr float PI = 3.14159265f;

// Each call creates a node of its own, so two bodies never share state. A spring or pendulum meant
// for a body has to be added through that body's GetNode().
template <class T>
T& Make(const std::string& name = "Body") {
    return Node::Create(name).AddComponent<T>();
}

}  // namespace

TEST(Rotatable, AnglesAndAngularVelocitiesAreWrapped) {
    struct Case {
        float set, expected;
    };
    // The kept range is half open, above -PI and up to PI: 4 wraps to about -2.283 and -7 to about
    // -0.717, PI stays, and -PI becomes PI.
    for (Case c : {Case{4.0f, 4.0f - 2.0f * PI}, Case{PI, PI}, Case{-PI, PI}, Case{-7.0f, -7.0f + 2.0f * PI}}) {
        Rotatable& body = Make<Rotatable>();
        body.SetAngularVelocity(c.set);
        EXPECT_NEAR(body.AngularVelocity(), c.expected, 1e-6f) << c.set;
        EXPECT_GT(body.AngularVelocity(), -PI);
        // The tolerance sits on the upper end alone, because PI is a legal result that may round
        // slightly above the constant, while -PI is not one.
        EXPECT_LE(body.AngularVelocity(), PI + 1e-6f);
    }
    Rotatable& body = Make<Rotatable>();
    int turns = 0;
    body.OnDidRotate.Subscribe([&turns](Rotatable&) { ++turns; });
    // Writing the angle straight to the transform raises no OnDidRotate: the count is still 1
    // after this write and the SetDegrees call that follows.
    body.Transform().SetLocalEulerAngles({0.0f, 0.0f, 270.0f});
    EXPECT_NEAR(body.Degrees(), -90.0f, 1e-4f);
    body.SetDegrees(190.0f);
    EXPECT_NEAR(body.Degrees(), -170.0f, 1e-4f);
    EXPECT_NEAR(body.Radians(), -170.0f * DEGREES_TO_RADIANS, 1e-5f);
    EXPECT_EQ(turns, 1);

    // The world angle adds the parent's turn; setting it leaves the local angle to match.
    Node& parent = Node::Create("Parent");
    parent.SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    body.Transform().SetParent(&parent, false);
    body.SetDegrees(20.0f);
    EXPECT_NEAR(body.GlobalDegrees(), 50.0f, 1e-4f);
    // The local angle becomes -10 - 30 = -40. This call and SetDegrees(20) raise one event each on
    // top of the first, hence three turns.
    body.SetGlobalDegrees(-10.0f);
    EXPECT_NEAR(body.Degrees(), -40.0f, 1e-4f);
    EXPECT_EQ(turns, 3);
}

TEST(Rotatable, ForcesTurnItOnlyAlongTheTangentOfTheArm) {
    Rotatable& body = Make<Rotatable>();
    body.SetLocalEndPoint({2.0f, 0.0f});  // world length 2, pointing along +x
    body.ApplyForce({3.0f, 0.0f});        // along the arm
    EXPECT_EQ(body.AngularVelocity(), 0.0f);
    // The tangential part is divided by the arm's length, 0.1 / 2 = 0.05 radians per frame; the
    // linear velocity multiplies it back, 0.05 x 2 = 0.1.
    body.ApplyForce({0.0f, 0.1f});  // along the counter-clockwise tangent
    EXPECT_NEAR(body.AngularVelocity(), 0.05f, 1e-7f);
    EXPECT_NEAR(body.LinearVelocity().y, 0.1f, 1e-7f);

    body.SetMass(0.05f);
    EXPECT_FLOAT_EQ(body.Mass(), Rotatable::MIN_MASS);
    body.SetAngularVelocity(0.0f);
    // Torque is divided by the mass but not by the arm's length of 2: 0.01 / 0.1 = 0.1. The
    // velocity was zeroed first so that nothing else adds to it.
    body.ApplyTorque(0.01f);
    EXPECT_NEAR(body.AngularVelocity(), 0.1f, 1e-6f);

    // Velocities are per frame, so one step adds the whole 0.1 radians, about 5.73 degrees, with
    // no time factor.
    body.ApplyVelocity();
    EXPECT_NEAR(body.Degrees(), 0.1f * RADIANS_TO_DEGREES, 1e-4f);

    // An arm of no length would mean a division by zero, so the answer is defined as exactly 0.
    EXPECT_EQ(Rotatable::CalculateAngularVelocity({0.0f, 0.0f}, {1.0f, 1.0f}), 0.0f);
    // The tangent is the arm turned a quarter counter-clockwise, (x, y) to (-y, x), and keeps the
    // arm's length instead of being normalised.
    EXPECT_EQ(Rotatable::CalculateTangentVector({1.0f, 2.0f}), Vector2(-2.0f, 1.0f));
}

TEST(Rotatable, TheArmKeepsItsDirectionWhenItsLengthIsSet) {
    Rotatable& body = Make<Rotatable>();
    EXPECT_EQ(body.LocalEndPoint(), Vector2(0.0f, 1.0f));
    body.SetLocalEndPoint({3.0f, 4.0f});
    // The arm (3, 4) has length 5, so setting 10 doubles both parts to (6, 8).
    body.SetLocalLength(10.0f);
    EXPECT_NEAR(body.LocalEndPoint().x, 6.0f, 1e-5f);
    EXPECT_NEAR(body.LocalEndPoint().y, 8.0f, 1e-5f);
    body.Transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    EXPECT_NEAR(body.Length(), 20.0f, 1e-4f);
    // World length is local length times the node's scale, 10 x 2 = 20, so a world length of 5 is
    // stored as 5 / 2 = 2.5.
    body.SetLength(5.0f);
    EXPECT_NEAR(body.LocalLength(), 2.5f, 1e-5f);
    EXPECT_NEAR(body.Length(), 5.0f, 1e-5f);
}

TEST(RotationSpring, OneStepOfAStiffUndampedSpringReachesRest) {
    Rotatable& body = Make<Rotatable>();
    RotationSpring& spring = body.GetNode().AddComponent<RotationSpring>();
    spring.SetStiffness(1.0f);
    body.SetDegrees(10.0f);
    // ApplySpring changes the velocity first and then moves by it: at stiffness 1 the pull equals
    // the whole displacement, -0.1745 radians, and the same call brings the body to 0.
    spring.ApplySpring();
    EXPECT_EQ(spring.GetRotatable(), &body);
    EXPECT_NEAR(body.AngularVelocity(), -0.17453292f, 1e-6f);
    EXPECT_NEAR(body.Degrees(), 0.0f, 1e-4f);

    // The pull does not depend on the arm's length; damping takes its share first.
    body.SetLocalEndPoint({0.0f, 5.0f});
    body.SetAngularVelocity(0.2f);
    body.SetDegrees(10.0f);
    spring.SetDamping(0.5f);
    spring.SetStiffness(0.5f);
    spring.ApplySpring();
    // Damping halves 0.2 to 0.1, then the pull takes off 0.5 x 0.1745, leaving about 0.0127.
    // Damping after the pull would give about 0.0564.
    EXPECT_NEAR(body.AngularVelocity(), 0.1f - 0.5f * 0.17453292f, 1e-6f);

    // An arm of no length never turns under a spring.
    body.SetLocalEndPoint({0.0f, 0.0f});
    body.SetAngularVelocity(0.3f);
    spring.ApplySpring();
    // The 0.3 set above is thrown away, not merely left without further pull.
    EXPECT_EQ(body.AngularVelocity(), 0.0f);
}

TEST(RotationSpring, OutsidePushesAreCappedAtTheEnergyOfTheRotationLimit) {
    Rotatable& body = Make<Rotatable>();
    RotationSpring& spring = body.GetNode().AddComponent<RotationSpring>();
    spring.SetStiffness(1.0f);
    // The default arm points up, so a push to the left is all tangent and gives 10 radians per
    // frame, stored less two whole turns as about -2.566.
    spring.ApplyForce({-10.0f, 0.0f});  // no limit set: no cap
    EXPECT_NEAR(body.AngularVelocity(), 10.0f - 4.0f * PI, 1e-4f);

    body.SetAngularVelocity(0.0f);
    spring.SetRotationLimit(90.0f);
    float limit = spring.EnergyLimit();
    EXPECT_NEAR(limit, 0.5f * std::pow(PI / 2.0f, 2.0f), 1e-5f);
    // Alone this would give velocity 3 and energy 4.5. Energy grows with the square of the speed,
    // so the cap multiplies by sqrt(1.2337 / 4.5), about 0.524, and 3 becomes PI / 2.
    spring.ApplyTorque(3.0f);
    float energy = RotationSpring::CalculateEnergy(0.0f, body.LinearVelocity(), 1.0f);
    EXPECT_NEAR(energy, limit, 1e-5f);
    EXPECT_NEAR(body.AngularVelocity(), PI / 2.0f, 1e-5f);

    // Past its limit a body keeps a reduced, nonzero speed.
    body.SetDegrees(120.0f);
    body.SetAngularVelocity(0.5f);
    // At 120 degrees the displacement alone holds about 2.19, more than the limit of 1.23, so no
    // speed could satisfy the cap. The body must still be able to move, so its speed shrinks
    // without reaching zero.
    spring.ApplyEnergyLimit();
    EXPECT_GT(body.AngularVelocity(), 0.0f);
    EXPECT_LT(body.AngularVelocity(), 0.5f);
}

TEST(Scaleable, ScaleDistanceAndForcesWorkAlongItsUpAxis) {
    Scaleable& body = Make<Scaleable>();
    int scaled = 0;
    body.OnDidScale.Subscribe([&scaled](Scaleable&) { ++scaled; });
    // A scale of zero is refused: the old scale stays and no event is raised.
    body.SetScale(0.0f);
    EXPECT_EQ(body.Transform().LocalScale(), Vector3(1.0f));
    EXPECT_EQ(scaled, 0);
    body.SetUnscaledSize(2.0f);
    // The distance is growth in world units beyond the unscaled size: 1 / 2 adds 0.5 to the scale.
    // Only x and y change.
    body.SetScaleDistance(1.0f);
    EXPECT_EQ(body.Transform().LocalScale(), Vector3(1.5f, 1.5f, 1.0f));
    EXPECT_FLOAT_EQ(body.ScaleDistance(), 1.0f);

    body.Transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});  // up is now -x
    // The push lies along the turned up axis, so all of it counts; the scale velocity is the
    // distance velocity over the unscaled size, 0.4 / 2 = 0.2.
    body.ApplyForce({-0.4f, 0.0f});
    EXPECT_NEAR(body.DistanceVelocity(), 0.4f, 1e-6f);
    EXPECT_NEAR(body.ScaleVelocity(), 0.2f, 1e-6f);
    body.ApplyVelocity();
    EXPECT_NEAR(body.Scale(), 1.7f, 1e-6f);
    EXPECT_EQ(scaled, 2);

    body.SetUnscaledSize(0.0f);  // a size of nothing divides nothing
    body.ApplyForce({-1.0f, 0.0f});
    body.SetDistanceVelocity(5.0f);
    EXPECT_NEAR(body.ScaleVelocity(), 0.2f, 1e-6f);
    body.SetMass(0.05f);
    EXPECT_FLOAT_EQ(body.Mass(), 0.1f);
}

TEST(Stretchable, StretchingKeepsTheAreaAndAnInvertedBodyTurnsHalfAround) {
    Stretchable& body = Make<Stretchable>();
    body.SetStretchScale(2.0f);
    EXPECT_EQ(body.Transform().LocalScale(), Vector3(0.5f, 2.0f, 1.0f));
    // The width is the inverse of the stretch, so zero has no valid width and is ignored.
    body.SetStretchScale(0.0f);
    EXPECT_EQ(body.Transform().LocalScale(), Vector3(0.5f, 2.0f, 1.0f));

    body.SetIsInverted(true);
    // The stretch becomes 1.5 and the width 1 / 1.5. Inversion negates both, which equals a half
    // turn, and also flips the axis, so a downward force now stretches the body.
    body.SetStretchDistance(0.5f);
    EXPECT_NEAR(body.Transform().LocalScale().x, -0.6667f, 1e-4f);
    EXPECT_FLOAT_EQ(body.Transform().LocalScale().y, -1.5f);
    EXPECT_EQ(body.StretchAxis(), Vector2(0.0f, -1.0f));
    body.ApplyForce({0.0f, -0.3f});
    EXPECT_NEAR(body.ScaleVelocity(), 0.3f, 1e-6f);
}

TEST(SizingSprings, DampingSpringForceAndStepInThatOrder) {
    Scaleable& body = Make<Scaleable>();
    ScaleSpring& spring = body.GetNode().AddComponent<ScaleSpring>();
    spring.SetStiffness(0.5f);
    spring.SetDamping(0.5f);
    spring.SetRestOffset(0.25f);
    body.SetScale(2.0f);  // displacement 1 - 0.25 = 0.75
    body.SetScaleVelocity(0.2f);
    spring.ApplySpring();
    // 0.2 is damped to 0.1, then the pull of 0.5 x 0.75 = 0.375 is taken off. The step uses the
    // new velocity of -0.275, so the scale ends at 1.725.
    EXPECT_NEAR(body.ScaleVelocity(), 0.1f - 0.375f, 1e-6f);
    EXPECT_NEAR(body.Scale(), 2.0f + 0.1f - 0.375f, 1e-6f);

    Stretchable& stretchy = Make<Stretchable>();
    StretchSpring& stretchSpring = stretchy.GetNode().AddComponent<StretchSpring>();
    stretchSpring.SetStiffness(1.0f);
    stretchy.SetStretchScale(1.5f);
    stretchSpring.ApplySpring();
    EXPECT_NEAR(stretchy.StretchScale(), 1.0f, 1e-6f);
    EXPECT_NEAR(stretchy.Transform().LocalScale().x, 1.0f, 1e-6f);
}

TEST(SizingSprings, TheEnergyCapScalesOnlyTheVelocity) {
    Scaleable& body = Make<Scaleable>();
    ScaleSpring& spring = body.GetNode().AddComponent<ScaleSpring>();
    spring.SetStiffness(1.0f);
    body.Transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    spring.ApplyForce({0.0f, 0.2f});  // limit 0: no cap
    EXPECT_NEAR(body.DistanceVelocity(), 0.2f, 1e-6f);

    body.SetScaleVelocity(0.0f);
    spring.SetScaleLimit(0.1f);
    EXPECT_NEAR(spring.EnergyLimit(), 0.005f, 1e-8f);
    spring.ApplyForce({0.0f, std::sqrt(0.08f)});  // E = 0.5 x 0.08 = 0.04
    // The factor is sqrt(0.005 / 0.04), about 0.354, which brings 0.283 down to 0.1. ApplyForce
    // takes no step, so the scale stays exactly 1.
    EXPECT_NEAR(body.DistanceVelocity(), std::sqrt(0.08f) * std::sqrt(0.005f / 0.04f), 1e-6f);
    EXPECT_EQ(body.Scale(), 1.0f);
}

TEST(Pendulum, GravityTurnsTheArmTowardsTheBottom) {
    Rotatable& body = Make<Rotatable>();
    body.SetLocalEndPoint({1.0f, 0.0f});  // horizontal: gravity is all tangent
    Pendulum& pendulum = body.GetNode().AddComponent<Pendulum>();
    pendulum.ApplyPendulum();  // no gravity set: no turn
    EXPECT_EQ(body.AngularVelocity(), 0.0f);
    EXPECT_NEAR(Pendulum::CalculateEnergy({0.0f, -1.0f}, {0.0f, -1.0f}, {0.0f, 0.0f}), 0.0f, 1e-7f);
    // With the arm upright the tip is 2 above the bottom, worth 2 x 1, and a speed of 1 adds 0.5.
    EXPECT_NEAR(Pendulum::CalculateEnergy({0.0f, -1.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}), 2.5f, 1e-6f);
    Pendulum::ApplyGravity(body, {0.0f, -0.1f});
    EXPECT_NEAR(body.AngularVelocity(), -0.1f, 1e-6f);
}

TEST(RotationSpringTarget, TheArmSettlesAlongTheDirectionFromTheTarget) {
    Rotatable& body = Make<Rotatable>("Arm");
    body.Transform().SetPosition({1.0f, 1.0f, 0.0f});
    auto& target = Node::Create("Target").AddComponent<KavoPlayset::Rotation::RotationSpringTarget>();
    target.UpdateTarget();  // no rotatable: nothing
    target.Rotatable = &body;
    target.Stiffness = 1.0f;
    target.UpdateTarget();
    // The angle is measured from +x: the direction (1, 1) from the target gives +45, where
    // measuring from the default upward arm would give -45.
    EXPECT_NEAR(body.Degrees(), 45.0f, 1e-3f);
}
