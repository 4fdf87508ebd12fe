/*
 * Fits a mesh's vertices to the layout rectangle and hands them to the canvas. A setter that sees
 * a new value goes through Changed, which empties the cached lists and marks the graphic dirty.
 * The next OnPopulateMesh finds the cache empty, works out a scale, then an offset from the scaled
 * bounds, and refills both lists; otherwise it copies them as they are. The layout methods work
 * apart from this path and derive sizes from the mesh bounds and m_PixelsPerUnit.
 */
#include "foundation/ui/mesh_graphic.h"

#include <algorithm>

#include "foundation/ui/list_pool.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"
#include "platform/ui/rect_transform.h"

namespace KavoUI {

ENGINE_REGISTER(MeshGraphic, "KavoUI.MeshGraphic");

void MeshGraphic::Describe(Engine::Schema<MeshGraphic>& schema) {
    schema.Base<Engine::MaskableGraphic>();
    schema.Field("m_Mesh", &MeshGraphic::m_Mesh);
    schema.Field("m_PixelsPerUnit", &MeshGraphic::m_PixelsPerUnit);
    schema.Field("m_ColorMode", &MeshGraphic::m_ColorMode);
    schema.Field("m_AlignMode", &MeshGraphic::m_AlignMode);
    schema.Field("m_ScaleMode", &MeshGraphic::m_ScaleMode);
}

// Both lists are borrowed from the shared pools for the whole life of the graphic, so the pointers
// are set before any other method runs. Put clears a list on its return, so a reused one arrives
// empty and counts as no cache.
MeshGraphic::MeshGraphic()
    : m_CachedIndices(ListPool<int>::Get()), m_CachedVertices(ListPool<Engine::UIVertex>::Get()) {}

// Hands the lists back for other graphics to use. Put empties them but keeps their capacity.
MeshGraphic::~MeshGraphic() {
    ListPool<int>::Put(m_CachedIndices);
    ListPool<Engine::UIVertex>::Put(m_CachedVertices);
}

void MeshGraphic::OnWake() {
    MaskableGraphic::OnWake();
    RebuildMesh();
}

// Emptying the lists is what marks the cache as stale, as HasValidCache tests nothing else. This
// does not request a redraw; Changed adds that.
void MeshGraphic::RebuildMesh() {
    m_CachedIndices->clear();
    m_CachedVertices->clear();
}

// Both steps are needed: without the clear, OnPopulateMesh would send the old vertices again, and
// without the dirty mark nothing here would ask for a new mesh.
void MeshGraphic::Changed() {
    RebuildMesh();
    SetVerticesDirty();
}

// Compares pointers, not contents, so setting the same mesh object after editing it in place
// leaves the cached vertices as they were.
void MeshGraphic::SetMesh(std::shared_ptr<Engine::Mesh> mesh) {
    if (mesh == m_Mesh)
        return;
    m_Mesh = std::move(mesh);
    Changed();
}

void MeshGraphic::SetPixelsPerUnit(int pixelsPerUnit) {
    if (pixelsPerUnit == m_PixelsPerUnit)
        return;
    m_PixelsPerUnit = pixelsPerUnit;
    Changed();
}

void MeshGraphic::SetColorMode(MeshGraphicColorMode mode) {
    if (mode == m_ColorMode)
        return;
    m_ColorMode = mode;
    Changed();
}

void MeshGraphic::SetAlignMode(MeshGraphicAlignMode mode) {
    if (mode == m_AlignMode)
        return;
    m_AlignMode = mode;
    Changed();
}

void MeshGraphic::SetScaleMode(MeshGraphicScaleMode mode) {
    if (mode == m_ScaleMode)
        return;
    m_ScaleMode = mode;
    Changed();
}

void MeshGraphic::ResizeToBounds() {
    Engine::Log::Info("[MeshGraphic] Resizing {0} to its mesh", GetNode().Name());
    Engine::RectTransform* rect = GetRectTransform();
    if (!rect || !m_Mesh)
        return;
    // Bounds are in mesh units: a mesh 2 by 1 at 100 pixels per unit gives a rectangle of 200 by
    // 100.
    Engine::Vector3 size = m_Mesh->GetBounds().Size() * static_cast<float>(m_PixelsPerUnit);
    // Axis 0 is the width and axis 1 the height.
    rect->SetSizeWithCurrentAnchors(0, size.x);
    rect->SetSizeWithCurrentAnchors(1, size.y);
}

// Returns the factors from mesh units to rectangle units. For a 2 by 1 mesh in a 100 by 100
// rectangle fx is 50 and fy is 100: AspectFill takes 100 and draws 200 by 100, covering the
// rectangle, while AspectFit takes 50 and draws 100 by 50, staying inside it. An axis that is not
// fitted uses m_PixelsPerUnit.
Engine::Vector2 MeshGraphic::GetScale(const Engine::Bounds& bounds, const Engine::Rect& rect) const {
    float ppu = static_cast<float>(m_PixelsPerUnit);
    Engine::Vector3 size = bounds.Size();
    float fx = rect.Width / size.x, fy = rect.Height / size.y;
    switch (m_ScaleMode) {
        case MeshGraphicScaleMode::None:
            return {ppu, ppu};
        case MeshGraphicScaleMode::AspectFill:
            return Engine::Vector2(std::max(fx, fy));
        case MeshGraphicScaleMode::AspectFit:
            return Engine::Vector2(std::min(fx, fy));
        case MeshGraphicScaleMode::Fill:
            return {fx, fy};
        case MeshGraphicScaleMode::FillHorizontal:
            return {fx, ppu};
        case MeshGraphicScaleMode::FillVertical:
            return {ppu, fy};
    }
    return {1.0f, 1.0f};
}

// Expects bounds already multiplied by the scale, because the offset is added after scaling. d
// brings the centres together, and ex and ey are half the excess size, negative when the mesh is
// smaller. A 40 by 20 mesh in a 100 by 100 rectangle, both centred on 0, has ex -30 and ey -40;
// UpperLeft gives (-30, 40), which puts its left edge at -50 and its top at 50.
Engine::Vector2 MeshGraphic::GetOffset(const Engine::Bounds& scaled, const Engine::Rect& rect) const {
    Engine::Vector2 c = rect.Center();
    Engine::Vector2 d = c - Engine::Vector2(scaled.Center);
    float ex = (scaled.Size().x - rect.Width) * 0.5f;
    float ey = (scaled.Size().y - rect.Height) * 0.5f;
    switch (m_AlignMode) {
        case MeshGraphicAlignMode::None:
            // Ignores the mesh's own centre: the mesh origin, not the middle of its bounds, lands
            // on the rectangle's centre.
            return c;
        case MeshGraphicAlignMode::UpperLeft:
            return {d.x + ex, d.y - ey};
        case MeshGraphicAlignMode::UpperCenter:
            return {d.x, d.y - ey};
        case MeshGraphicAlignMode::UpperRight:
            return {d.x - ex, d.y - ey};
        case MeshGraphicAlignMode::MiddleLeft:
            return {d.x + ex, d.y};
        case MeshGraphicAlignMode::MiddleCenter:
            return d;
        case MeshGraphicAlignMode::MiddleRight:
            return {d.x - ex, d.y};
        case MeshGraphicAlignMode::LowerLeft:
            return {d.x + ex, d.y + ey};
        case MeshGraphicAlignMode::LowerCenter:
            return {d.x, d.y + ey};
        case MeshGraphicAlignMode::LowerRight:
            return {d.x - ex, d.y + ey};
    }
    return d;
}

void MeshGraphic::FillVertices(Engine::Vector2 scale, Engine::Vector2 offset) {
    m_CachedVertices->clear();
    const auto& positions = m_Mesh->Vertices();
    const auto& colors = m_Mesh->Colors();
    const auto& uvs = m_Mesh->Uvs();
    Engine::Color32 own = Engine::Color32::From(GetColor());
    for (size_t i = 0; i < positions.size(); ++i) {
        Engine::UIVertex vertex = Engine::UIVertex::Simple();
        // Depth is dropped, so the mesh is drawn flat in the canvas plane.
        vertex.Position = {positions[i].x * scale.x + offset.x, positions[i].y * scale.y + offset.y, 0.0f};
        // A mesh short of colours gives its remaining vertices the graphic's own.
        bool vertexColor = m_ColorMode == MeshGraphicColorMode::VertexColor && i < colors.size();
        vertex.Color = vertexColor ? colors[i] : own;
        // A mesh without texture coordinates keeps the default of UIVertex::Simple; one with too
        // few gives the rest (0, 0).
        if (!uvs.empty())
            vertex.Uv0 = i < uvs.size() ? uvs[i] : Engine::Vector2(0.0f);
        m_CachedVertices->push_back(vertex);
    }
}

void MeshGraphic::FillIndices() {
    m_CachedIndices->clear();
    for (uint32_t index : m_Mesh->Indices())
        m_CachedIndices->push_back(static_cast<int>(index));
}

void MeshGraphic::OnPopulateMesh(Engine::VertexHelper& vertices) {
    if (!m_Mesh) {
        // Clearing removes the triangles of a mesh that has since been taken away.
        vertices.Clear();
        return;
    }
    if (!HasValidCache()) {
        Engine::RectTransform* rectTransform = GetRectTransform();
        Engine::Rect rect = rectTransform ? rectTransform->GetRect() : Engine::Rect{};
        const Engine::Bounds& bounds = m_Mesh->GetBounds();
        Engine::Vector2 scale = GetScale(bounds, rect);
        Engine::Vector3 lo = bounds.Min(), hi = bounds.Max();
        // The depth is flattened here as in FillVertices, so the offset is computed from the same
        // box that the vertices will fill.
        Engine::Bounds scaled =
            Engine::Bounds::FromMinMax({lo.x * scale.x, lo.y * scale.y, 0.0f}, {hi.x * scale.x, hi.y * scale.y, 0.0f});
        FillVertices(scale, GetOffset(scaled, rect));
        FillIndices();
    }
    vertices.Clear();
    vertices.AddUIVertexStream(*m_CachedVertices, *m_CachedIndices);
}

// A width of -1 stands for no size, and it remains when there is no mesh or its bounds have no
// width. With ScaleMode None the mesh is not shrunk to fit, so the preferred width is also the
// minimum.
void MeshGraphic::CalculateLayoutInputHorizontal() {
    m_FlexibleWidth = 1;
    m_MinWidth = -1;
    m_PreferredWidth = -1;
    if (m_Mesh && m_Mesh->GetBounds().Size().x > 0.0f)
        m_PreferredWidth = m_Mesh->GetBounds().Size().x * static_cast<float>(m_PixelsPerUnit);
    if (m_ScaleMode == MeshGraphicScaleMode::None)
        m_MinWidth = m_PreferredWidth;
}

// Same rules as the horizontal pass, applied to the height of the bounds.
void MeshGraphic::CalculateLayoutInputVertical() {
    m_FlexibleHeight = 1;
    m_MinHeight = -1;
    m_PreferredHeight = -1;
    if (m_Mesh && m_Mesh->GetBounds().Size().y > 0.0f)
        m_PreferredHeight = m_Mesh->GetBounds().Size().y * static_cast<float>(m_PixelsPerUnit);
    if (m_ScaleMode == MeshGraphicScaleMode::None)
        m_MinHeight = m_PreferredHeight;
}

}  // namespace KavoUI
