/*
 * Checks the geometry that UI shapes and mesh graphics produce, first through GraphicUtil on a
 * bare vertex list, then through whole graphics on a canvas. Shapes are mostly judged by counts,
 * with three vertices or indices to a triangle and six to a quad, while the mesh graphic is judged
 * by its fitted positions. A last test covers the pool of reusable lists.
 */
#include <gtest/gtest.h>

#include "foundation/scene_fixture.h"
#include "foundation/ui/graphic_util.h"
#include "foundation/ui/list_pool.h"
#include "foundation/ui/mesh_graphic.h"
#include "foundation/ui/shape_graphics.h"
#include "foundation/ui/shape_outlines.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

using namespace Engine;
using namespace KavoUI;

namespace {

/// A graphic of the given type on a canvas, sized w x h around its centre.
template <class T>
T& MakeGraphic(float w, float h) {
    Node& canvas = Node::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    Node& node = Node::Create("Shape", &canvas);
    // Positions are relative to the centre: a 100 x 100 graphic spans -50 to 50 on both axes.
    node.AddComponent<RectTransform>().SetSizeDelta({w, h});
    return node.AddComponent<T>();
}

// Returns the index count, three per triangle. Marking the vertices dirty first makes the mesh
// reflect setters called since the last update.
size_t Drawn(Graphic& graphic) {
    graphic.SetVerticesDirty();
    return graphic.UpdateMesh().Indices().size();
}

}  // namespace

TEST(GraphicUtil, FansStepSixDegreesAndEmptyRectanglesDrawNothing) {
    std::vector<UIVertex> verts;
    Rect rect{0, 0, 100, 50};
    struct Case {
        int length;
        size_t triangles;
    };
    // Only whole steps of 6 degrees are drawn: 100 / 6 gives 16 triangles and drops the last 4
    // degrees, 5 degrees is less than a step, and a negative length draws nothing.
    for (Case c : {Case{360, 60}, Case{180, 30}, Case{90, 15}, Case{100, 16}, Case{5, 0}, Case{-30, 0}}) {
        verts.clear();
        GraphicUtil::AddEllipseFill(verts, rect, Color(1.0f), FillType::Fill, 0, c.length);
        EXPECT_EQ(verts.size(), c.triangles * 3) << c.length;
    }
    verts.clear();
    // Two calls that must add nothing, a half-unit ellipse and a rectangle without fill, share the
    // one check after them.
    GraphicUtil::AddEllipseFill(verts, Rect{0, 0, 0.5f, 0.5f}, Color(1.0f), FillType::Fill, 0, 360);
    GraphicUtil::AddRectFill(verts, rect, Color(1.0f), FillType::None);
    EXPECT_TRUE(verts.empty());
    GraphicUtil::AddEllipseFill(verts, rect, Color(1.0f), FillType::Fill, 0, 90);
    // The ellipse has its centre at (50, 25) and radii 50 and 25, so the arc starts at x = 50 + 50
    // and ends at y = 25 + 25.
    EXPECT_NEAR(verts[1].Position.x, 100.0f, 1e-4f);     // 0 degrees points right
    EXPECT_NEAR(verts.back().Position.y, 50.0f, 1e-4f);  // 90 up

    verts.clear();
    GraphicUtil::AddRectOutline(verts, rect, Color(1.0f), 4, OutlineType::Outer, EdgeType::Top);
    ASSERT_EQ(verts.size(), 6u);
    // An outer band lies outside the rectangle, so its far edge is at 50 + 4 = 54. One edge is one
    // quad, hence six vertices.
    EXPECT_EQ(verts[1].Position, Vector3(0, 54, 0));
    verts.clear();
    GraphicUtil::AddRectOutline(verts, rect, Color(1.0f), 4, OutlineType::Inner, EdgeType::Left);
    // An inner band grows into the rectangle: from x = 0 to x = 4.
    EXPECT_EQ(verts[2].Position, Vector3(4, 50, 0));
    verts.clear();
    GraphicUtil::AddEllipseOutline(verts, rect, Color(1.0f), 40, OutlineType::Inner, 0, 360);
    // 360 / 6 = 60 quads of six vertices. The first vertex lies on the inner rim, 40 in from the
    // right edge, at x = 60.
    EXPECT_EQ(verts.size(), 360u);
    EXPECT_NEAR(verts[0].Position.x, 50.0f + (50.0f - 40.0f), 1e-3f);
    EXPECT_NEAR(verts[0].Position.y, 25.0f, 1e-3f);
}

TEST(ShapeGraphics, TriangleCountsOfEachShape) {
    auto& ellipse = MakeGraphic<EllipseGraphic>(100, 60);
    EXPECT_EQ(Drawn(ellipse), 0u);  // fill type None
    ellipse.SetType(FillType::Fill);
    EXPECT_EQ(Drawn(ellipse), 180u);

    auto& rounded = MakeGraphic<RectangleGraphic>(100, 60);
    rounded.SetType(FillType::Fill);
    rounded.SetRadius(500);  // clamped to 30
    // Four quarter fans of 90 / 6 = 15 triangles and three quads: 180 + 18 = 198. The radius limit
    // of 30 is half the shorter side.
    EXPECT_EQ(Drawn(rounded), 4u * 15 * 3 + 3 * 6);
    rounded.SetRadius(0);
    EXPECT_EQ(Drawn(rounded), 18u);  // the corner squares are empty

    auto& lying = MakeGraphic<CapsuleGraphic>(100, 40);
    lying.SetType(FillType::Fill);
    // Two half circles of 180 / 6 = 30 triangles and one quad between them make 186 indices,
    // whichever way the capsule lies.
    EXPECT_EQ(Drawn(lying), 2u * 30 * 3 + 6);
    auto& upright = MakeGraphic<CapsuleGraphic>(40, 100);
    upright.SetType(FillType::Fill);
    EXPECT_EQ(Drawn(upright), 2u * 30 * 3 + 6);
    EXPECT_EQ(Drawn(MakeGraphic<EllipseGraphic>(0.5f, 0.5f)), 0u);
}

TEST(ShapeOutlines, DrawOverTheFillOrAloneAndOnlyOnTheirKindOfShape) {
    auto& ellipse = MakeGraphic<EllipseGraphic>(100, 60);
    auto& outline = ellipse.GetNode().AddComponent<EllipseOutline>();
    outline.SetType(OutlineType::Outer);
    outline.SetSize(3);
    // The band takes 60 quads x 6 = 360 indices; the fill checked next adds 60 triangles x 3 =
    // 180, which makes 540.
    EXPECT_EQ(Drawn(ellipse), 360u);  // no fill: the band alone
    ellipse.SetType(FillType::Fill);
    EXPECT_EQ(Drawn(ellipse), 540u);
    outline.SetEnabled(false);
    EXPECT_EQ(Drawn(ellipse), 540u);  // drawn all the same

    auto& capsule = MakeGraphic<CapsuleGraphic>(100, 40);
    capsule.SetType(FillType::Fill);
    auto& wrong = capsule.GetNode().AddComponent<EllipseOutline>();
    wrong.SetType(OutlineType::Outer);
    // 186 is the fill alone: an ellipse outline adds nothing to a capsule.
    EXPECT_EQ(Drawn(capsule), 186u);
    auto& right = capsule.GetNode().AddComponent<CapsuleOutline>();
    right.SetType(OutlineType::Inner);
    right.SetSize(2);
    // The matching outline adds two half rings of 30 quads and two straight quads: 186 + 360 + 12
    // = 558. The ellipse outline is still on the node and still adds nothing.
    EXPECT_EQ(Drawn(capsule), 186u + 2 * 30 * 6 + 2 * 6);

    auto& square = MakeGraphic<RectangleGraphic>(100, 60);
    auto& band = square.GetNode().AddComponent<RectangleOutline>();
    band.SetType(OutlineType::Outer);
    band.SetSize(5);
    EXPECT_EQ(Drawn(square), 4u * 6);  // radius 0: the corners of the band stay open
}

TEST(MeshGraphic, FitsItsMeshAndKeepsTheFittedVertices) {
    auto mesh = std::make_shared<Mesh>();
    // The mesh is 200 wide and 100 high around the origin; the fitted positions below follow from
    // that size.
    mesh->SetVertices({{-100, -50, 0}, {100, -50, 0}, {100, 50, 0}});
    mesh->SetColors({Color32::From({1, 0, 0, 1}), Color32::From({0, 1, 0, 1}), Color32::From({0, 0, 1, 1})});
    // One UV for three vertices: the vertices without one get (0, 0), as checked further down.
    mesh->SetUvs({{1, 1}});
    mesh->SetIndices({0, 1, 2});
    mesh->RecalculateBounds();
    auto& graphic = MakeGraphic<MeshGraphic>(100, 100);
    EXPECT_EQ(Drawn(graphic), 0u);
    graphic.CalculateLayoutInputHorizontal();
    // Without a mesh the layout sizes are -1 rather than 0.
    EXPECT_EQ(graphic.PreferredWidth(), -1.0f);
    EXPECT_EQ(graphic.MinWidth(), -1.0f);

    graphic.SetMesh(mesh);
    EXPECT_EQ(Drawn(graphic), 3u);
    const Mesh& none = graphic.UpdateMesh();
    EXPECT_EQ(none.Vertices()[0], Vector3(0, 0, 0));  // no pixels per unit: all at the centre

    graphic.SetScaleMode(MeshGraphicScaleMode::AspectFit);
    graphic.SetAlignMode(MeshGraphicAlignMode::MiddleCenter);
    graphic.SetVerticesDirty();
    // Fit takes the smaller ratio, min(100 / 200, 100 / 100) = 0.5, which turns (-100, -50) into
    // (-50, -25).
    EXPECT_EQ(graphic.UpdateMesh().Vertices()[0], Vector3(-50, -25, 0));
    graphic.SetScaleMode(MeshGraphicScaleMode::AspectFill);
    graphic.SetAlignMode(MeshGraphicAlignMode::UpperLeft);
    graphic.SetColorMode(MeshGraphicColorMode::VertexColor);
    graphic.SetVerticesDirty();
    const Mesh& filled = graphic.UpdateMesh();
    // Fill takes the larger ratio, 1. Aligning the left edge moves x by 50, from -100 to -50, so
    // the corner at x = 100 lands on 150, outside the rectangle.
    EXPECT_EQ(filled.Vertices()[2], Vector3(150, 50, 0));  // scale 1, top-left corner on the rectangle's
    EXPECT_EQ(filled.Colors()[1], Color32::From({0, 1, 0, 1}));
    EXPECT_EQ(filled.Uvs()[0], Vector2(1, 1));
    EXPECT_EQ(filled.Uvs()[2], Vector2(0, 0));

    graphic.GetRectTransform()->SetSizeDelta({10, 10});
    graphic.SetVerticesDirty();
    // A new size with dirty vertices does not refit the mesh; after a resize the old positions
    // stay until RebuildMesh is called.
    EXPECT_EQ(graphic.UpdateMesh().Vertices()[2], Vector3(150, 50, 0));  // cached
    graphic.RebuildMesh();
    graphic.SetVerticesDirty();
    EXPECT_NE(graphic.UpdateMesh().Vertices()[2], Vector3(150, 50, 0));

    graphic.SetPixelsPerUnit(2);
    graphic.SetScaleMode(MeshGraphicScaleMode::None);
    graphic.CalculateLayoutInputVertical();
    // Mesh height times pixels per unit: 100 x 2 = 200, for both the preferred and the minimum
    // size.
    EXPECT_EQ(graphic.PreferredHeight(), 200.0f);
    EXPECT_EQ(graphic.MinHeight(), 200.0f);
}

TEST(ListPool, APutRightAfterThePutOfTheSameListIsIgnored) {
    std::vector<int>* list = ListPool<int>::Get();
    list->push_back(3);
    // Taken while the list is out, so one accepted Put raises it by exactly one. A list stored
    // twice could later be handed to two users at once.
    size_t before = ListPool<int>::FreeCount();
    ListPool<int>::Put(list);
    ListPool<int>::Put(list);
    EXPECT_EQ(ListPool<int>::FreeCount(), before + 1);
    EXPECT_TRUE(list->empty());
    EXPECT_EQ(ListPool<int>::Get(), list);
    ListPool<int>::Put(list);
}
