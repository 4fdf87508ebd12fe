#include "platform/render/line_renderer.h"
#include "platform/render/render_fixture.h"

using namespace Testing;

namespace {

LineRenderer& AddLine(std::vector<Vector3> points, float width) {
    Node& node = Node::Create("line");
    auto& line = node.AddComponent<LineRenderer>();
    line.SetPositions(std::move(points));
    line.SetStartWidth(width);
    line.SetEndWidth(width);
    line.SetSharedMaterial(std::make_shared<Material>(Shader::Find("Kavo Kavo/Core/Vertex Color Opaque")));
    return line;
}

}  // namespace

TEST_F(RenderTest, LineCoversItsWidthWithColourAlongItsLength) {
    LineRenderer& line = AddLine({{8, 32, 0}, {56, 32, 0}}, 8);
    line.SetStartColor({1, 0, 0, 1});
    line.SetEndColor({0, 0, 1, 1});
    Frame();
    Color32 start = Pixel(10, 32), end = Pixel(54, 32);
    EXPECT_GT(start.r, 200);
    EXPECT_LT(start.b, 50);
    EXPECT_GT(end.b, 200);
    EXPECT_LT(end.r, 50);
    EXPECT_NE(Pixel(32, 35), BLACK);  // inside the 8 units
    EXPECT_EQ(Pixel(32, 38), BLACK);  // outside them
    EXPECT_EQ(Pixel(4, 32), BLACK);   // square end: nothing past the point
    // Round caps reach half the width past each end.
    line.SetCapVertices(8);
    Frame();
    EXPECT_NE(Pixel(5, 32), BLACK);
    EXPECT_EQ(Pixel(5, 36), BLACK);
}

TEST_F(RenderTest, LineSpacesCornersLoopsAndWidthCurve) {
    // Local space follows the node; world space ignores it.
    LineRenderer& local = AddLine({{0, 0, 0}, {20, 0, 0}}, 4);
    local.SetUseWorldSpace(false);
    local.GetNode().SetPosition({10, 10, 0});
    LineRenderer& world = AddLine({{10, 54, 0}, {30, 54, 0}}, 4);
    world.GetNode().SetPosition({100, 100, 0});
    Frame();
    EXPECT_NE(Pixel(20, 10), BLACK);
    EXPECT_NE(Pixel(20, 54), BLACK);

    // A sharp corner stays within its mitre limit, and a rounded one fills the outer wedge.
    LineRenderer& corner = AddLine({{36, 20, 0}, {56, 20, 0}, {36, 24, 0}}, 4);
    Frame();
    EXPECT_EQ(Pixel(63, 21), BLACK);  // a raw mitre would spike far beyond x 60
    corner.SetCornerVertices(4);
    Frame();
    EXPECT_NE(Pixel(57, 20), BLACK);

    // A loop closes the shape; degenerate input draws nothing and never produces NaN.
    LineRenderer& loop = AddLine({{36, 36, 0}, {56, 36, 0}, {56, 46, 0}, {36, 46, 0}}, 2);
    loop.SetLoop(true);
    LineRenderer& odd = AddLine({{5, 30, 0}, {5, 30, 0}}, 3);
    Frame();
    SavePng("/tmp/pudlet_line_shapes.png");
    EXPECT_NE(Pixel(36, 41), BLACK);  // the closing edge
    EXPECT_EQ(Pixel(46, 41), BLACK);  // the inside
    EXPECT_TRUE(odd.DrawnMesh()->Indices().empty());
    for (const Vector3& v : loop.DrawnMesh()->Vertices())
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));

    // A width curve narrows the line to nothing at its end.
    LineRenderer& taper = AddLine({{4, 2, 0}, {60, 2, 0}}, 1);
    taper.SetWidthCurve(AnimationCurve::Linear(0, 3, 1, 0));
    EXPECT_FLOAT_EQ(taper.StartWidth(), 3);
    EXPECT_FLOAT_EQ(taper.EndWidth(), 0);
}

TEST_F(RenderTest, RopeLookingStroke) {
    Cam->SetBackgroundColor({0.95f, 0.92f, 0.85f, 1});
    std::vector<Vector3> rope;
    for (int i = 0; i <= 24; ++i) {
        float t = static_cast<float>(i) / 24;
        rope.push_back({6 + t * 52, 40 - 24 * std::sin(t * 3.14159f) * 0.9f + 4 * std::sin(t * 12), 0});
    }
    LineRenderer& line = AddLine(rope, 5);
    line.SetSharedMaterial(Blended());
    line.SetCapVertices(6);
    line.SetCornerVertices(3);
    line.SetStartColor({0.55f, 0.3f, 0.1f, 1});
    line.SetEndColor({0.85f, 0.6f, 0.25f, 1});
    Frame();
    SavePng("/tmp/pudlet_rope.png");
    Color32 middle = Pixel(32, 40 - 22 + static_cast<int>(4 * std::sin(6.0f)));
    EXPECT_LT(middle.b, 120);  // rope colour, not the pale background
}
