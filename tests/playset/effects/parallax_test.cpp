// The parallax tree: projection by depth, composition through parents, the walk that re-projects a moved tree,
// re-linking on a change of parent, and anchored bodies riding along.
#include <gtest/gtest.h>

#include "foundation/scene_fixture.h"
#include "platform/scene/node.h"
#include "playset/motion/moveable.h"
#include "playset/rigs/parallax/parallax_anchor.h"
#include "playset/rigs/parallax/parallax_projector.h"
#include "playset/rigs/parallax/parallax_transform.h"

using namespace Engine;
using namespace KavoPlayset::Parallax;
using KavoPlayset::Core::Moveable;
using KavoPlayset::Core::Parallax::ParallaxAnchor;

namespace {

// The setters mark the layer dirty and leave the node where it is; ApplyParallaxPosition or a pan
// of the projector moves it.
ParallaxTransform& MakeLayer(const std::string& name, Node* parent, Vector2 position, float depth) {
    // Local values as a loaded scene holds them: set once the node has found its parallax parent.
    auto& layer = Node::Create(name, parent).AddComponent<ParallaxTransform>();
    layer.SetLocalParallaxPosition(position);
    layer.SetLocalParallaxDepth(depth);
    return layer;
}

struct Tree {
    ParallaxProjector* Projector;
    ParallaxTransform* Root;
};

Tree MakeTree() {
    Node& node = Node::Create("World");
    auto& projector = node.AddComponent<ParallaxProjector>();
    auto& root = node.AddComponent<ParallaxTransform>();
    return {&projector, &root};
}

}  // namespace

TEST(ParallaxProjector, DeeperLayersShrinkTowardTheFocalPointAndTheNearDistanceIsFloored) {
    Tree tree = MakeTree();
    struct Case {
        float depth;
        float x;
    };
    // The focal length acts as 1 here: the projected x is 5 / (1 + depth), so depth 1 gives 2.5
    // and depth 3 gives 1.25. At depth -1 the distance would be 0; it is floored at 0.001, which
    // gives 5 / 0.001 = 5000 instead of a division by zero.
    for (Case c : {Case{0.0f, 5.0f}, Case{1.0f, 2.5f}, Case{-1.0f, 5000.0f}, Case{3.0f, 1.25f}}) {
        ParallaxTransform& layer = MakeLayer("Layer", &tree.Root->GetNode(), {5.0f, 0.0f}, c.depth);
        EXPECT_TRUE(layer.IsDirty());
        layer.ApplyParallaxPosition();
        // The tolerance grows with the expected value, as float rounding at 5000 is far coarser
        // than at 1.25.
        EXPECT_NEAR(layer.Position().x, c.x, c.x * 1e-5f) << c.depth;
        EXPECT_NEAR(ParallaxTransform::CalculateParallaxPosition(layer).x, 5.0f, 1e-3f) << c.depth;
        EXPECT_FALSE(layer.IsDirty());
    }
    // The focal point is added after the scaling: (2, 2) / 2 + (1, 2) = (2, 3). The inverse takes
    // it off before scaling up: ((2, 3) - (1, 2)) x 2 = (2, 2).
    tree.Projector->SetFocalPoint({1.0f, 2.0f});
    EXPECT_EQ(tree.Projector->ProjectPoint({2.0f, 2.0f}, 1.0f), Vector2(2.0f, 3.0f));
    EXPECT_EQ(tree.Projector->InverseProjectPoint({2.0f, 3.0f}, 1.0f), Vector2(2.0f, 2.0f));
}

TEST(ParallaxProjector, MovingTheCameraMovesEveryLayerInTheSameCallByItsDepth) {
    Tree tree = MakeTree();
    ParallaxTransform& near = MakeLayer("Near", &tree.Root->GetNode(), {0.0f, 0.0f}, 0.0f);
    ParallaxTransform& far = MakeLayer("Far", &tree.Root->GetNode(), {0.0f, 0.0f}, 1.0f);
    ParallaxTransform& farther = MakeLayer("Farther", &far.GetNode(), {0.0f, 0.0f}, 2.0f);
    int told = 0;
    farther.OnDidParallax.Subscribe([&](ParallaxTransform&) { ++told; });

    // The root moves against the camera to -3, and depths add up through the parents, so farther
    // stands at 1 + 2 = 3. The world places are -3 / 1, -3 / 2 and -3 / 4, without a frame or an
    // apply call.
    tree.Projector->SetParallaxPosition({3.0f, 0.0f});
    EXPECT_EQ(tree.Root->ParallaxPosition(), Vector2(-3.0f, 0.0f));
    EXPECT_EQ(tree.Projector->ParallaxPosition(), Vector2(3.0f, 0.0f));
    EXPECT_NEAR(near.Position().x, -3.0f, 1e-5f);
    EXPECT_NEAR(far.Position().x, -1.5f, 1e-5f);
    EXPECT_FLOAT_EQ(farther.ParallaxDepth(), 3.0f);
    EXPECT_NEAR(farther.Position().x, -0.75f, 1e-5f);
    EXPECT_EQ(told, 1);

    // A node moved by other code is not visited while its parent stays put; the next change puts it back.
    farther.SetPosition({9.0f, 0.0f});
    // The position equals the one already set, so the root does not change and the walk does not
    // reach the layer: 9 stays. At 4 the layer is projected again, to -4 / 4 = -1.
    tree.Projector->SetParallaxPosition({3.0f, 0.0f});
    EXPECT_EQ(farther.Position().x, 9.0f);
    tree.Projector->SetParallaxPosition({4.0f, 0.0f});
    EXPECT_NEAR(farther.Position().x, -1.0f, 1e-5f);
}

TEST(ParallaxTransform, ANewParentKeepsTheAbsolutePlaceAndTheWalkSurvivesChangesInsideIt) {
    Tree tree = MakeTree();
    ParallaxTransform& a = MakeLayer("A", &tree.Root->GetNode(), {2.0f, 0.0f}, 1.0f);
    ParallaxTransform& b = MakeLayer("B", &tree.Root->GetNode(), {-1.0f, 1.0f}, 2.0f);
    // Local values are divided by the parent's scale when the child is linked to B below; a scale
    // of 1 would hide that.
    b.GetNode().SetLocalScale({2.0f, 2.0f, 2.0f});
    ParallaxTransform& child = MakeLayer("Child", &a.GetNode(), {1.0f, 0.0f}, 0.5f);
    EXPECT_EQ(child.ParallaxPosition(), Vector2(3.0f, 0.0f));
    EXPECT_FLOAT_EQ(child.ParallaxDepth(), 1.5f);

    tree.Projector->SetParallaxPosition({0.0f, 0.0f});
    Vector2 before = child.Position();
    child.GetNode().SetParent(&b.GetNode());
    EXPECT_EQ(child.ParallaxParent(), &b);
    EXPECT_EQ(child.ParallaxPosition(), Vector2(3.0f, 0.0f));
    EXPECT_FLOAT_EQ(child.ParallaxDepth(), 1.5f);
    // Absolute place minus B's, divided by B's scale: (3 - (-1), 0 - 1) / 2 = (2, -0.5). The depth
    // goes the same way: (1.5 - 2) / 2 = -0.25.
    EXPECT_EQ(child.LocalParallaxPosition(), Vector2(2.0f, -0.5f));
    EXPECT_FLOAT_EQ(child.LocalParallaxDepth(), -0.25f);
    EXPECT_EQ(a.ParallaxChildren().size(), 0u);
    EXPECT_EQ(b.ParallaxChildren().size(), 1u);
    EXPECT_EQ(child.Position(), before);  // moved only by the next apply

    // A handler that disables a sibling inside the walk does not break it.
    ParallaxTransform& sibling = MakeLayer("Sibling", &b.GetNode(), {0.0f, 0.0f}, 0.0f);
    b.OnDidParallax.Subscribe([&](ParallaxTransform&) { sibling.SetEnabled(false); });
    // B's handler runs during the walk, and disabling the sibling takes it out of B's list of
    // children at that moment. The child must still be reached, so the walk has to tolerate a list
    // that shrinks under it.
    tree.Projector->SetParallaxPosition({1.0f, 0.0f});
    EXPECT_FALSE(child.IsDirty());
    EXPECT_EQ(b.ParallaxChildren().size(), 1u);

    // Refresh takes a moved node back into parallax space at its depth.
    child.SetPosition(child.Position() + Vector2(0.5f, 0.0f));
    child.RefreshParallaxPosition();
    EXPECT_FALSE(child.IsDirty());
    // The pan by 1 has brought the child from 3 to 2. A world step of 0.5 at depth 1.5 is 0.5 x (1
    // + 1.5) = 1.25 in parallax space, so 3.25 is expected.
    EXPECT_NEAR(child.ParallaxPosition().x, 2.0f + 0.5f * 2.5f, 1e-5f);
}

TEST(ParallaxTransform, ADisabledNodeJoinsItsNewParentOnlyWhenEnabled) {
    Tree tree = MakeTree();
    ParallaxTransform& a = MakeLayer("A", &tree.Root->GetNode(), {0.0f, 0.0f}, 0.0f);
    ParallaxTransform& b = MakeLayer("B", &tree.Root->GetNode(), {0.0f, 0.0f}, 0.0f);
    ParallaxTransform& child = MakeLayer("Child", &a.GetNode(), {1.0f, 0.0f}, 0.0f);
    ASSERT_EQ(a.ParallaxChildren().size(), 1u);
    child.SetEnabled(false);
    // While disabled, the node learns its new parent but is not listed among that parent's
    // children, so a walk down from B would not visit it until enabling adds it.
    child.GetNode().SetParent(&b.GetNode());
    EXPECT_EQ(child.ParallaxParent(), &b);
    EXPECT_TRUE(b.ParallaxChildren().empty());
    child.SetEnabled(true);
    EXPECT_EQ(b.ParallaxChildren().size(), 1u);
}

TEST(ParallaxTransform, ALoadedSceneKeepsItsHierarchyAndStandsOnItsProjectionBeforeAnchorsCapture) {
    // Written by hand: no saved parents, and transform positions that say nothing of the projection.
    const char* scene = R"({"nodes": [{"name": "World", "components": [
        {"type": "KavoPlayset.Parallax.ParallaxProjector", "fields": {"m_FocalLength": 4}},
        {"type": "KavoPlayset.Parallax.ParallaxTransform", "fields": {"m_LocalParallaxPosition": [-2, 0]}}],
      "children": [
        {"name": "Hills", "position": [1, -1, 3], "components": [
          {"type": "KavoPlayset.Parallax.ParallaxTransform",
           "fields": {"m_LocalParallaxPosition": [6, 0], "m_LocalParallaxDepth": 16}}],
         "children": [{"name": "Tree", "components": [
          {"type": "KavoPlayset.Parallax.ParallaxTransform",
           "fields": {"m_LocalParallaxPosition": [1, 0], "m_LocalParallaxDepth": 8}}]}]},
        {"name": "Bird", "position": [3, 0, 0], "components": [
          {"type": "KavoPlayset.Core.Moveable"},
          {"type": "KavoPlayset.Core.Parallax.ParallaxAnchor", "fields": {
            "m_Dock": {"ref": "World/Hills", "type": "KavoPlayset.Parallax.ParallaxTransform"}}}]}]}]})";
    Node& world = FoundationTesting::LoadScene(scene, "World");
    auto& root = *world.GetComponent<ParallaxTransform>();
    auto& hills = *world.Find("Hills")->GetComponent<ParallaxTransform>();
    auto& tree = *world.Find("Hills/Tree")->GetComponent<ParallaxTransform>();
    // The parent is found from the node tree, and the loaded local values are kept as they are.
    // Computing them anew, as a later change of parent does, would alter the saved layout.
    EXPECT_EQ(hills.ParallaxParent(), &root);
    EXPECT_EQ(hills.LocalParallaxPosition(), Vector2(6.0f, 0.0f));
    EXPECT_EQ(hills.ParallaxPosition(), Vector2(4.0f, 0.0f));
    EXPECT_FLOAT_EQ(hills.ParallaxDepth(), 16.0f);
    EXPECT_FLOAT_EQ(tree.ParallaxDepth(), 24.0f);
    EXPECT_EQ(root.ParallaxChildren().size(), 1u);
    // On its projection: (4, 0) x 4 / (4 + 16), and the tree's (5, 0) x 4 / (4 + 24).
    EXPECT_NEAR(hills.Position().x, 0.8f, 1e-5f);
    EXPECT_NEAR(hills.Position().y, 0.0f, 1e-5f);
    EXPECT_NEAR(tree.Position().x, 5.0f / 7.0f, 1e-5f);
    EXPECT_FALSE(hills.IsDirty());
    EXPECT_FALSE(tree.IsDirty());
    // The bird rode with the root onto world x 1, and is held 0.2 right of the projected hills.
    auto& anchor = *world.Find("Bird")->GetComponent<ParallaxAnchor>();
    // The root stands at -2, so the bird is at -2 + 3 = 1 and its offset is 1 - 0.8 = 0.2.
    // Captured from the saved positions, the offset would be 3 - 1 = 2 across and 0 - (-1) = 1 up,
    // so the projection has to come before the capture.
    EXPECT_NEAR(anchor.AnchorPoint().x, 0.2f, 1e-5f);
    EXPECT_NEAR(anchor.AnchorPoint().y, 0.0f, 1e-5f);
}

TEST(ParallaxAnchor, KeepsTheBodyOnItsDockWithTheJumpAsVelocity) {
    Tree tree = MakeTree();
    ParallaxTransform& dock = MakeLayer("Dock", &tree.Root->GetNode(), {0.0f, 0.0f}, 1.0f);
    tree.Projector->SetParallaxPosition({0.0f, 0.0f});
    Node& node = Node::Create("Bird");
    node.SetActive(false);
    auto& body = node.AddComponent<Moveable>();
    body.SetPosition({2.0f, 0.0f});
    auto& anchor = node.AddComponent<ParallaxAnchor>();
    anchor.SetDock(&dock);
    anchor.SetMotionScale(0.5f);
    node.SetActive(true);
    anchor.SetEnabled(false);
    anchor.SetEnabled(true);
    EXPECT_EQ(anchor.AnchorPoint(), Vector2(2.0f, 0.0f));
    EXPECT_EQ(anchor.GetMoveable(), &body);
    int applied = 0;
    anchor.OnDidApplyAnchor.Subscribe([&](ParallaxAnchor&) { ++applied; });

    // At depth 1 the dock goes to -4 / 2 = -2 and the body from 2 to 0. Its velocity is the jump
    // times the motion scale, -2 x 0.5 = -1, with no division by a frame time.
    tree.Projector->SetParallaxPosition({4.0f, 0.0f});  // the dock jumps by -2
    EXPECT_EQ(applied, 1);
    EXPECT_NEAR(body.Position().x, dock.Position().x + 2.0f, 1e-5f);
    EXPECT_NEAR(body.Velocity().x, -1.0f, 1e-5f);

    anchor.SetEnabled(false);
    tree.Projector->SetParallaxPosition({0.0f, 0.0f});
    EXPECT_EQ(applied, 1);
}
