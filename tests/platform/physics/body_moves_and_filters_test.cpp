// Moves and turns over one step, impulses in a body's own frame, layer changes, switched-off colliders and bodies
// nested under bodies.
#include <gtest/gtest.h>

#include "physics_test_support.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/rigidbody_2d.h"

using namespace Engine;
using namespace Testing;

namespace {

Rigidbody2D& MakeBody(const char* name, Vector2 at, Node* parent = nullptr) {
    Node& node = Node::Create(name, parent);
    node.SetPosition({at, 0});
    auto& body = node.AddComponent<Rigidbody2D>();
    node.AddComponent<BoxCollider2D>();
    return body;
}

}  // namespace

TEST(BodyMovesTest, MoveRotationTakesTheShortWayAndLandsExactlyWhenRotationIsFrozen) {
    Physics2D::Settings().Gravity = {0, 0};
    struct Case {
        float from, to, expected;  // degrees
    } cases[] = {{350, 10, 370}, {10, 350, -10}, {0, 90, 90}, {-170, 170, -190}, {720, 30, 750}};
    for (const Case& c : cases) {
        Rigidbody2D& body = MakeBody("dial", {0, 0});
        body.SetFreezeRotation(true);
        body.GetNode().SetEulerAngles({0, 0, c.from});
        Steps(1);
        body.MoveRotation(c.to);
        Steps(1);
        // The solver's angle keeps its turns: the shortest way from where it was.
        float start = glm::degrees(std::remainder(glm::radians(c.from), 2 * glm::pi<float>()));
        EXPECT_NEAR(body.Rotation() - start, c.expected - c.from, 1e-2f) << c.from << " to " << c.to;
        EXPECT_NEAR(body.AngularVelocity(), 0.0f, 1e-4f) << "a turn leaves no spin";
        Steps(2);
        EXPECT_NEAR(body.Rotation() - start, c.expected - c.from, 1e-2f) << "and stays";
        Node::DestroyImmediate(body.GetNode());
    }
}

TEST(BodyMovesTest, RelativeImpulsesTurnWithTheBody) {
    Physics2D::Settings().Gravity = {0, 0};
    Rigidbody2D& body = MakeBody("cannon", {0, 0});
    body.SetMass(2);
    body.GetNode().SetEulerAngles({0, 0, 90});
    body.AddRelativeForce({4, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(body.Velocity().x, 0.0f, 1e-5f);
    EXPECT_NEAR(body.Velocity().y, 2.0f, 1e-5f) << "the body's x points up";
    body.AddRelativeForce({0, 2}, ForceMode2D::Impulse);
    EXPECT_NEAR(body.Velocity().x, -1.0f, 1e-5f);
}

// A collider moved onto a layer that ignores the one it rests on falls through at once, though the solver
// already held the contact; moved back, it stands again.
TEST(BodyFilterTest, ALayerChangeRefiltersContactsAlreadyTouching) {
    Physics2D::Settings().Gravity = {0, -10};
    Node& ground = Node::Create("ground");
    ground.AddComponent<BoxCollider2D>().SetSize({20, 1});
    Rigidbody2D& box = MakeBody("box", {0, 1});
    Steps(60);
    ASSERT_NEAR(box.GetNode().Position().y, 1.0f, 0.02f);
    Physics2D::IgnoreLayerCollision(0, 20);
    box.GetNode().SetLayer(20);
    Steps(10);
    EXPECT_LT(box.GetNode().Position().y, 0.9f) << "it falls through the ground";
    Physics2D::IgnoreLayerCollision(0, 20, false);
}

// Switching a node off sends no late exit, to it or about it: the other side is not told that something out of
// play has left. Disabling only the collider still ends its contacts in the usual way.
TEST(BodyFilterTest, ASwitchedOffNodeSendsNoLateExits) {
    Physics2D::Settings().Gravity = {0, 0};
    Node& area = Node::Create("area");
    area.AddComponent<BoxCollider2D>().SetIsTrigger(true);
    auto& areaLog = area.AddComponent<ContactLog>();
    Rigidbody2D& ball = MakeBody("ball", {0.2f, 0});
    auto& ballLog = ball.GetNode().AddComponent<ContactLog>();
    Steps(2);
    ASSERT_EQ(areaLog.Joined(), "tenter:ball tstay:ball");
    areaLog.Events.clear();
    ballLog.Events.clear();
    ball.GetNode().SetActive(false);
    Steps(2);
    EXPECT_EQ(areaLog.Joined(), "");
    EXPECT_EQ(ballLog.Joined(), "");
    ball.GetNode().SetActive(true);
    Steps(1);
    EXPECT_EQ(areaLog.Joined(), "tenter:ball");
}

// A body nested under another body keeps the pose the solver gives it, whichever of the two is written back first.
TEST(BodyNestingTest, ANestedBodyKeepsItsOwnPoseWhileItsParentMoves) {
    Physics2D::Settings().Gravity = {0, 0};
    Rigidbody2D& parent = MakeBody("parent", {0, 0});
    Rigidbody2D& child = MakeBody("child", {3, 0}, &parent.GetNode());
    // The child registered again after its parent, so that it is written back before it.
    child.SetEnabled(false);
    parent.SetEnabled(false);
    child.SetEnabled(true);
    parent.SetEnabled(true);
    parent.SetVelocity({1, 0});
    child.SetVelocity({0, 1});
    Steps(50);
    EXPECT_NEAR(parent.GetNode().Position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(child.GetNode().Position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(child.GetNode().Position().y, 1.0f, 1e-3f);

    // A node write moves the nested body with its parent.
    parent.GetNode().SetPosition({10, 0, 0});
    Steps(1);
    EXPECT_NEAR(child.GetNode().Position().x, 12.0f + 0.02f * 0, 1e-2f);
}
