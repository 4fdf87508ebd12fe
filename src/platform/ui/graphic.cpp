#include "platform/ui/graphic.h"

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/ui/rect_transform.h"

namespace Engine {

ENGINE_REGISTER(Graphic, "Engine.Graphic");
ENGINE_REGISTER(MaskableGraphic, "Engine.MaskableGraphic");

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Field("Color", &Graphic::m_Color);
    schema.Field("RaycastTarget", &Graphic::m_RaycastTarget);
    schema.Field("Material", &Graphic::m_Material);
}

void MaskableGraphic::Describe(Schema<MaskableGraphic>& schema) {
    schema.Base<Graphic>();
    schema.Field("Maskable", &MaskableGraphic::m_Maskable);
}

void Graphic::SetColor(const Color& color) {
    if (color == m_Color)
        return;
    m_Color = color;
    SetVerticesDirty();
}

RectTransform* Graphic::GetRectTransform() const {
    return GetNode().GetComponent<RectTransform>();
}

void Graphic::OnEnable() {
    SetVerticesDirty();
    if (RectTransform* rect = GetRectTransform())
        m_DimensionsChanged = rect->OnDimensionsChanged.Subscribe(this, [this] { SetVerticesDirty(); });
}

void Graphic::OnDisable() {
    if (RectTransform* rect = GetRectTransform())
        rect->OnDimensionsChanged.Unsubscribe(m_DimensionsChanged);
}

const Mesh& Graphic::UpdateMesh() {
    if (!m_Mesh) {
        m_Mesh = std::make_shared<Mesh>();
        m_Mesh->SetDynamic(true);
    }
    if (m_VerticesDirty) {
        m_VerticesDirty = false;
        m_Helper.Clear();
        OnPopulateMesh(m_Helper);
        std::vector<IMeshModifier*> modifiers;
        GetNode().GetComponents(modifiers);
        for (IMeshModifier* modifier : modifiers)
            modifier->ModifyMesh(m_Helper);
        m_Helper.FillMesh(*m_Mesh);
    }
    return *m_Mesh;
}

void Graphic::OnPopulateMesh(VertexHelper& vertices) {
    vertices.Clear();
    RectTransform* rect = GetRectTransform();
    if (!rect)
        return;
    Rect r = rect->GetRect();
    Color32 color = Color32::From(m_Color);
    vertices.AddVertex({r.X, r.Y, 0}, color, {0, 0});
    vertices.AddVertex({r.X, r.Y + r.Height, 0}, color, {0, 1});
    vertices.AddVertex({r.X + r.Width, r.Y + r.Height, 0}, color, {1, 1});
    vertices.AddVertex({r.X + r.Width, r.Y, 0}, color, {1, 0});
    vertices.AddTriangle(0, 1, 2);
    vertices.AddTriangle(2, 3, 0);
}

bool Graphic::Raycast(Vector2 screenPoint, const Matrix4& worldToScreen) const {
    RectTransform* rect = GetRectTransform();
    if (!rect || !m_RaycastTarget)
        return false;
    // The rectangle is a plane in world space; test the point against its projected quad as two triangles.
    auto corners = rect->GetWorldCorners();
    Vector2 p[4];
    for (int i = 0; i < 4; ++i) {
        Vector4 clip = worldToScreen * Vector4(corners[static_cast<size_t>(i)], 1.0f);
        p[i] = clip.w != 0.0f ? Vector2(clip) / clip.w : Vector2(clip);
    }
    auto inside = [screenPoint](Vector2 a, Vector2 b, Vector2 c) {
        auto side = [](Vector2 u, Vector2 v, Vector2 w) {
            return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x);
        };
        float d1 = side(a, b, screenPoint);
        float d2 = side(b, c, screenPoint);
        float d3 = side(c, a, screenPoint);
        bool negative = d1 < 0 || d2 < 0 || d3 < 0;
        bool positive = d1 > 0 || d2 > 0 || d3 > 0;
        return !(negative && positive);
    };
    return inside(p[0], p[1], p[2]) || inside(p[2], p[3], p[0]);
}

}  // namespace Engine
