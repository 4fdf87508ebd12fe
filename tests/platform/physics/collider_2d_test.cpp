/*
 * Checks which collider a point, circle, ray or line query finds, and which trigger and collision
 * hooks a step sends. The query tests change transforms, activation and Physics2D::Settings() and
 * ask again without running a step. The callback tests move nodes, run Steps and compare the text
 * a ContactLog has gathered, so the order and number of events count as much as their kind. Where
 * Events is cleared, the next comparison covers only what came after it.
 */
#include <gtest/gtest.h>

#include "physics_test_support.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/edge_collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

using namespace Engine;
using namespace Testing;

namespace {

TEST(Collider2DTest, QueriesSeeTransformsAsTheyAreNow) {
    Node& node = Node::Create("tile");
    auto& box = node.AddComponent<BoxCollider2D>();
    box.SetSize({2, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.4f}), &box);

    node.SetPosition({10, 0, 3});
    node.SetEulerAngles({0, 0, 90});
    node.SetLocalScale({2, 2, 1});
    // Now 2 wide along y and 4 along... no step has run, yet the query and the bounds follow.
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.4f}), nullptr);
    // Scaled by 2 the box is 4 by 2, and the quarter turn lays its long side along y, so it covers
    // x from 9 to 11 and y from -2 to 2.
    EXPECT_TRUE(box.OverlapPoint({10.9f, 1.9f}));
    EXPECT_FALSE(box.OverlapPoint({11.1f, 0}));
    Bounds bounds = box.GetBounds();
    EXPECT_NEAR(bounds.Min().x, 9.0f, 1e-5f);
    EXPECT_NEAR(bounds.Max().y, 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(bounds.Center.z, 3.0f);

    node.SetActive(false);
    EXPECT_FALSE(box.OverlapPoint({10, 0}));
    // An inactive node's collider reports empty bounds rather than those of its last pose.
    EXPECT_EQ(box.GetBounds().Size(), Vector3(0.0f));
    node.SetActive(true);
    EXPECT_TRUE(box.OverlapPoint({10, 0})) << "true at once after activation";
}

TEST(Collider2DTest, OutlinesOfEveryKind) {
    Node& parent = Node::Create("parent");
    parent.SetLocalScale({3, 3, 1});
    Node& node = Node::Create("shapes", &parent);
    auto& circle = node.AddComponent<CircleCollider2D>();
    circle.SetOffset({1, 0});  // a disc of radius 1.5 at x = 3
    auto& ell = Node::Create("ell").AddComponent<PolygonCollider2D>();
    ell.GetNode().SetPosition({0, 20, 0});
    ell.SetPoints({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}});
    auto& floor = Node::Create("floor").AddComponent<EdgeCollider2D>();
    floor.SetPoints({{-50, -10}, {50, -10}});
    struct Case {
        Vector2 point;
        const Collider2D* expected;
    };
    // The disc ends at x = 3 + 1.5 = 4.5, between the first two points. The L stands at y = 20, so
    // (0.5, 23.5) is (0.5, 3.5) in its own frame, inside the upright, and (2.5, 22.5) is (2.5,
    // 2.5), outside both arms.
    const Case cases[] = {
        {{4.4f, 0}, &circle},  {{4.6f, 0}, nullptr},     {{0.5f, 23.5f}, &ell},
        {{3.5f, 20.5f}, &ell}, {{2.5f, 22.5f}, nullptr}, {{0, -10}, nullptr},  // the L's notch; a line has no inside
    };
    for (const Case& c : cases)
        EXPECT_EQ(Physics2D::OverlapPoint(c.point), c.expected) << c.point.x << ", " << c.point.y;
    // The query circle reaches back to x = 4.4, just past the disc's edge at 4.5, though its
    // centre lies outside.
    EXPECT_EQ(Physics2D::OverlapCircle({5, 0}, 0.6f), &circle);
    // A ray does hit the edge that a point query cannot find. The disc begins at x = 1.5, so it is
    // not in the way.
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {0, -1}).Collider == &floor);
}

TEST(Collider2DTest, RaycastHitsTriggersOnlyWhenAsked) {
    auto& trigger = Node::Create("mist").AddComponent<BoxCollider2D>();
    trigger.GetNode().SetPosition({5, 0, 0});
    trigger.SetIsTrigger(true);
    auto& wall = Node::Create("wall").AddComponent<BoxCollider2D>();
    wall.GetNode().SetPosition({10, 0, 0});
    wall.GetNode().SetLayer(9);

    Physics2D::Settings().QueriesHitTriggers = false;
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    EXPECT_EQ(hit.Collider, &wall);
    // The wall is 1 wide, so its near face is at 10 - 0.5 = 9.5.
    EXPECT_NEAR(hit.Distance, 9.5f, 1e-4f);
    EXPECT_NEAR(hit.Normal.x, -1.0f, 1e-5f);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), nullptr);

    Physics2D::Settings().QueriesHitTriggers = true;
    EXPECT_EQ(Physics2D::Linecast({0, 0}, {20, 0}).Collider, &trigger);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), &trigger);
    // A mask has one bit for each layer; with bits 0 and 9 cleared, neither the trigger nor the
    // wall can be hit.
    EXPECT_FALSE(Physics2D::Linecast({0, 0}, {20, 0}, ~(1u << 0) & ~(1u << 9)));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 4.0f)) << "too short";

    // From inside: a hit at the start, or the next one out.
    EXPECT_EQ(Physics2D::Raycast({10, 0}, {1, 0}).Distance, 0.0f);
    // With this off, a ray passes over the collider it starts in. From x = 10 nothing lies beyond
    // the wall; from x = 5 the trigger is skipped and the wall comes next.
    Physics2D::Settings().QueriesStartInColliders = false;
    EXPECT_FALSE(Physics2D::Raycast({10, 0}, {1, 0}));
    EXPECT_EQ(Physics2D::Raycast({5, 0}, {1, 0}).Collider, &wall);
    EXPECT_EQ(wall.Raycast({0, 0}, {1, 0}, 100).Collider, &wall) << "against one collider, past the trigger";
}

TEST(Collider2DTest, TriggersBetweenAKinematicSensorAndNodesMovedByHand) {
    Node& baby = Node::Create("baby");
    baby.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    auto& sensor = baby.AddComponent<CircleCollider2D>();
    sensor.SetIsTrigger(true);
    auto& log = baby.AddComponent<ContactLog>();
    Node& cup = Node::Create("cup");
    cup.SetPosition({5, 0, 0});
    cup.AddComponent<BoxCollider2D>();
    auto& cupLog = cup.AddComponent<ContactLog>();
    Node& shelf = Node::Create("shelf");  // two fixed colliders never trigger each other
    shelf.AddComponent<BoxCollider2D>().SetIsTrigger(true);
    shelf.SetPosition({5, 0, 0});

    Steps(1);
    EXPECT_EQ(log.Joined(), "");
    // The cup's left side is now at 0.8 - 0.5 = 0.3, inside the sensor's radius of 0.5. The first
    // step enters, the second stays.
    cup.SetPosition({0.8f, 0, 0});
    Steps(2);
    EXPECT_EQ(log.Joined(), "tenter:cup tstay:cup");
    // Nothing from the shelf is in this log either, although it lay right over the cup during the
    // first step.
    EXPECT_EQ(cupLog.Joined(), "tenter:baby tstay:baby");
    cup.SetPosition({5, 0, 0});
    Steps(1);
    EXPECT_EQ(log.Joined(), "tenter:cup tstay:cup texit:cup");

    // Swapping the sensor for another, as an animation does, enters again.
    log.Events.clear();
    cup.SetPosition({0, 0, 0});
    Steps(1);
    // The log sits on the node, not on a collider, so it hears both the old sensor's exit and the
    // new one's enter, in that order.
    sensor.SetEnabled(false);
    auto& next = baby.AddComponent<BoxCollider2D>();
    next.SetIsTrigger(true);
    Steps(1);
    EXPECT_EQ(log.Joined(), "tenter:cup texit:cup tenter:cup");

    // Ignored layers never meet.
    log.Events.clear();
    cup.SetLayer(12);
    // The pair has no order: set as (0, 12), it reads back as (12, 0) and clears bit 0 in layer
    // 12's mask. The overlap already under way ends with an exit on the next step.
    Physics2D::IgnoreLayerCollision(0, 12);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(12, 0));
    EXPECT_EQ(Physics2D::LayerCollisionMask(12) & 1u, 0u);
    Steps(1);
    EXPECT_EQ(log.Joined(), "texit:cup");
}

TEST(Collider2DTest, ContactCallbacksComeAfterTheStep) {
    Physics2D::Settings().Gravity = {0, -10};
    Node& ground = Node::Create("ground");
    ground.AddComponent<BoxCollider2D>().SetSize({20, 1});
    auto& groundLog = ground.AddComponent<ContactLog>();
    Node& ball = Node::Create("ball");
    ball.SetPosition({0, 3, 0});
    auto& body = ball.AddComponent<Rigidbody2D>();
    Node& shell = Node::Create("shell", &ball);  // the collider on a child, the body above it
    shell.AddComponent<CircleCollider2D>();
    auto& bodyLog = ball.AddComponent<ContactLog>();
    auto& shellLog = shell.AddComponent<ContactLog>();

    int steps = 0;
    while (bodyLog.Events.empty() && steps++ < 200)
        Steps(1);
    // One event exactly: the step that enters does not also send a stay.
    ASSERT_EQ(bodyLog.Joined(), "enter:ground");
    EXPECT_EQ(shellLog.Joined(), "enter:ground");
    // The other side is named by the node that holds the collider, so the ground hears of the
    // shell and not of the ball.
    EXPECT_EQ(groundLog.Joined(), "enter:shell");
    // Told after the step, while the impact speed is still the one the ball came in with.
    const Collision2D& hit = bodyLog.Last;
    EXPECT_EQ(hit.OwnRigidbody, &body);
    EXPECT_EQ(hit.Rigidbody, nullptr);
    // The ball falls about 2 units before it touches, from y = 3 to y = 1, which gives a speed
    // near sqrt(2 * 10 * 2) = 6.3.
    EXPECT_GT(hit.RelativeVelocity.y, 5.0f);  // the ground comes up at the ball
    ASSERT_FALSE(hit.Contacts.empty());
    // Each side gets the normal pointing towards itself: up for the ball, down for the ground.
    EXPECT_NEAR(hit.Contacts[0].Normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(groundLog.Last.Contacts[0].Normal.y, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.Contacts[0].Point.y, 0.5f, 0.05f);

    Steps(1);
    EXPECT_EQ(bodyLog.Events.back(), "stay:ground");
    ball.SetPosition({0, 10, 0});
    Steps(1);
    EXPECT_EQ(bodyLog.Events.back(), "exit:ground");
}

}  // namespace
