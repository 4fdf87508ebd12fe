// Rectangle queries on one layer, and colliders that sit under parents turned in three dimensions.
#include <gtest/gtest.h>

#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/scene/node.h"

using namespace Engine;

namespace {

BoxCollider2D& Tile(const std::string& name, Vector2 at, int layer, bool trigger = true) {
    Node& node = Node::Create(name);
    node.SetLayer(layer);
    node.SetPosition({at, 0});
    auto& box = node.AddComponent<BoxCollider2D>();
    box.SetSize({0.5f, 0.5f});
    box.SetIsTrigger(trigger);
    return box;
}

TEST(OverlapAreaTest, FindsTriggersOnTheMaskedLayersOldestFirstWhicheverCornersAreGiven) {
    BoxCollider2D& a = Tile("a", {0, 0}, 4);
    BoxCollider2D& b = Tile("b", {1, 0}, 4, false);
    BoxCollider2D& c = Tile("c", {2, 0}, 4);
    Tile("other layer", {1, 0}, 0);
    // Moving the oldest tile last must not change the order of what is found.
    a.GetNode().SetPosition({0.1f, 0, 0});
    std::vector<Collider2D*> expected{&a, &b, &c};
    for (auto [from, to] :
         {std::pair{Vector2(-0.5f, -0.1f), Vector2(2.5f, 0.1f)}, std::pair{Vector2(2.5f, 0.1f), Vector2(-0.5f, -0.1f)},
          std::pair{Vector2(-0.5f, 0.1f), Vector2(2.5f, -0.1f)}})
        EXPECT_EQ(Physics2D::OverlapAreaAll(from, to, 1u << 4), expected);
    EXPECT_EQ(Physics2D::OverlapAreaAll({0.9f, 0}, {1.1f, 1}, 1u << 4), std::vector<Collider2D*>{&b});
    EXPECT_TRUE(Physics2D::OverlapAreaAll({5, 5}, {6, 6}, 1u << 4).empty());
}

TEST(OverlapAreaTest, AColliderUnderAParentTurnedInDepthSitsAtItsWorldXAndY) {
    Node& sphere = Node::Create("sphere");
    sphere.SetPosition({1, 2, 0});
    sphere.SetEulerAngles({0, 180, 0});
    Node& tile = Node::Create("tile", &sphere);
    tile.SetLayer(4);
    tile.SetLocalPosition({0.5f, 0.25f, 1});  // in front of the turned parent's middle: x mirrored
    auto& circle = tile.AddComponent<CircleCollider2D>();
    circle.SetRadius(0.2f);
    Vector3 world = tile.Position();
    EXPECT_NEAR(world.x, 0.5f, 1e-5f);
    EXPECT_TRUE(circle.OverlapPoint({world.x, world.y}));
    EXPECT_EQ(Physics2D::OverlapAreaAll({0.45f, 2.2f}, {0.55f, 2.3f}, 1u << 4), std::vector<Collider2D*>{&circle});
    Bounds bounds = circle.GetBounds();
    EXPECT_NEAR(bounds.Center.x, world.x, 1e-5f);
    EXPECT_NEAR(bounds.Center.y, world.y, 1e-5f);

    // Turned a little about x as well, as a face looking up.
    sphere.SetEulerAngles({20, 160, 0});
    world = tile.Position();
    EXPECT_TRUE(circle.OverlapPoint({world.x, world.y}));
    EXPECT_NEAR(circle.GetBounds().Center.x, world.x, 1e-4f);
    EXPECT_NEAR(circle.GetBounds().Center.y, world.y, 1e-4f);
}

}  // namespace
