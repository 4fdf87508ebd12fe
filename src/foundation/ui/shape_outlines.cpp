/*
 * Adds outline bands to the mesh of a graphic. ModifyMesh copies the graphic's triangles into a
 * borrowed list, the derived outline appends its own, and the joined list replaces the mesh. Each
 * outline checks the graphic's concrete type first and refuses kinds it does not handle, which
 * leaves the mesh untouched. The outline follows the graphic's rectangle, and its setters mark
 * that graphic dirty, since the band is part of the graphic's mesh.
 */
#include "foundation/ui/shape_outlines.h"

#include <algorithm>

#include "foundation/ui/list_pool.h"
#include "foundation/ui/shape_graphics.h"
#include "platform/scene/node.h"
#include "platform/ui/rect_transform.h"

ENGINE_ENUM(KavoUI::OutlineType, {{"None", KavoUI::OutlineType::None},
                                  {"Outer", KavoUI::OutlineType::Outer},
                                  {"Inner", KavoUI::OutlineType::Inner}});

namespace KavoUI {

ENGINE_REGISTER(ShapeOutline, "KavoUI.ShapeOutline");
ENGINE_REGISTER(EllipseOutline, "KavoUI.EllipseOutline");
ENGINE_REGISTER(CapsuleOutline, "KavoUI.CapsuleOutline");
ENGINE_REGISTER(RectangleOutline, "KavoUI.RectangleOutline");

// Start angles and sweeps run counterclockwise from the right-hand side, the same way as for the
// filled shapes, so bands and fills line up.
constexpr int FULL_TURN = 360;  // degrees
constexpr int HALF_TURN = 180;
constexpr int QUARTER_TURN = 90;

void ShapeOutline::Describe(Engine::Schema<ShapeOutline>& schema) {
    schema.Field("m_Color", &ShapeOutline::m_Color);
    schema.Field("m_Graphic", &ShapeOutline::m_Graphic);
    schema.Field("m_Size", &ShapeOutline::m_Size);
    schema.Field("m_Type", &ShapeOutline::m_Type);
}
void EllipseOutline::Describe(Engine::Schema<EllipseOutline>& schema) {
    schema.Base<ShapeOutline>();
}
void CapsuleOutline::Describe(Engine::Schema<CapsuleOutline>& schema) {
    schema.Base<ShapeOutline>();
}
void RectangleOutline::Describe(Engine::Schema<RectangleOutline>& schema) {
    schema.Base<ShapeOutline>();
}

// A graphic already set through the schema field is used as it is. When none is found the search
// is repeated on the next call.
Engine::Graphic* ShapeOutline::GetGraphic() {
    if (!m_Graphic)
        m_Graphic = GetComponent<Engine::Graphic>();
    return m_Graphic.Get();
}

// The outline has no mesh of its own, so a change shows only once the graphic rebuilds. Without a
// graphic there is nothing to redraw.
void ShapeOutline::MarkDirty() {
    if (Engine::Graphic* graphic = GetGraphic())
        graphic->SetVerticesDirty();
}

void ShapeOutline::SetColor(const Engine::Color& color) {
    if (color == m_Color)
        return;
    m_Color = color;
    MarkDirty();
}

void ShapeOutline::SetSize(int size) {
    if (size == m_Size)
        return;
    m_Size = size;
    MarkDirty();
}

void ShapeOutline::SetType(OutlineType type) {
    if (type == m_Type)
        return;
    m_Type = type;
    MarkDirty();
}

// Works from the rectangle and not from the triangles it receives, so the band does not depend on
// whether the shape is filled. An outline of type None, a missing graphic or an empty rectangle
// returns before the mesh is touched.
void ShapeOutline::ModifyMesh(Engine::VertexHelper& vertices) {
    Engine::Graphic* graphic = GetGraphic();
    Engine::RectTransform* rectTransform = graphic ? graphic->GetRectTransform() : nullptr;
    if (!rectTransform || m_Type == OutlineType::None)
        return;
    Engine::Rect rect = rectTransform->GetRect();
    if (GraphicUtil::IsEmpty(rect))
        return;
    std::vector<Engine::UIVertex>* verts = ListPool<Engine::UIVertex>::Get();
    // The existing triangles go in first and the band is appended behind them, so the band is
    // drawn on top.
    vertices.GetUIVertexStream(*verts);
    if (AddOutline(*verts, *graphic, rect)) {
        // The list already contains the original triangles, so without this clear they would be in
        // the mesh twice.
        vertices.Clear();
        vertices.AddUIVertexTriangleStream(*verts);
    }
    // Runs for a refused graphic too, so the list returns to the pool either way.
    ListPool<Engine::UIVertex>::Put(verts);
}

bool EllipseOutline::AddOutline(std::vector<Engine::UIVertex>& verts, Engine::Graphic& graphic,
                                const Engine::Rect& rect) {
    // On a rectangle graphic the band still follows the inscribed ellipse, not the rectangle's
    // corners.
    if (!dynamic_cast<EllipseGraphic*>(&graphic) && !dynamic_cast<RectangleGraphic*>(&graphic))
        return false;
    GraphicUtil::AddEllipseOutline(verts, rect, m_Color, m_Size, m_Type, 0, FULL_TURN);
    return true;
}

// Splits the rectangle exactly as CapsuleGraphic does, so the band sits on the edge of the fill; a
// change to one split has to be made in the other.
bool CapsuleOutline::AddOutline(std::vector<Engine::UIVertex>& verts, Engine::Graphic& graphic, const Engine::Rect& r) {
    if (!dynamic_cast<CapsuleGraphic*>(&graphic))
        return false;
    float w = r.Width, h = r.Height;
    if (h > w) {
        // Only the two long edges of the body get a band, as its other two edges lie inside the
        // capsule. The parts are added counterclockwise: upper arc, left edge, lower arc, right
        // edge.
        Engine::Rect body{r.X, r.Y + w * 0.5f, w, h - w};
        GraphicUtil::AddEllipseOutline(verts, {r.X, r.Y + h - w, w, w}, m_Color, m_Size, m_Type, 0, HALF_TURN);
        GraphicUtil::AddRectOutline(verts, body, m_Color, m_Size, m_Type, EdgeType::Left);
        GraphicUtil::AddEllipseOutline(verts, {r.X, r.Y, w, w}, m_Color, m_Size, m_Type, HALF_TURN, HALF_TURN);
        GraphicUtil::AddRectOutline(verts, body, m_Color, m_Size, m_Type, EdgeType::Right);
        return true;
    }
    // The wide case, which includes squares. At 100 by 40 from the origin the body spans x 20 to
    // 80, and the arcs close it at both ends.
    Engine::Rect body{r.X + h * 0.5f, r.Y, w - h, h};
    GraphicUtil::AddRectOutline(verts, body, m_Color, m_Size, m_Type, EdgeType::Top);
    GraphicUtil::AddEllipseOutline(verts, {r.X, r.Y, h, h}, m_Color, m_Size, m_Type, QUARTER_TURN, HALF_TURN);
    GraphicUtil::AddRectOutline(verts, body, m_Color, m_Size, m_Type, EdgeType::Bottom);
    GraphicUtil::AddEllipseOutline(verts, {r.X + w - h, r.Y, h, h}, m_Color, m_Size, m_Type, HALF_TURN + QUARTER_TURN,
                                   HALF_TURN);
    return true;
}

bool RectangleOutline::AddOutline(std::vector<Engine::UIVertex>& verts, Engine::Graphic& graphic,
                                  const Engine::Rect& r) {
    auto* rectangle = dynamic_cast<RectangleGraphic*>(&graphic);
    if (!rectangle && !dynamic_cast<EllipseGraphic*>(&graphic))
        return false;
    float w = r.Width, h = r.Height;
    // Uses the same clamp as RectangleGraphic so that the arcs match its corners. An ellipse
    // graphic has no radius and counts as 0, which outlines its bounding rectangle with square
    // corners.
    float radius = std::min({rectangle ? rectangle->Radius() : 0.0f, w * 0.5f, h * 0.5f});
    float d = 2.0f * radius, right = r.X + w, top = r.Y + h;
    GraphicUtil::AddEllipseOutline(verts, {r.X, r.Y, d, d}, m_Color, m_Size, m_Type, HALF_TURN, QUARTER_TURN);
    GraphicUtil::AddEllipseOutline(verts, {r.X, top - d, d, d}, m_Color, m_Size, m_Type, QUARTER_TURN, QUARTER_TURN);
    GraphicUtil::AddEllipseOutline(verts, {right - d, top - d, d, d}, m_Color, m_Size, m_Type, 0, QUARTER_TURN);
    GraphicUtil::AddEllipseOutline(verts, {right - d, r.Y, d, d}, m_Color, m_Size, m_Type, HALF_TURN + QUARTER_TURN,
                                   QUARTER_TURN);
    // Each block is shortened by the radius at both ends so that its straight bands stop where the
    // arcs begin. At 100 by 60 with radius 10, sides spans y 10 to 50 at full width and supplies
    // left and right; ends spans x 10 to 90 at full height and supplies top and bottom.
    Engine::Rect sides{r.X, r.Y + radius, w, h - d};
    Engine::Rect ends{r.X + radius, r.Y, w - d, h};
    GraphicUtil::AddRectOutline(verts, sides, m_Color, m_Size, m_Type, EdgeType::Left);
    GraphicUtil::AddRectOutline(verts, sides, m_Color, m_Size, m_Type, EdgeType::Right);
    GraphicUtil::AddRectOutline(verts, ends, m_Color, m_Size, m_Type, EdgeType::Top);
    GraphicUtil::AddRectOutline(verts, ends, m_Color, m_Size, m_Type, EdgeType::Bottom);
    return true;
}

}  // namespace KavoUI
