/*
 * Builds small layer trees from JSON and checks that a layer's distance in front of its parent
 * follows from the siblings before it. An enabled layer takes one slot of 0.125 plus the slots of
 * its subtree, and its rank is its position in a walk that visits parents before children.
 * Enabling, inserting or removing a layer shifts the later ones, and a touch area's priority
 * follows the rank. The last test covers the separate depth group, which spaces its members evenly
 * in world space.
 */
#include <gtest/gtest.h>

#include "foundation/depth/depth_group.h"
#include "foundation/depth/layer.h"
#include "foundation/depth/layer_ranked_touch_priority.h"
#include "foundation/scene_fixture.h"

using namespace Engine;
using namespace KavoUtils;
using namespace KavoUtils::Depth;
using FoundationTesting::LoadScene;

namespace {

constexpr const char* LAYER = R"({"type": "KavoUtils.Depth.Layer"})";

// The children argument is spliced in as JSON text, so calls nest to build a tree and the caller
// joins siblings with commas.
std::string LayerNode(const std::string& name, const std::string& children = "") {
    return R"({"name": ")" + name + R"(", "components": [)" + LAYER + R"(], "children": [)" + children + "]}";
}

Layer& LayerAt(Node& root, const std::string& path) {
    Node* node = path.empty() ? &root : root.Find(path);
    EXPECT_NE(node, nullptr) << path;
    return *node->GetComponent<Layer>();
}

// Layers come forward along negative z, so the sign is turned to let a larger number mean nearer
// the front. The value is relative to the parent node.
float LocalDepth(Node& root, const std::string& path) {
    return -LayerAt(root, path).GetNode().LocalPosition().z;
}

}  // namespace

TEST(Layer, LeavesTakeOneSlotEachInSiblingOrder) {
    Node& root = LoadScene(
        R"({"nodes": [)" + LayerNode("Root", LayerNode("A") + "," + LayerNode("B") + "," + LayerNode("C")) + "]}",
        "Root");
    EXPECT_FLOAT_EQ(LocalDepth(root, "A"), 0.125f);
    EXPECT_FLOAT_EQ(LocalDepth(root, "B"), 0.25f);
    EXPECT_FLOAT_EQ(LocalDepth(root, "C"), 0.375f);
    // Thickness counts the root's own slot too: 4 layers * 0.125 = 0.5.
    EXPECT_FLOAT_EQ(LayerAt(root, "").Thickness(), 0.5f);
    EXPECT_EQ(LayerAt(root, "").Rank(), 0);
    EXPECT_EQ(LayerAt(root, "A").Rank(), 1);
    EXPECT_EQ(LayerAt(root, "C").Rank(), 3);
}

TEST(Layer, SubtreesSpanTheirThicknessAndCloseUpWhenDisabled) {
    Node& root = LoadScene(R"({"nodes": [)" +
                               LayerNode("Root", LayerNode("A", LayerNode("A1") + "," + LayerNode("A2")) + "," +
                                                     LayerNode("B", LayerNode("B1"))) +
                               "]}",
                           "Root");
    EXPECT_FLOAT_EQ(LocalDepth(root, "A"), 0.125f);
    EXPECT_FLOAT_EQ(LocalDepth(root, "A/A1"), 0.125f);
    EXPECT_FLOAT_EQ(LocalDepth(root, "A/A2"), 0.25f);
    EXPECT_EQ(LayerAt(root, "A/A1").Rank(), 2);
    EXPECT_EQ(LayerAt(root, "A/A2").Rank(), 3);
    // A fills 3 slots, its own and two for its children, so B starts at 0.125 + 0.375 = 0.5 and
    // takes rank 4.
    EXPECT_FLOAT_EQ(LocalDepth(root, "B"), 0.5f);
    EXPECT_EQ(LayerAt(root, "B").Rank(), 4);
    EXPECT_FLOAT_EQ(LayerAt(root, "").Thickness(), 0.75f);

    // Subscribed only after loading, so the list holds just the moves caused by switching A off.
    std::vector<std::string> moved;
    for (const char* path : {"A", "A/A1", "B", "B/B1"})
        LayerAt(root, path).OnDepthDidChange.Subscribe([&moved](Layer& layer) {
            moved.push_back(layer.GetNode().Name());
        });
    LayerAt(root, "A").SetEnabled(false);
    EXPECT_FLOAT_EQ(LocalDepth(root, "B"), 0.125f);
    // B1 keeps its distance from B but is told as well, because its parent moved. A and A1 stay
    // silent.
    EXPECT_EQ(moved, (std::vector<std::string>{"B", "B1"}));
    EXPECT_FLOAT_EQ(LocalDepth(root, "A"), 0.125f);
    EXPECT_EQ(LayerAt(root, "A").ChildCount(), 2);
    LayerAt(root, "A").SetEnabled(true);
    // Back on, A returns to its sibling position ahead of B instead of joining at the end.
    EXPECT_EQ(LayerAt(root, "").IndexOf(LayerAt(root, "A")), 0);
    EXPECT_FLOAT_EQ(LocalDepth(root, "B"), 0.5f);
}

TEST(Layer, WithRegistrationOffNothingIsPlacedUntilATreeRefresh) {
    Node& root = LoadScene(R"({"nodes": [)" + LayerNode("Root", LayerNode("A")) + "]}", "Root");
    // The switch is static, so it outlasts this tree and has to be cleared before other tests
    // build theirs.
    Layer::SetIsLayerRegistrationDisabled(true);
    Node& loose = Node::Create("Loose", &root);
    loose.SetLocalPosition({1, 2, 3});
    Node& late = Node::Create("Late", &root);
    late.AddComponent<Layer>();
    // The late node has its component but was not registered, so A is still the sole child and the
    // new layer stays at z 0.
    EXPECT_EQ(LayerAt(root, "").ChildCount(), 1);
    EXPECT_FLOAT_EQ(late.LocalPosition().z, 0.0f);
    Layer::SetIsLayerRegistrationDisabled(false);
    Layer::RefreshTree(LayerAt(root, ""));
    EXPECT_EQ(LayerAt(root, "").ChildCount(), 2);
    EXPECT_FLOAT_EQ(-late.LocalPosition().z, 0.25f);
    EXPECT_FLOAT_EQ(loose.LocalPosition().z, 0.0f);  // not a layer: loses its depth
    EXPECT_FLOAT_EQ(loose.LocalPosition().x, 1.0f);
}

TEST(Layer, InsertMovesNodesAndNormalisesIndices) {
    Node& root = LoadScene(R"({"nodes": [)" + LayerNode("Root", LayerNode("A") + "," + LayerNode("B")) + "," +
                               LayerNode("X") + "," + LayerNode("Y") + "]}",
                           "Root");
    Layer& parent = LayerAt(root, "");
    // Both are fetched before any insert, since moving X under the root takes it out of the
    // scene's root list and would shift Y's index.
    Layer& x = *World::Get().ActiveScene().Roots()[1]->GetComponent<Layer>();
    Layer& y = *World::Get().ActiveScene().Roots()[2]->GetComponent<Layer>();
    parent.Insert(-1, x);  // ~(-1) is 0
    EXPECT_EQ(parent.IndexOf(x), 0);
    EXPECT_EQ(x.GetNode().Parent(), &root);
    EXPECT_EQ(x.GetNode().SiblingIndex(), 0);
    EXPECT_FLOAT_EQ(-x.GetNode().LocalPosition().z, 0.125f);
    EXPECT_FLOAT_EQ(LocalDepth(root, "A"), 0.25f);
    // An index past the end is cut to the number of children, here 3 for X, A and B.
    parent.Insert(99, y);
    EXPECT_EQ(parent.IndexOf(y), 3);
    EXPECT_EQ(x.Parent(), &parent);
    parent.Remove(x);
    EXPECT_EQ(x.GetNode().Parent(), nullptr);
    EXPECT_FLOAT_EQ(LocalDepth(root, "A"), 0.125f);
    EXPECT_EQ(x.Rank(), 0);  // a root of its own now
    parent.Remove(x);        // no longer a child: nothing
    EXPECT_EQ(parent.ChildCount(), 3);
}

TEST(LayerRankedTouchPriority, TheFrontLayerIsAskedFirst) {
    std::string area = R"({"type": "KavoTouch.TouchArea"}, {"type": "KavoUtils.Depth.LayerRankedTouchPriority"})";
    std::string leaves;
    for (int i = 0; i < 7; ++i)
        leaves += (i ? "," : "") + LayerNode("L" + std::to_string(i));
    Node& root = LoadScene(
        R"({"nodes": [)" +
            LayerNode("Root", leaves + R"(, {"name": "Front", "components": [)" + LAYER + ", " + area + R"(]})") + "]}",
        "Root");
    Node& front = *root.Find("Front");
    // Seven leaves take ranks 1 to 7, which leaves 8 for Front. Switching L0 off brings it to 7,
    // and the priority must follow without a call.
    EXPECT_EQ(front.GetComponent<Layer>()->Rank(), 8);
    EXPECT_EQ(front.GetComponent<KavoTouch::TouchArea>()->Priority(), 8);
    root.Find("L0")->SetActive(false);
    EXPECT_EQ(front.GetComponent<KavoTouch::TouchArea>()->Priority(), 7);
}

TEST(LayerRankedTouchPriority, ALayerTakenOutAndPutIntoAnotherTreeTakesTheRankItHasThere) {
    std::string area = R"({"type": "KavoTouch.TouchArea"}, {"type": "KavoUtils.Depth.LayerRankedTouchPriority"})";
    Node& root =
        LoadScene(R"({"nodes": [)" + LayerNode("Root", LayerNode("A") + "," + LayerNode("B") + "," + LayerNode("C")) +
                      "," + R"({"name": "Piece", "components": [)" + LAYER + ", " + area + R"(]}]})",
                  "Root");
    Layer& piece = *World::Get().ActiveScene().Roots()[1]->GetComponent<Layer>();
    auto& touch = *piece.GetNode().GetComponent<KavoTouch::TouchArea>();
    LayerAt(root, "B").Add(piece);
    // Ranks run Root 0, A 1, B 2, so a child of B gets 3 and C is pushed to 4. Once the piece is
    // gone C is 3 again, and its new child gets 4.
    EXPECT_EQ(piece.Rank(), 3);
    EXPECT_EQ(touch.Priority(), 3);
    // Taken out, as a socket lets a piece go, and put in again elsewhere, as another socket takes it.
    LayerAt(root, "B").Remove(piece);
    LayerAt(root, "C").Add(piece);
    EXPECT_EQ(piece.Rank(), 4);
    EXPECT_EQ(touch.Priority(), 4);
}

TEST(DepthGroup, StacksMembersTowardsTheCameraAndRestacksOnReAdd) {
    Node& groupNode = Node::Create("Group");
    groupNode.SetPosition({0, 0, 2});
    DepthGroup& group = groupNode.AddComponent<DepthGroup>();
    group.Spacing = 0.5f;
    group.CompactOnRemove = true;
    group.IsElementContainer = true;
    std::vector<DepthGroupElement*> members;
    for (int i = 0; i < 3; ++i)
        members.push_back(&Node::Create("M" + std::to_string(i)).AddComponent<DepthGroupElement>());
    int depthEvents = 0, removals = 0;
    group.OnSetElementDepth.Subscribe([&depthEvents](DepthGroup&, IDepthGroupElement&) { ++depthEvents; });
    group.OnRemoveElement.Subscribe([&removals](DepthGroup&, IDepthGroupElement&) { ++removals; });
    for (auto* member : members)
        group.AddElement(*member);
    // Member i stands at world z 2 - 0.5 * i.
    EXPECT_FLOAT_EQ(members[0]->GetNode().Position().z, 2.0f);
    EXPECT_FLOAT_EQ(members[1]->GetNode().Position().z, 1.5f);
    EXPECT_FLOAT_EQ(members[2]->GetNode().Position().z, 1.0f);
    EXPECT_EQ(members[0]->GetNode().Parent(), &groupNode);

    // Adding a present member removes it first, hence the one removal event, and puts it last in
    // the list. The others close up: M1 goes to 2.0, M2 to 1.5, and M0 lands at 1.0.
    group.AddElement(*members[0]);  // to the front
    EXPECT_EQ(group.Elements().front(), members[1]);
    EXPECT_FLOAT_EQ(members[1]->GetNode().Position().z, 2.0f);
    EXPECT_FLOAT_EQ(members[0]->GetNode().Position().z, 1.0f);
    EXPECT_EQ(removals, 1);

    DepthGroupElement& stranger = Node::Create("Stranger").AddComponent<DepthGroupElement>();
    int before = depthEvents;
    group.RemoveElement(stranger);
    EXPECT_EQ(depthEvents, before);
    EXPECT_EQ(removals, 1);

    Node::DestroyImmediate(members[2]->GetNode());
    EXPECT_EQ(group.Elements().size(), 2u);
    group.RemoveElement(*members[1]);
    EXPECT_EQ(members[1]->GetDepthGroup(), nullptr);
    EXPECT_EQ(members[1]->GetNode().Parent(), nullptr);
}
