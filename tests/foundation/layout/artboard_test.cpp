/*
 * Lays out boards for made-up screens and checks where the elements end up. Screen size, density
 * and safe area are static device state, so a test sets them first and then loads its board. The
 * board shows its full 640 units of height and as much width as the screen's shape allows, and
 * elements are placed against those visible bounds. Sizes and margins given in points depend on
 * the density too.
 */
#include <gtest/gtest.h>

#include "foundation/layout/align.h"
#include "foundation/layout/anchor.h"
#include "foundation/layout/artboard.h"
#include "foundation/layout/overlay.h"
#include "foundation/layout/scale.h"
#include "foundation/layout/screen_utility.h"
#include "foundation/layout/size_in_points.h"
#include "foundation/scene_fixture.h"
#include "platform/device/device.h"

using namespace Engine;
using namespace KavoLayout;
using FoundationTesting::LoadScene;

namespace {

// Half the size is 50 by 40, taken from Extents because renderer bounds are off. The extra text
// joins the Align fields and must begin with a comma.
std::string Button(const std::string& name, const std::string& mode, const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "components": [{"type": "KavoLayout.Align", "fields": {"m_Mode": ")" + mode +
           R"(", "UseRendererBounds": false, "Extents": [50, 40])" + extra + "}}]}";
}

Node& Board(const std::vector<std::string>& children) {
    std::string list;
    for (const auto& child : children)
        list += (list.empty() ? "" : ", ") + child;
    return LoadScene(R"({"nodes": [{"name": "Board", "components": [{"type": "KavoLayout.Artboard"}], "children": [)" +
                         list + "]}]}",
                     "Board");
}

// Density defaults to 160, at which a screen 640 pixels high is also 640 points high.
void Screen(int width, int height, float dpi = 160.0f) {
    Device::SetScreenSize(Vector2Int(width, height));
    Device::SetDpi(dpi);
}

}  // namespace

TEST(Artboard, ShowsTheFullHeightAndTheScreensShareOfWidth) {
    struct Case {
        int width, height;
        float visibleWidth;
    };
    // Visible width is 640 * width / height, so the first case gives 640 * 2400 / 1080 = 1422.22.
    // The last case has the board's own shape and shows exactly its 1136 units.
    for (Case c : {Case{2400, 1080, 1422.22f}, Case{2048, 1536, 853.33f}, Case{1136, 640, 1136.0f}}) {
        Screen(c.width, c.height);
        Node& board = Board(
            {Button("TopLeft", "TopLeft"), Button("BottomRight", "BottomRight"), Button("TopCenter", "TopCenter")});
        Artboard& artboard = *board.GetComponent<Artboard>();
        Bounds visible = artboard.GetBounds();
        EXPECT_NEAR(visible.Size().x, c.visibleWidth, 0.01f) << c.width;
        EXPECT_FLOAT_EQ(visible.Size().y, 640.0f);
        EXPECT_FLOAT_EQ(visible.Center.x, 568.0f);  // centred on the design board
        // The board runs right and down from its origin, so its middle is at (568, -320).
        EXPECT_FLOAT_EQ(visible.Center.y, -320.0f);
        Camera& camera = artboard.GetCamera();
        EXPECT_FLOAT_EQ(camera.OrthographicSize(), 320.0f);
        EXPECT_FLOAT_EQ(camera.GetNode().Position().x, 568.0f);
        // The corner buttons sit in the visible corners, whatever the screen.
        Vector3 topLeft = board.Find("TopLeft")->Position();
        // On the 4:3 screen the left edge is 568 - 426.67 = 141.33, so the button lies at 191.33,
        // well inside the board's own edge.
        EXPECT_NEAR(topLeft.x, visible.Min().x + 50.0f, 0.01f);
        EXPECT_NEAR(topLeft.y, visible.Max().y - 40.0f, 0.01f);
        Vector3 bottomRight = board.Find("BottomRight")->Position();
        EXPECT_NEAR(bottomRight.x, visible.Max().x - 50.0f, 0.01f);
        EXPECT_NEAR(bottomRight.y, visible.Min().y + 40.0f, 0.01f);
        EXPECT_NEAR(board.Find("TopCenter")->Position().x, 568.0f, 0.01f);
        EXPECT_EQ(board.Find("TopLeft")->Layer(), 0);
        EXPECT_EQ(camera.CullingMask(), 1u);
        Node::DestroyImmediate(board);
    }
}

TEST(Artboard, TheMadeCameraSitsTenUnitsBackWhereverTheBoardIs) {
    Screen(1136, 640);
    Node& board = Node::Create("Board");
    board.SetPosition({100, 200, 5});
    Artboard& artboard = board.AddComponent<Artboard>();
    Node& camera = artboard.GetCamera().GetNode();
    EXPECT_EQ(camera.Parent(), &board);
    // World z is -10 although the board is at z 5; the board's own depth is not added.
    EXPECT_FLOAT_EQ(camera.Position().z, -10.0f);
    EXPECT_FLOAT_EQ(artboard.GetCamera().NearClip(), 1.0f);
}

TEST(Align, OnlyTheBottomCentreTakesTheBottomInset) {
    Screen(1136, 640);
    // One pixel is one board unit here, so the insets can be read as units. The right side loses
    // 1136 - 40 - 1056 = 40, and the top nothing, since 64 + 576 = 640.
    Device::SetSafeArea(Rect{40, 64, 1056, 576});  // 40 px each side, 64 px at the bottom
    Node& board = Board({Button("BottomLeft", "BottomLeft"), Button("BottomCenter", "BottomCenter"),
                         Button("Padded", "TopRight", R"(, "m_Padding": [10, 5])")});
    // The side inset moves the left button in, yet the 64 at the bottom is left out for it and
    // added just for the centre one.
    EXPECT_FLOAT_EQ(board.Find("BottomLeft")->Position().y, -640.0f + 40.0f);
    EXPECT_FLOAT_EQ(board.Find("BottomLeft")->Position().x, 40.0f + 50.0f);
    EXPECT_FLOAT_EQ(board.Find("BottomCenter")->Position().y, -640.0f + 40.0f + 64.0f);
    EXPECT_FLOAT_EQ(board.Find("Padded")->Position().x, 1136.0f - 40.0f - 60.0f);
    EXPECT_FLOAT_EQ(board.Find("Padded")->Position().y, -45.0f);
}

TEST(ArtboardElement, AnElementWithoutAnArtboardAboveIsMisuse) {
    Node& lonely = Node::Create("Lonely");
    Align& align = lonely.AddComponent<Align>();
    align.SetMode(AlignMode::TopLeft);
    try {
        align.Apply();
        FAIL();
    } catch (const InvalidOperation& error) {
        EXPECT_STREQ(error.what(), "Lonely must be a child of Artboard component");
    }
    lonely.AddComponent<Artboard>();  // on itself: only parents count
    EXPECT_THROW(align.Apply(), InvalidOperation);
}

TEST(ScreenUtility, PointsFollowTheDensityOfThisPlatformsScreens) {
    Screen(1920, 1080, 400.0f);
    EXPECT_FLOAT_EQ(ScreenUtility::PointsToPixelsRatio(), 1.35f);
    // 1080 pixels / 1.35 = 800 points. At 200 dpi the ratio is 1 and points equal pixels.
    EXPECT_FLOAT_EQ(ScreenUtility::HeightInPoints(), 800.0f);
    EXPECT_TRUE(ScreenUtility::IsRetina());
    EXPECT_FALSE(ScreenUtility::IsPhone());
    EXPECT_TRUE(ScreenUtility::IsKindle());
    Screen(1920, 1080, 200.0f);
    EXPECT_FLOAT_EQ(ScreenUtility::PointsToPixelsRatio(), 1.0f);
    EXPECT_FLOAT_EQ(ScreenUtility::HeightInPoints(), 1080.0f);
}

TEST(Scale, TheReferencePhoneIsAPhoneAndABitLargerIsNot) {
    Screen(1980, 1080, 401.0f);
    EXPECT_EQ(Scale::Device(), ScaleDevice::Phone);
    // The same pixels at a lower density make a larger screen: the diagonal grows from about 5.62
    // to 5.64 inches, just past what counts as a phone.
    Screen(1980, 1080, 400.0f);
    EXPECT_EQ(Scale::Device(), ScaleDevice::Tablet);

    Node& board =
        Board({R"({"name": "Big", "components": [
        {"type": "KavoLayout.Scale", "fields": {"m_Factors": [1, 2, 3]}},
        {"type": "KavoLayout.Align", "fields": {"m_Mode": "TopLeft", "UseRendererBounds": false,
         "Extents": [10, 10], "m_Padding": [5, 5]}}]})",
               R"({"name": "Odd", "components": [{"type": "KavoLayout.Scale", "fields": {"m_Factors": [4, 4]}}]})"});
    Node& big = *board.Find("Big");
    big.GetComponent<Scale>()->Apply();
    EXPECT_EQ(big.LocalScale(), Vector3(3.0f));
    // Padding grows with the factor: 5 * 3 on top of the scaled half size of 30.
    EXPECT_NEAR(big.Position().x, board.GetComponent<Artboard>()->GetBounds().Min().x + 30.0f + 15.0f, 0.01f);
    board.Find("Odd")->GetComponent<Scale>()->Apply();
    // Two factors instead of three are not applied, so the scale stays 1.
    EXPECT_EQ(board.Find("Odd")->LocalScale(), Vector3(1.0f));
}

TEST(SizeInPoints, DerivesItsHeightsOnceAndSizesByTheKindleColumn) {
    Screen(1136, 640, 160.0f);  // 640 points high, one unit a point
    Node& board = Board({R"({"name": "Home", "components": [{"type": "KavoLayout.SizeInPoints", "fields": {
        "UseRendererBounds": false, "Extents": [50, 50]}}], "children": [
        {"name": "Corner", "components": [{"type": "KavoLayout.Anchor", "fields": {"Alignment": "TopRight",
         "UseRendererBounds": false, "Extents": [5, 5], "MarginInPointsPhone": [10, 20]}}]}]})"});
    SizeInPoints& size = *board.Find("Home")->GetComponent<SizeInPoints>();
    // Woken at 100 points high: on this platform's screens the authored height is the pad's.
    EXPECT_EQ(size.HeightInPointsPad, 66);
    EXPECT_EQ(size.HeightInPointsPhone, 42);
    EXPECT_EQ(size.HeightInPointsKindle, 90);
    EXPECT_NEAR(size.HeightInPoints(), 90.0f, 1e-3f);
    // The element now shows at 90 points, so deriving again would start from another height than
    // at first. A second Init must therefore change nothing.
    size.Init();
    EXPECT_EQ(size.HeightInPointsPad, 66);

    Vector3 corner = board.Find("Home/Corner")->Position();
    Bounds visible = board.GetComponent<Artboard>()->GetBounds();
    // The corner's extents shrink with its parent, which went from 100 to 90 units high: 5 * 0.9 =
    // 4.5.
    float cornerHalf = 5.0f * board.Find("Home")->LocalScale().x;
    EXPECT_NEAR(corner.x + cornerHalf, visible.Max().x - 10.0f, 1e-3f);
    EXPECT_NEAR(corner.y + cornerHalf, visible.Max().y - 20.0f, 1e-3f);
}

TEST(SizeInPoints, WritingAHeightOfAFlatElementLeavesItsScale) {
    Screen(1136, 640);
    Node& board = Board({R"({"name": "Flat", "components": [{"type": "KavoLayout.SizeInPoints", "fields": {
        "UseRendererBounds": false, "Extents": [50, 0]}}]})"});
    Node& flat = *board.Find("Flat");
    flat.SetLocalScale(Vector3(2.0f));
    // With zero height no scale can reach 100 points, and dividing by it would give infinity, so
    // the old scale of 2 stays.
    flat.GetComponent<SizeInPoints>()->SetHeightInPoints(100.0f);
    EXPECT_EQ(flat.LocalScale(), Vector3(2.0f));
}

TEST(Overlay, ShowsOnlyTheCutOutsOfTheChosenScreen) {
    Node& root = Node::Create("Overlay");
    auto& overlay = root.AddComponent<KavoLayout::Overlay>();
    Node& left = Node::Create("Left", &root);
    Node& right = Node::Create("Right", &root);
    left.AddComponent<KavoLayout::OverlayElement>();
    right.AddComponent<KavoLayout::OverlayElement>();
    overlay.SetActiveOverlay(KavoLayout::OverlayType::None);
    EXPECT_TRUE(left.ActiveSelf());  // both are of type None
    // Node names play no part: neither element was given a type, so even the one called Left is
    // hidden.
    overlay.SetActiveOverlay(KavoLayout::OverlayType::iPhoneX_Notch_Left);
    EXPECT_FALSE(left.ActiveSelf());
    EXPECT_FALSE(right.ActiveSelf());
}
