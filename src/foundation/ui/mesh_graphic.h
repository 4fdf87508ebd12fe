/*
 * Declares a canvas graphic that shows a mesh and also reports sizes to the layout system. The
 * setters change how the mesh is coloured, placed and scaled, and each drops the fitted vertices
 * when its value differs. The layout getters return what the two CalculateLayoutInput methods last
 * stored, so those must run before the getters mean anything. Drawing and layout share the mesh
 * and m_PixelsPerUnit but keep separate results.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/scene/schema.h"
#include "platform/ui/graphic.h"

namespace KavoUI {

// VertexColor takes the mesh's own colours, and Color paints every vertex in the graphic's colour.
enum class MeshGraphicColorMode { Color = 0, VertexColor = 1 };
// Names the edge or corner of the rectangle that the scaled bounds touch. None differs from
// MiddleCenter when the bounds are not centred on the mesh origin.
enum class MeshGraphicAlignMode {
    None = 0,
    UpperLeft = 1,
    UpperCenter = 2,
    UpperRight = 3,
    MiddleLeft = 4,
    MiddleCenter = 5,
    MiddleRight = 6,
    LowerLeft = 7,
    LowerCenter = 8,
    LowerRight = 9
};
// The Aspect modes use one factor for both axes and keep proportions. Fill stretches each axis
// separately, and the last two stretch one axis and leave the other at PixelsPerUnit.
enum class MeshGraphicScaleMode {
    None = 0,
    AspectFill = 1,
    AspectFit = 2,
    Fill = 3,
    FillHorizontal = 4,
    FillVertical = 5
};

/// Draws a mesh asset fitted into its layout rectangle, and asks the layout for the mesh's size. The fitted
/// vertices are kept, so showing the same frame again costs one copy.
class MeshGraphic : public Engine::MaskableGraphic, public Engine::ILayoutElement {
public:
    static void Describe(Engine::Schema<MeshGraphic>& schema);

    MeshGraphic();
    ~MeshGraphic() override;

    const std::shared_ptr<Engine::Mesh>& GetMesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<Engine::Mesh> mesh);
    int PixelsPerUnit() const { return m_PixelsPerUnit; }
    void SetPixelsPerUnit(int pixelsPerUnit);
    MeshGraphicColorMode ColorMode() const { return m_ColorMode; }
    void SetColorMode(MeshGraphicColorMode mode);
    MeshGraphicAlignMode AlignMode() const { return m_AlignMode; }
    void SetAlignMode(MeshGraphicAlignMode mode);
    MeshGraphicScaleMode ScaleMode() const { return m_ScaleMode; }
    void SetScaleMode(MeshGraphicScaleMode mode);

    /// Forgets the fitted vertices: for changes that no setter sees (the rectangle's size, the colour).
    void RebuildMesh();
    /// Sizes the rectangle to the mesh at PixelsPerUnit.
    void ResizeToBounds();

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float MinWidth() const override { return m_MinWidth; }
    float PreferredWidth() const override { return m_PreferredWidth; }
    float FlexibleWidth() const override { return m_FlexibleWidth; }
    float MinHeight() const override { return m_MinHeight; }
    float PreferredHeight() const override { return m_PreferredHeight; }
    float FlexibleHeight() const override { return m_FlexibleHeight; }
    int LayoutPriority() const override { return m_LayoutPriority; }

protected:
    void OnWake() override;
    void OnPopulateMesh(Engine::VertexHelper& vertices) override;

private:
    // Either list being empty means a refit, so a mesh without vertices or indices is fitted again
    // on each draw.
    bool HasValidCache() const { return !m_CachedVertices->empty() && !m_CachedIndices->empty(); }
    Engine::Vector2 GetScale(const Engine::Bounds& bounds, const Engine::Rect& rect) const;
    Engine::Vector2 GetOffset(const Engine::Bounds& scaled, const Engine::Rect& rect) const;
    void FillVertices(Engine::Vector2 scale, Engine::Vector2 offset);
    void FillIndices();
    void Changed();

    std::shared_ptr<Engine::Mesh> m_Mesh;
    // Multiplies mesh units in the layout sizes and on axes that are not fitted to the rectangle;
    // at 0 those axes collapse to nothing.
    int m_PixelsPerUnit = 0;
    MeshGraphicColorMode m_ColorMode = MeshGraphicColorMode::Color;
    MeshGraphicAlignMode m_AlignMode = MeshGraphicAlignMode::None;
    MeshGraphicScaleMode m_ScaleMode = MeshGraphicScaleMode::None;
    // Borrowed from ListPool in the constructor and returned in the destructor; not to be deleted
    // here.
    std::vector<int>* m_CachedIndices;
    std::vector<Engine::UIVertex>* m_CachedVertices;
    float m_FlexibleHeight = 0, m_FlexibleWidth = 0;
    int m_LayoutPriority = 0;
    float m_MinHeight = 0, m_MinWidth = 0, m_PreferredHeight = 0, m_PreferredWidth = 0;
};

}  // namespace KavoUI
