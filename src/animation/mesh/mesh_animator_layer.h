#pragma once

#include "animation/mesh/abstract_mesh_animator_layer.h"
#include "platform/scene/ref.h"

namespace Engine {
class Material;
class MeshRenderer;
class Node;
}  // namespace Engine

namespace KavoMesh {

/// A mesh animator layer drawn in the world by a mesh renderer on its own node. The renderer holds the mesh
/// itself, so it stands for both the mesh holder and the renderer.
class MeshAnimatorLayer final : public AbstractMeshAnimatorLayer {
public:
    static void Describe(Engine::Schema<MeshAnimatorLayer>& schema);

    /// A new layer node under parent, named for its index, with its local pose reset and the given material.
    static MeshAnimatorLayer& CreateLayer(Engine::Node& parent, int layerIndex,
                                          std::shared_ptr<Engine::Material> material);

    /// Seen by some camera in the last drawing.
    bool IsVisible() override;
    /// The renderer's world box.
    Engine::Bounds Bounds() override;
    void ApplyMesh(const std::shared_ptr<Engine::Mesh>& mesh) override;

    Engine::MeshRenderer* Renderer();

private:
    Engine::Ref<Engine::MeshRenderer> m_Renderer;
};

}  // namespace KavoMesh
