// Ribbons along a cubic Bézier curve: their samples, mesh layout, widths and colours, when they are built and
// refreshed, the walk along the curve, the knob-and-tube kind, and a ribbon drawn on screen.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/render_fixture.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "playset/rigs/bezier/bezier_renderer.h"

using namespace Engine;
using KavoPlayset::Bezier::BezierRenderer;
using KavoPlayset::Bezier::KnobAndTubeBezierRenderer;

namespace {

constexpr float EPSILON = 1e-4f;

// One step of the world at 60 frames a second, in which active renderers build or refresh their
// meshes.
void Frame() {
    World::Get().Frame(1.0f / 60.0f);
}

/// A renderer of the given kind with four control nodes at the given local places.
template <class T = BezierRenderer>
T& MakeCurve(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, BezierRenderer::UpdateMode mode, int samples = 24) {
    Node& node = Node::Create("Curve");
    // The node stays inactive until mode, sample count and control points are set, so the renderer
    // does not start on a half-configured curve.
    node.SetActive(false);
    auto& curve = node.AddComponent<T>();
    curve.SetUpdateMode(mode);
    curve.SetSampleCount(samples);
    // Creates the four control nodes, so it must come before they are positioned below.
    curve.MenuAddControlPoints();
    curve.StartPoint()->SetLocalPosition(p0);
    curve.StartControl()->SetLocalPosition(p1);
    curve.EndControl()->SetLocalPosition(p2);
    curve.EndPoint()->SetLocalPosition(p3);
    node.SetActive(true);
    return curve;
}

/// A straight curve along x from 0 to 3.
template <class T = BezierRenderer>
T& StraightCurve(BezierRenderer::UpdateMode mode, int samples = 24) {
    return MakeCurve<T>({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, mode, samples);
}

// Gives the full width at a sample: its two edge vertices lie next to each other, at 2 * sample
// and 2 * sample + 1.
float Width(BezierRenderer& curve, size_t sample) {
    return glm::length(curve.MeshVertices()[2 * sample] - curve.MeshVertices()[2 * sample + 1]);
}

}  // namespace

TEST(BezierRenderer, TheRibbonHasTwoVerticesASampleAndTwoClockwiseTrianglesASegment) {
    struct Case {
        int samples;
        size_t vertices, indices;
    };
    // For n samples there are 2n vertices and 6(n - 1) indices: 24 samples give 48 vertices and 23
    // segments of 6 indices, 138 in all.
    for (Case c : {Case{2, 4, 6}, Case{24, 48, 138}}) {
        BezierRenderer& curve = StraightCurve(BezierRenderer::UpdateMode::Continuous, c.samples);
        Frame();
        ASSERT_TRUE(curve.Mesh()) << c.samples;
        EXPECT_EQ(curve.Mesh()->Name(), "Dynamic Curve Mesh");
        EXPECT_EQ(curve.Mesh()->Vertices().size(), c.vertices) << c.samples;
        EXPECT_EQ(curve.Mesh()->Indices().size(), c.indices) << c.samples;
        EXPECT_EQ(curve.Mesh()->Colors().size(), c.vertices) << c.samples;
        EXPECT_TRUE(curve.Mesh()->Uvs().empty());
        ASSERT_TRUE(curve.MeshGameObject());
        EXPECT_EQ(curve.MeshGameObject()->Name(), "Mesh");
        EXPECT_EQ(curve.MeshGameObject()->Parent(), &curve.GetNode());
        EXPECT_FLOAT_EQ(curve.MeshGameObject()->LocalScale().z, 1.001f);
    }
    // Along +x the even vertices lie on the right of the travel, below the curve.
    BezierRenderer& curve = StraightCurve(BezierRenderer::UpdateMode::Continuous, 2);
    Frame();
    const auto& v = curve.Mesh()->Vertices();
    // The default width is 0.25, so each edge lies 0.125 from the curve.
    EXPECT_NEAR(v[0].y, -0.125f, EPSILON);
    EXPECT_NEAR(v[1].y, 0.125f, EPSILON);
    // The two triangles share the edge between vertices 1 and 2 and wind the same way.
    EXPECT_EQ(curve.Mesh()->Indices(), (std::vector<uint32_t>{0, 1, 2, 2, 1, 3}));
    // Clockwise seen with x right and y up: the signed area of the first triangle is negative.
    Vector3 a = v[0], b = v[1], c = v[2];
    // With a = (0, -0.125), b = (0, 0.125) and c = (3, -0.125) this is 0 * 0 - 3 * 0.25 = -0.75.
    EXPECT_LT((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y), 0.0f);
}

TEST(BezierRenderer, WidthFollowsTheThicknessModeAndTheCurveGivesHalfWidths) {
    struct Case {
        BezierRenderer::ThicknessMode mode;
        float start, end;  // full widths at the first and last sample
    };
    // No thickness values are set, so these widths come from the renderer's defaults. Constant and
    // Linear state full widths, while the curve's values count from the centre line to one edge,
    // so 0.1 to 0.2 there gives 0.2 to 0.4 here.
    for (Case c : {Case{BezierRenderer::ThicknessMode::Constant, 0.25f, 0.25f},
                   Case{BezierRenderer::ThicknessMode::Linear, 0.1f, 0.2f},
                   Case{BezierRenderer::ThicknessMode::Curve, 0.2f, 0.4f}}) {
        BezierRenderer& curve = StraightCurve(BezierRenderer::UpdateMode::Manual, 5);
        curve.SetThickness(c.mode);
        // A Manual renderer builds no mesh by itself, so the width can be measured only after this
        // call.
        curve.RebuildMesh();
        EXPECT_NEAR(Width(curve, 0), c.start, EPSILON) << static_cast<int>(c.mode);
        EXPECT_NEAR(Width(curve, 4), c.end, EPSILON) << static_cast<int>(c.mode);
    }
}

TEST(BezierRenderer, ModesDecideWhenTheMeshIsBuiltAndRefreshed) {
    BezierRenderer& manual = StraightCurve(BezierRenderer::UpdateMode::Manual);
    Frame();
    // In Manual mode the renderer switches itself off, so frames neither sample the curve nor
    // build a mesh.
    EXPECT_FALSE(manual.Enabled());
    EXPECT_FALSE(manual.Mesh());
    manual.ManualUpdate();  // samples only: there is no mesh to refresh
    EXPECT_NEAR(manual.CurvePoints().back().x, 3.0f, EPSILON);
    EXPECT_FALSE(manual.Mesh());

    BezierRenderer& once = StraightCurve(BezierRenderer::UpdateMode::Once);
    Frame();
    // Once builds in its first frame and then switches off in the same way, but leaves a mesh
    // behind.
    EXPECT_FALSE(once.Enabled());
    ASSERT_TRUE(once.Mesh());
    once.EndPoint()->SetLocalPosition({6, 0, 0});
    Frame();
    EXPECT_NEAR(once.Mesh()->Vertices().back().x, 3.0f, EPSILON);  // it no longer follows its nodes

    BezierRenderer& continuous = StraightCurve(BezierRenderer::UpdateMode::Continuous);
    Frame();
    EXPECT_TRUE(continuous.Enabled());
    continuous.EndPoint()->SetLocalPosition({6, 0, 0});
    // PointAt reads the control nodes directly, whereas the mesh holds the samples of the last
    // refresh.
    EXPECT_NEAR(continuous.PointAt(1.0f).x, 6.0f, EPSILON);              // at once
    EXPECT_NEAR(continuous.Mesh()->Vertices().back().x, 3.0f, EPSILON);  // only at the next refresh
    Frame();
    EXPECT_NEAR(continuous.Mesh()->Vertices().back().x, 6.0f, EPSILON);
    // The bounds must grow with the vertices, or they would still describe the shorter curve.
    EXPECT_NEAR(continuous.Mesh()->GetBounds().Max().x, 6.0f, EPSILON);
}

TEST(BezierRenderer, SampleCountAndColourModeTakeEffectOnlyAtTheNextRebuild) {
    BezierRenderer& curve = StraightCurve(BezierRenderer::UpdateMode::Manual, 4);
    curve.SetColour(BezierRenderer::ColourMode::None);
    curve.RebuildMesh();
    EXPECT_TRUE(curve.Mesh()->Colors().empty());
    curve.SetColour(BezierRenderer::ColourMode::Constant);
    curve.SetColourIsDynamic(true);
    curve.SetSampleCount(10);
    // A refresh keeps the layout of the last rebuild: still 4 samples, and no colours, because the
    // mesh was built without them.
    curve.ManualUpdate();
    EXPECT_TRUE(curve.Mesh()->Colors().empty());
    EXPECT_EQ(curve.CurvePoints().size(), 4u);
    curve.RebuildMesh();
    EXPECT_EQ(curve.CurvePoints().size(), 10u);
    // Ten samples with two vertices each need 20 colours. The red below is the default constant
    // colour.
    ASSERT_EQ(curve.Mesh()->Colors().size(), 20u);
    EXPECT_EQ(curve.Mesh()->Colors()[0], (Color32{255, 0, 0, 255}));

    // A gradient colours both vertices of a sample alike, by the sample's place along the curve.
    Gradient gradient;
    // The first list holds colours with their places along the curve, blue at 0 and green at 1;
    // the second keeps alpha at 1 throughout.
    gradient.SetKeys({{{0, 0, 1, 1}, 0.0f}, {{0, 1, 0, 1}, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    curve.SetColourGradient(gradient);
    curve.SetColour(BezierRenderer::ColourMode::Gradient);
    // No rebuild is needed this time: the mesh already has a colour for each vertex, and the
    // colour was marked as dynamic above.
    curve.ManualUpdate();
    const auto& colours = curve.Mesh()->Colors();
    EXPECT_EQ(colours[0], (Color32{0, 0, 255, 255}));
    EXPECT_EQ(colours[1], colours[0]);
    // Entry 19 is the second vertex of the tenth and last sample, at the curve's end.
    EXPECT_EQ(colours[19], (Color32{0, 255, 0, 255}));
}

TEST(BezierRenderer, InvalidInputBuildsNothingAndRefreshesNothing) {
    // One sample makes no segment; two are the smallest count that the other tests build a ribbon
    // from.
    BezierRenderer& curve = StraightCurve(BezierRenderer::UpdateMode::Manual, 1);
    EXPECT_FALSE(curve.IsCurveInputValid());
    curve.RebuildMesh();
    EXPECT_FALSE(curve.Mesh());
    curve.SetSampleCount(8);
    // The sample count is valid by now, so the lost control node alone makes the input invalid.
    // Updating must then do nothing rather than reach for the node.
    Node::DestroyImmediate(*curve.EndControl());
    EXPECT_FALSE(curve.IsCurveInputValid());
    curve.ManualUpdate();
    EXPECT_FALSE(curve.Mesh());
}

TEST(BezierRenderer, PointsAreInTheRenderersFrameAndTheWalkCoversItsRangeInOrder) {
    BezierRenderer& curve = StraightCurve(BezierRenderer::UpdateMode::Manual);
    // The control nodes move along with their parent, so the start point is placed again in world
    // space. World x 11 is 1 in the renderer's frame, and that is what PointAt returns.
    curve.GetNode().SetPosition({10, 5, 0});
    curve.StartPoint()->SetPosition({11, 5, 0});
    EXPECT_NEAR(curve.PointAt(0.0f).x, 1.0f, EPSILON);
    EXPECT_NEAR(curve.TangentAt(0.5f).y, 0.0f, EPSILON);

    struct Case {
        Vector2 range;
        float first, last;
    };
    // A reversed range is put in order, (0.8, 0.2) becoming 0.2 to 0.8, and one that reaches past
    // the curve is clipped to 0 to 1.
    for (Case c : {Case{{0.8f, 0.2f}, 0.2f, 0.8f}, Case{{-1.0f, 2.0f}, 0.0f, 1.0f}}) {
        BezierRenderer::PathEnumerator walk = curve.GetPointsEnumerator(5, c.range);
        EXPECT_FLOAT_EQ(walk.Range.x, c.first);
        EXPECT_FLOAT_EQ(walk.Range.y, c.last);
        int count = 0;
        Vector3 first{0.0f}, last{0.0f};
        // The walk begins before its first point, at index -1, so MoveNext has to be called before
        // Current. Its five points include both ends of the range.
        while (walk.MoveNext()) {
            if (count == 0)
                first = walk.Current();
            last = walk.Current();
            ++count;
        }
        EXPECT_EQ(count, 5);
        EXPECT_NEAR(first.x, curve.PointAt(c.first).x, EPSILON);
        EXPECT_NEAR(last.x, curve.PointAt(c.last).x, EPSILON);
        walk.Reset();
        EXPECT_EQ(walk.Index, -1);
    }
    // Without arguments the walk takes as many points as the curve has samples.
    EXPECT_EQ(curve.GetPointsEnumerator().Count, 24);
}

TEST(KnobAndTubeBezierRenderer, EverySegmentIsATubeQuadAndEverySampleAClosedKnob) {
    auto& curve = StraightCurve<KnobAndTubeBezierRenderer>(BezierRenderer::UpdateMode::Continuous, 2);
    Frame();
    ASSERT_TRUE(curve.Mesh());
    // This counts the rim only; the centre adds a thirteenth vertex to each knob.
    EXPECT_EQ(curve.KnobVertCount(), 12);
    const auto& vertices = curve.Mesh()->Vertices();
    const auto& indices = curve.Mesh()->Indices();
    // One tube segment has 4 vertices and each of the two knobs 13, so 4 + 2 * 13 = 30. The
    // indices are 6 for the tube and 12 triangles for each knob: 6 + 2 * 36 = 78.
    EXPECT_EQ(vertices.size(), 30u);
    EXPECT_EQ(indices.size(), 78u);
    // The second knob's centre sits on the last sample and its rim at the half width round it.
    EXPECT_NEAR(vertices[17].x, 3.0f, EPSILON);
    for (size_t j = 18; j < 30; ++j)
        EXPECT_NEAR(glm::length(vertices[j] - vertices[17]), 0.125f, EPSILON) << j;
    // Each knob is a fan round its centre whose rim vertices are each used twice.
    std::vector<int> uses(vertices.size(), 0);
    // Indices 6 to 41 are the first knob's 12 triangles. The centre is in each of them, and a rim
    // vertex is shared by two neighbours; a gap in the ring would leave two rim vertices used only
    // once.
    for (size_t i = 6; i < 42; ++i)
        ++uses[indices[i]];
    EXPECT_EQ(uses[4], 12);
    for (size_t j = 5; j < 17; ++j)
        EXPECT_EQ(uses[j], 2) << j;
    for (uint32_t index : indices)
        EXPECT_LT(index, vertices.size());
    EXPECT_EQ(curve.Mesh()->Colors().size(), 30u);
}

// Gives the drawing test a suite name of its own on top of the shared render fixture.
class BezierRibbonDrawing : public Testing::RenderTest {};

TEST_F(BezierRibbonDrawing, AnArchedRibbonIsDrawnInItsColourAlongTheCurve) {
    // At t = 0.5 the curve is at x = (8 + 3 * 20 + 3 * 44 + 56) / 8 = 32 and y = (20 + 3 * 50 + 3
    // * 50 + 20) / 8 = 42.5. With a width of 6 the ribbon there covers y from 39.5 to 45.5, so the
    // pixels probed at 30 and 50 lie clear of it.
    BezierRenderer& curve =
        MakeCurve({8, 20, 0}, {20, 50, 0}, {44, 50, 0}, {56, 20, 0}, BezierRenderer::UpdateMode::Continuous, 32);
    curve.SetConstantThickness(6.0f);
    curve.SetConstantColour({0.95f, 0.44f, 0.36f, 1.0f});
    curve.SetSharedMaterial(Opaque());
    Frame();
    Frame();
    SavePng((::testing::TempDir() + "bezier_ribbon.png").c_str());
    // The float colour above in bytes: 0.95, 0.44 and 0.36 times 255 round to 242, 112 and 92.
    Color32 coral{242, 112, 92, 255};
    Color32 top = Pixel(32, 42);  // the curve's highest point, at t = 0.5
    EXPECT_NEAR(top.r, coral.r, 2);
    EXPECT_NEAR(top.g, coral.g, 2);
    EXPECT_NEAR(top.b, coral.b, 2);
    EXPECT_EQ(Pixel(9, 21).r, coral.r);        // near the start
    EXPECT_EQ(Pixel(32, 30), Testing::BLACK);  // under the arch
    EXPECT_EQ(Pixel(32, 50), Testing::BLACK);  // above it
}
