#pragma once

#include <memory>

#include "platform/ui/graphic.h"

namespace KavoMesh {

/// Draws a mesh asset on a canvas, its origin on the centre of the rectangle and scaled by pixels per unit.
/// It stands in for the UI mesh graphic of the foundation, with that graphic's names, until that lands; canvas
/// layers need only this one way of fitting.
class CanvasMeshGraphic final : public Engine::MaskableGraphic {
public:
    static void Describe(Engine::Schema<CanvasMeshGraphic>& schema);

    const std::shared_ptr<Engine::Mesh>& Mesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<Engine::Mesh> mesh);
    /// Canvas pixels per mesh unit; 0 draws every vertex on the centre.
    float PixelsPerUnit() const { return m_PixelsPerUnit; }
    void SetPixelsPerUnit(float pixels);
    /// Whether the mesh's own vertex colours tint the graphic's colour.
    bool VertexColor() const { return m_VertexColor; }
    void SetVertexColor(bool use);

protected:
    void OnPopulateMesh(Engine::VertexHelper& vertices) override;

private:
    std::shared_ptr<Engine::Mesh> m_Mesh;
    float m_PixelsPerUnit = 0;
    bool m_VertexColor = true;
};

}  // namespace KavoMesh
