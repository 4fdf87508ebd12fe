#pragma once

#include <memory>

#include "platform/render/renderer.h"

namespace Engine {

/// Draws a mesh it holds itself (there is no separate mesh holder).
class MeshRenderer final : public Renderer {
public:
    static void Describe(Schema<MeshRenderer>& schema);

    const std::shared_ptr<Mesh>& GetMesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }

    const Mesh* DrawnMesh() const override { return m_Mesh.get(); }

private:
    std::shared_ptr<Mesh> m_Mesh;
};

}  // namespace Engine
