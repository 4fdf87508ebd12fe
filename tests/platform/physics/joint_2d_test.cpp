/*
 * Checks that joints hold a body where their settings say, by letting the solver run for seconds
 * of simulated time and measuring where the body ends up. Gravity is set first in each test
 * because the result rests on it: the rope needs it to swing, the spring and slider need it gone.
 */
#include <gtest/gtest.h>

#include "physics_test_support.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/joint_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/rigidbody_2d.h"

using namespace Engine;
using namespace Testing;

namespace {

Rigidbody2D& Ball(const char* name, Vector2 at) {
    Node& node = Node::Create(name);
    node.SetPosition({at, 0});
    node.AddComponent<CircleCollider2D>().SetRadius(0.2f);
    return node.AddComponent<Rigidbody2D>();
}

TEST(Joint2DTest, DistanceHoldsAndReanchorsAtRunTime) {
    Physics2D::Settings().Gravity = {0, -10};
    Rigidbody2D& bob = Ball("bob", {2, 0});
    auto& rope = bob.GetNode().AddComponent<DistanceJoint2D>();
    rope.SetConnectedAnchor({0, 0});  // the world
    rope.SetDistance(2);
    Steps(100);
    ASSERT_TRUE(rope.IsBuilt());
    Vector2 at(bob.GetNode().Position());
    EXPECT_NEAR(glm::length(at), 2.0f, 0.02f);
    EXPECT_LT(at.y, -0.5f) << "it swung down";

    // Both settings change while the joint is built, and the bob has to be hauled some 8 units or
    // more to the new anchor.
    rope.SetConnectedAnchor({10, 0});
    rope.SetDistance(1);
    Steps(200);
    EXPECT_NEAR(glm::distance(Vector2(bob.GetNode().Position()), Vector2(10, 0)), 1.0f, 0.02f);

    bob.SetEnabled(false);  // the body goes, and the joint with it, until it comes back
    EXPECT_FALSE(rope.IsBuilt());
    bob.SetEnabled(true);
    Steps(1);
    EXPECT_TRUE(rope.IsBuilt());
}

TEST(Joint2DTest, SpringSettlesAtItsRestLengthAndSliderKeepsToItsLine) {
    Physics2D::Settings().Gravity = {0, 0};
    Rigidbody2D& anchor = Ball("post", {0, 0});
    anchor.SetBodyType(RigidbodyType2D::Static);
    Rigidbody2D& weight = Ball("weight", {3, 0});
    auto& spring = weight.GetNode().AddComponent<SpringJoint2D>();
    spring.SetConnectedBody(&anchor);
    spring.SetDistance(1);
    spring.SetFrequency(2);
    // A ratio of 1 is critical damping, so the weight closes in on its rest length without
    // swinging about it, well within the 4 seconds run.
    spring.SetDampingRatio(1);
    Steps(200);
    EXPECT_NEAR(weight.GetNode().Position().x, 1.0f, 0.02f);

    Rigidbody2D& bead = Ball("bead", {0, 5});
    auto& slider = bead.GetNode().AddComponent<SliderJoint2D>();
    slider.SetConnectedAnchor({0, 5});
    slider.SetAngle(45);
    slider.SetLimits(true, -1, 2);
    // Only the part along the line survives, about 7.1 a second, so the bead reaches its limit of
    // 2 in about 0.3 seconds. Without gravity nothing draws it back.
    bead.SetVelocity({10, 0});
    Steps(100);
    Vector2 at = Vector2(bead.GetNode().Position()) - Vector2(0, 5);
    EXPECT_NEAR(at.x, at.y, 0.01f) << "along the 45 degree line";
    EXPECT_NEAR(slider.Translation(), 2.0f, 0.02f) << "held at its upper limit";
}

}  // namespace
