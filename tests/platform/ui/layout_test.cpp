/*
 * Checks rectangle layout, row layout, canvas group inheritance and a graphic's mesh on small node
 * trees. No canvas is made and no frame is run: positions and sizes are read straight after the
 * setters, so they must be current on reading. Coordinates are relative to the parent's pivot,
 * which stays at its centre here.
 */
#include <gtest/gtest.h>

#include "platform/scene/node.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

using namespace Engine;

namespace {

RectTransform& AddRect(Node& node, Vector2 size) {
    RectTransform& rect = node.AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    return rect;
}

}  // namespace

TEST(RectTransform, AnchorsPivotAndStretch) {
    Node& root = Node::Create("Root");
    AddRect(root, {400, 200});
    Node& child = Node::Create("Child", &root);
    RectTransform& rect = AddRect(child, {0, 0});
    // Stretched over the parent with a 10 unit inset on each side.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({-20, -20});
    // Stretched anchors span the full 400 x 200, and the negative size delta takes 20 off each
    // axis.
    EXPECT_EQ(rect.Size(), Vector2(380, 180));
    EXPECT_EQ(child.LocalPosition(), Vector3(0, 0, 0));
    // Pinned to the lower left corner by its own lower left.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({50, 30});
    rect.SetAnchoredPosition({5, 5});
    // The parent's lower left corner is at (-200, -100) from its centre. The anchored position
    // adds (5, 5).
    EXPECT_EQ(child.LocalPosition(), Vector3(-195, -95, 0));
    auto corners = rect.GetWorldCorners();
    // Index 2 is the upper right corner: (-195 + 50, -95 + 30).
    EXPECT_EQ(corners[2], Vector3(-145, -65, 0));
}

TEST(LayoutGroup, RowWithSpacingCentred) {
    Node& row = Node::Create("Row");
    AddRect(row, {300, 100});
    HorizontalLayoutGroup& group = row.AddComponent<HorizontalLayoutGroup>();
    group.SetChildAlignment(TextAnchor::MiddleCenter);
    Node* items[3];
    for (auto& item : items) {
        item = &Node::Create("Item", &row);
        AddRect(*item, {40, 40});
    }
    // Set after the items are in place, so the change has to lay the row out again.
    group.SetSpacing(10);
    // 3 x 40 + 2 x 10 = 140 wide, centred in 300: starts at -70.
    EXPECT_FLOAT_EQ(items[0]->LocalPosition().x, -50);
    // Items are placed by their centres: the first at -70 + 20 = -50, the next ones 40 + 10
    // further each.
    EXPECT_FLOAT_EQ(items[1]->LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(items[2]->LocalPosition().x, 50);
    EXPECT_FLOAT_EQ(items[2]->LocalPosition().y, 0);
}

TEST(CanvasGroup, AlphaMultipliesAndInteractionStopsAtIgnoringGroup) {
    Node& outer = Node::Create("Outer");
    outer.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    outer.GetComponent<CanvasGroup>()->SetInteractable(false);
    Node& inner = Node::Create("Inner", &outer);
    CanvasGroup& group = inner.AddComponent<CanvasGroup>();
    group.SetAlpha(0.5f);
    // Both groups count: 0.5 x 0.5.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(inner), 0.25f);
    // The inner group allows interaction itself; the outer one denies it for everything below.
    EXPECT_FALSE(CanvasGroup::IsInteractable(inner));
    // Cuts off the outer group for alpha and interaction alike, leaving the inner group's own
    // values.
    group.SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(inner), 0.5f);
    EXPECT_TRUE(CanvasGroup::IsInteractable(inner));
}

TEST(Graphic, BuildsItsRectangleAndRaycastsInside) {
    Node& node = Node::Create("G");
    AddRect(node, {100, 50});
    Graphic& graphic = node.AddComponent<Graphic>();
    const Mesh& mesh = graphic.UpdateMesh();
    // Two triangles that share two corners: four vertices, six indices.
    EXPECT_EQ(mesh.Vertices().size(), 4u);
    EXPECT_EQ(mesh.Indices().size(), 6u);
    Matrix4 identity(1.0f);
    // The rectangle reaches from -50 to 50 and from -25 to 25, so the first point is just inside
    // and the second one unit past the right edge.
    EXPECT_TRUE(graphic.Raycast({49, 24}, identity));
    EXPECT_FALSE(graphic.Raycast({51, 0}, identity));
}
