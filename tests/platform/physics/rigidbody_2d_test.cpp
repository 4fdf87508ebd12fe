/*
 * Checks how a body moves under gravity, set velocities, moves, impulses and values that are not
 * finite, by comparing it with results worked out by hand. Each test sets the shared gravity
 * before its first step, since the expected numbers depend on it. Bodies come from MakeBody, which
 * puts them at depth 5 so that a step that disturbed z would show.
 */
#include <gtest/gtest.h>

#include "physics_test_support.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/rigidbody_2d.h"

using namespace Engine;
using namespace Testing;

namespace {

Rigidbody2D& MakeBody(const char* name, Vector2 at, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
    Node& node = Node::Create(name);
    node.SetPosition({at, 5.0f});
    auto& body = node.AddComponent<Rigidbody2D>();
    body.SetBodyType(type);
    node.AddComponent<BoxCollider2D>();
    return body;
}

TEST(Rigidbody2DTest, FallsByGravityTimesScale) {
    Physics2D::Settings().Gravity = {0, -10};
    const float scales[] = {0.0f, 1.0f, 2.0f};
    std::vector<Rigidbody2D*> bodies;
    for (size_t i = 0; i < std::size(scales); ++i) {
        // Set 10 apart, the boxes never touch, so each falls on its own.
        bodies.push_back(&MakeBody("faller", {10.0f * static_cast<float>(i), 0}));
        bodies.back()->SetGravityScale(scales[i]);
        bodies.back()->SetAngularDrag(0);
    }
    Steps(50);  // one second
    for (size_t i = 0; i < bodies.size(); ++i) {
        // Velocity first, then position, once a step: the drop is g dt^2 n(n+1)/2.
        float g = 10.0f * scales[i];
        EXPECT_NEAR(bodies[i]->Velocity().y, -g, 1e-3f) << scales[i];
        // At scale 1 this is 10 * 0.0004 * 1275 = 5.1, not the 5.0 of continuous motion; the
        // tolerance is tight enough to tell the two apart.
        EXPECT_NEAR(bodies[i]->GetNode().Position().y, -g * STEP * STEP * 50 * 51 / 2, 1e-3f) << scales[i];
        EXPECT_FLOAT_EQ(bodies[i]->GetNode().Position().z, 5.0f) << "depth is left alone";
    }
}

TEST(Rigidbody2DTest, KinematicKeepsItsVelocityAndTransformWritesTeleport) {
    Physics2D::Settings().Gravity = {0, -10};
    Rigidbody2D& body = MakeBody("cart", {0, 0}, RigidbodyType2D::Kinematic);
    body.SetVelocity({3, 0});
    body.SetAngularVelocity(90);
    Steps(50);
    // 50 steps make one second, so 3 units a second gives x = 3 and 90 degrees a second a quarter
    // turn. Gravity does not touch a kinematic body, so y stays at 0.
    EXPECT_NEAR(body.GetNode().Position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(body.GetNode().Position().y, 0.0f, 1e-6f);
    EXPECT_NEAR(body.GetNode().EulerAngles().z, 90.0f, 1e-2f);
    EXPECT_FLOAT_EQ(body.Velocity().x, 3.0f);

    // The step starts from the written position and still adds the velocity: -20 + 0.06 = -19.94.
    body.GetNode().SetPosition({-20, 4, 0});
    Steps(1);
    EXPECT_NEAR(body.GetNode().Position().x, -20 + 3 * STEP, 1e-4f);
    EXPECT_NEAR(body.GetNode().Position().y, 4.0f, 1e-6f);

    // A move replaces the velocity's travel for that step: the body lands on 7, not on 7.06.
    body.MovePosition({7, 7});
    Steps(1);
    EXPECT_FLOAT_EQ(body.GetNode().Position().x, 7.0f);
    EXPECT_FLOAT_EQ(body.GetNode().Position().y, 7.0f);
    EXPECT_FLOAT_EQ(body.Velocity().x, 3.0f) << "a move leaves the velocity as it was";

    body.SetBodyType(RigidbodyType2D::Dynamic);
    Steps(1);
    EXPECT_LT(body.Velocity().y, 0.0f);
}

TEST(Rigidbody2DTest, MassCentreAndForceAtAPoint) {
    Physics2D::Settings().Gravity = {0, 0};
    Rigidbody2D& body = MakeBody("crate", {0, 0});
    auto& box = *body.GetComponent<BoxCollider2D>();
    box.SetSize({2, 2});
    box.SetOffset({1, 0});
    body.SetMass(4);
    EXPECT_FLOAT_EQ(body.Mass(), 4.0f);
    EXPECT_NEAR(body.CenterOfMass().x, 1.0f, 1e-5f);
    EXPECT_NEAR(body.WorldCenterOfMass().x, 1.0f, 1e-5f);

    // An impulse through the centre only pushes; one off it also spins, counter-clockwise above the centre.
    body.AddForceAtPosition({8, 0}, {1, 0}, ForceMode2D::Impulse);
    // The impulse of 8 on a mass of 4 adds 2 to the speed.
    EXPECT_NEAR(body.Velocity().x, 2.0f, 1e-5f);
    EXPECT_NEAR(body.AngularVelocity(), 0.0f, 1e-4f);
    // This acts 1 unit to the right of the centre and points up, so its turning effect is 1 * 4,
    // which is positive and so counter-clockwise.
    body.AddForceAtPosition({0, 4}, {2, 0}, ForceMode2D::Impulse);
    EXPECT_GT(body.AngularVelocity(), 0.0f);
    body.SetUseAutoMass(true);
    EXPECT_NEAR(body.Mass(), 4.0f, 1e-4f) << "a 2 x 2 box at density 1";
}

}  // namespace

namespace {

// The solver aborts the program on values that are not finite; they must never reach it.
TEST(Rigidbody2DTest, ValuesThatAreNotFiniteAreIgnored) {
    Physics2D::Settings().Gravity = {0, -10};
    Rigidbody2D& body = MakeBody("wobbly", {0, 0});
    auto& other = Node::Create("ghost").AddComponent<BoxCollider2D>();
    // One bad component drops the whole vector. Had the 1 been kept, five steps would leave the
    // body at about y = 0.04, and the check for a position below 0 would fail.
    body.SetVelocity({NAN, 1});
    body.SetAngularVelocity(INFINITY);
    body.AddForce({INFINITY, 0});
    body.AddForceAtPosition({1, 0}, {NAN, 0});
    body.AddTorque(NAN);
    body.MovePosition({0, NAN});
    body.SetMass(NAN);
    body.SetLinearDrag(-3);
    other.GetNode().SetPosition({NAN, 0, 0});
    other.SetFriction(-1);
    Steps(5);
    EXPECT_TRUE(std::isfinite(body.GetNode().Position().y));
    EXPECT_LT(body.GetNode().Position().y, 0.0f);
    EXPECT_FLOAT_EQ(body.LinearDrag(), 0.0f);
    // Five steps of falling lower the box by only 0.06, so it still covers the origin.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), body.GetComponent<BoxCollider2D>());
    other.GetNode().SetPosition({3, 0, 0});
    // No step runs between the write and this query; the collider returns as soon as its node has
    // a finite position.
    EXPECT_TRUE(other.OverlapPoint({3, 0})) << "back in place once the node is";
}

}  // namespace
