/*
 * Checks two UI behaviours on small scenes loaded from JSON: one fits a root rectangle's anchors
 * to the device's safe area, the other bounces the spacing of a layout group. The tests set the
 * device or the fields first, run frames, then read the resulting anchors or spacing.
 */
#include <gtest/gtest.h>

#include "foundation/scene_fixture.h"
#include "foundation/ui/layout_group_animation_behaviour.h"
#include "foundation/ui/safe_area_canvas_resizer.h"
#include "platform/device/device.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

using namespace Engine;
using FoundationTesting::Frame;
using FoundationTesting::LoadScene;

TEST(SafeAreaCanvasResizer, FitsTheRootToTheSafeArea) {
    struct Case {
        Rect safe;
        Vector2 min, max;
    };
    // Anchors are fractions of the screen height: 100 / 2400 = 0.041667 and (100 + 2200) / 2400 =
    // 0.958333. The full-screen case gives plain 0 and 1.
    const Case cases[] = {
        {{0, 0, 1080, 2400}, {0, 0}, {1, 1}},
        {{0, 100, 1080, 2200}, {0, 0.041667f}, {1, 0.958333f}},
    };
    Device::SetScreenSize(Vector2Int(1080, 2400));
    for (const Case& c : cases) {
        Device::SetSafeArea(c.safe);
        Node& canvas = LoadScene(R"({"nodes": [{"name": "Canvas", "components": [{"type": "Engine.RectTransform"},
            {"type": "Engine.Canvas"}, {"type": "KavoUI.SafeAreaCanvasResizer", "fields": {
            "m_RootRectTransform": {"ref": "Canvas/Root", "type": "Engine.RectTransform"}}}],
            "children": [{"name": "Root", "components": [{"type": "Engine.RectTransform",
            "fields": {"SizeDelta": [0, 0]}}]}]}]})",
                                 "Canvas");
        Frame();
        RectTransform& root = *canvas.Find("Root")->GetComponent<RectTransform>();
        EXPECT_NEAR(root.AnchorMin().x, c.min.x, 1e-5f);
        EXPECT_NEAR(root.AnchorMin().y, c.min.y, 1e-5f);
        EXPECT_NEAR(root.AnchorMax().x, c.max.x, 1e-5f);
        EXPECT_NEAR(root.AnchorMax().y, c.max.y, 1e-5f);
        Rect screen = KavoUI::CanvasExtentions::GetScreenRect(*canvas.GetComponent<Canvas>(), root);
        // The screen rectangle counts Y from the opposite edge to the safe area, hence the
        // subtraction: 2400 - 100 - 2200 = 100.
        EXPECT_NEAR(screen.Y, 2400.0f - c.safe.Y - c.safe.Height, 0.5f);
        EXPECT_NEAR(screen.Height, c.safe.Height, 0.5f);
        Node::DestroyImmediate(canvas);
    }
}

TEST(SafeAreaCanvasResizer, WithoutACanvasItSaysSoAndSkips) {
    Node& node = Node::Create("Loose");
    auto& resizer = node.AddComponent<KavoUI::SafeAreaCanvasResizer>();
    // Compared as a difference, since errors logged before this point are in the count too.
    int errors = Log::ErrorCount();
    EXPECT_EQ(resizer.GetCanvas(), nullptr);
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
}

namespace {

// The fields are pasted into the JSON as they are, so they must be whole members without outer
// braces or a trailing comma. The resting spacing is 4.
Node& Row(const std::string& fields) {
    return LoadScene(R"({"nodes": [{"name": "Row", "components": [{"type": "Engine.RectTransform"},
        {"type": "Engine.HorizontalLayoutGroup", "fields": {"Spacing": 4}},
        {"type": "KavoUI.LayoutGroupAnimationBehaviour", "fields": {)" +
                         fields + "}}]}]}",
                     "Row");
}

float Spacing(Node& row) {
    return row.GetComponent<LinearLayoutGroup>()->Spacing();
}

}  // namespace

// A curve that stays at 1 gives 4 + 10 x 1 = 14 for the whole bounce, so the widest value does not
// depend on where in the bounce a frame falls. The last check needs the 45 frames to end outside a
// bounce.
TEST(LayoutGroupAnimationBehaviour, BouncesEveryCycleAndSettlesExactly) {
    Node& row = Row(R"("m_TimeBeforeBounce": 0.5, "m_BounceDuration": 0.25, "m_BounceDistance": 10,
        "m_AnimationCurve": {"Keys": [{"Time": 0, "Value": 1}, {"Time": 1, "Value": 1}]})");
    Frame();
    EXPECT_FLOAT_EQ(Spacing(row), 4.0f);
    float widest = 0;
    for (int i = 0; i < 45; ++i) {
        Frame();
        widest = std::max(widest, Spacing(row));
    }
    EXPECT_FLOAT_EQ(widest, 14.0f);
    EXPECT_FLOAT_EQ(Spacing(row), 4.0f);  // back exactly, though the curve ends at 1
}

TEST(LayoutGroupAnimationBehaviour, ADeactivationMidBounceRestoresTheSpacingAndBouncesAgainLater) {
    Node& row = Row(R"("m_TimeBeforeBounce": 0, "m_BounceDuration": 1, "m_BounceDistance": 10,
        "m_AnimationCurve": {"Keys": [{"Time": 0, "Value": 1}, {"Time": 1, "Value": 1}]})");
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(Spacing(row), 14.0f);  // no wait: bouncing from the first frame
    row.SetActive(false);
    // No frame runs between the deactivation and this check, so the spacing must be restored by
    // the deactivation itself.
    EXPECT_FLOAT_EQ(Spacing(row), 4.0f);
    row.SetActive(true);
    Frame();
    // The bounce again starts from 4: had the widened spacing been taken as the resting one, this
    // would read 24.
    EXPECT_FLOAT_EQ(Spacing(row), 14.0f);
}
