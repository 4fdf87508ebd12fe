/*
 * Builds filled ellipses, capsules and rounded rectangles as triangles. ShapeGraphic handles the
 * common path: it rejects empty cases, borrows a vertex list, lets the derived shape append to it
 * through AddShape, and passes the result on. The derived shapes split their rectangle into arcs
 * and blocks that GraphicUtil tessellates. No triangles are kept between draws, so a setter only
 * has to mark the vertices dirty.
 */
#include "foundation/ui/shape_graphics.h"

#include <algorithm>

#include "foundation/ui/list_pool.h"
#include "platform/ui/rect_transform.h"

ENGINE_ENUM(KavoUI::FillType, {{"None", KavoUI::FillType::None}, {"Fill", KavoUI::FillType::Fill}});

namespace KavoUI {

ENGINE_REGISTER(ShapeGraphic, "KavoUI.ShapeGraphic");
ENGINE_REGISTER(EllipseGraphic, "KavoUI.EllipseGraphic");
ENGINE_REGISTER(CapsuleGraphic, "KavoUI.CapsuleGraphic");
ENGINE_REGISTER(RectangleGraphic, "KavoUI.RectangleGraphic");

// The helpers take a start angle and a sweep. As the calls below place them, angles run
// counterclockwise from the right-hand side, so 90 is the top and 180 the left.
constexpr int FULL_TURN = 360;  // degrees
constexpr int HALF_TURN = 180;
constexpr int QUARTER_TURN = 90;

void ShapeGraphic::Describe(Engine::Schema<ShapeGraphic>& schema) {
    schema.Base<Engine::MaskableGraphic>();
    schema.Field("m_Type", &ShapeGraphic::m_Type);
}
void EllipseGraphic::Describe(Engine::Schema<EllipseGraphic>& schema) {
    schema.Base<ShapeGraphic>();
}
void CapsuleGraphic::Describe(Engine::Schema<CapsuleGraphic>& schema) {
    schema.Base<ShapeGraphic>();
}
void RectangleGraphic::Describe(Engine::Schema<RectangleGraphic>& schema) {
    schema.Base<ShapeGraphic>();
    schema.Field("m_Radius", &RectangleGraphic::m_Radius);
}

// An unchanged value returns early and so costs no rebuild.
void ShapeGraphic::SetType(FillType type) {
    if (type == m_Type)
        return;
    m_Type = type;
    SetVerticesDirty();
}

void RectangleGraphic::SetRadius(float radius) {
    if (radius == m_Radius)
        return;
    m_Radius = radius;
    SetVerticesDirty();
}

void ShapeGraphic::OnPopulateMesh(Engine::VertexHelper& vertices) {
    Engine::RectTransform* rectTransform = GetRectTransform();
    Engine::Rect rect = rectTransform ? rectTransform->GetRect() : Engine::Rect{};
    // Comes before the early return so that a shape switched to None, or shrunk to nothing, loses
    // its old triangles.
    vertices.Clear();
    if (m_Type == FillType::None || GraphicUtil::IsEmpty(rect))
        return;
    std::vector<Engine::UIVertex>* verts = ListPool<Engine::UIVertex>::Get();
    AddShape(*verts, rect);
    // The vertices must be handed over before Put, which empties the list.
    vertices.AddUIVertexTriangleStream(*verts);
    ListPool<Engine::UIVertex>::Put(verts);
}

void EllipseGraphic::AddShape(std::vector<Engine::UIVertex>& verts, const Engine::Rect& rect) {
    GraphicUtil::AddEllipseFill(verts, rect, GetColor(), m_Type, 0, FULL_TURN);
}

// The short side is the diameter of the end discs, and the body fills the gap between their
// centres. At 40 by 100 from the origin, the upper disc's box spans y 60 to 100, the body 20 to 80
// and the lower disc's box 0 to 40; only the outward half of each disc is drawn, so the parts meet
// without overlap.
void CapsuleGraphic::AddShape(std::vector<Engine::UIVertex>& verts, const Engine::Rect& r) {
    const Engine::Color& color = GetColor();
    float w = r.Width, h = r.Height;
    if (h > w) {
        GraphicUtil::AddEllipseFill(verts, {r.X, r.Y + h - w, w, w}, color, m_Type, 0, HALF_TURN);
        GraphicUtil::AddRectFill(verts, {r.X, r.Y + w * 0.5f, w, h - w}, color, m_Type);
        GraphicUtil::AddEllipseFill(verts, {r.X, r.Y, w, w}, color, m_Type, HALF_TURN, HALF_TURN);
        return;
    }
    // Also handles a square, where the body has no width and the two halves form a full circle.
    GraphicUtil::AddEllipseFill(verts, {r.X, r.Y, h, h}, color, m_Type, QUARTER_TURN, HALF_TURN);
    GraphicUtil::AddRectFill(verts, {r.X + h * 0.5f, r.Y, w - h, h}, color, m_Type);
    GraphicUtil::AddEllipseFill(verts, {r.X + w - h, r.Y, h, h}, color, m_Type, HALF_TURN + QUARTER_TURN, HALF_TURN);
}

// Four quarter discs fill the corners and three blocks the rest. At 100 by 60 with radius 10, the
// side blocks are 10 wide and span y 10 to 50, while the middle one spans x 10 to 90 at full
// height. The parts share edges but no area, so a translucent colour is not blended twice.
void RectangleGraphic::AddShape(std::vector<Engine::UIVertex>& verts, const Engine::Rect& r) {
    const Engine::Color& color = GetColor();
    float w = r.Width, h = r.Height;
    // The clamp keeps opposite corners from crossing: radius 50 on a 100 by 60 rectangle becomes
    // 30, and the side blocks shrink to no height.
    float radius = std::min({m_Radius, w * 0.5f, h * 0.5f});
    float d = 2.0f * radius;
    float right = r.X + w, top = r.Y + h;
    GraphicUtil::AddEllipseFill(verts, {r.X, r.Y, d, d}, color, m_Type, HALF_TURN, QUARTER_TURN);
    GraphicUtil::AddEllipseFill(verts, {r.X, top - d, d, d}, color, m_Type, QUARTER_TURN, QUARTER_TURN);
    GraphicUtil::AddEllipseFill(verts, {right - d, top - d, d, d}, color, m_Type, 0, QUARTER_TURN);
    GraphicUtil::AddEllipseFill(verts, {right - d, r.Y, d, d}, color, m_Type, HALF_TURN + QUARTER_TURN, QUARTER_TURN);
    GraphicUtil::AddRectFill(verts, {r.X, r.Y + radius, radius, h - d}, color, m_Type);
    GraphicUtil::AddRectFill(verts, {r.X + radius, r.Y, w - d, h}, color, m_Type);
    GraphicUtil::AddRectFill(verts, {right - radius, r.Y + radius, radius, h - d}, color, m_Type);
}

}  // namespace KavoUI
