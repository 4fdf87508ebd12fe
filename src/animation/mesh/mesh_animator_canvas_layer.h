#pragma once

#include "animation/mesh/abstract_mesh_animator_layer.h"
#include "platform/scene/ref.h"

namespace Engine {
class Node;
}  // namespace Engine

namespace KavoUI {
class MeshGraphic;
}  // namespace KavoUI

namespace KavoMesh {

/// A mesh animator layer drawn on a UI canvas by a mesh graphic on its own node.
class MeshAnimatorCanvasLayer final : public AbstractMeshAnimatorLayer {
public:
    static void Describe(Engine::Schema<MeshAnimatorCanvasLayer>& schema);

    /// A new layer node under parent, named for its index, on the parent's object layer, whose graphic draws
    /// the mesh unfitted about its rectangle's centre. Pixels per unit stay 0 until its owner sets them.
    static MeshAnimatorCanvasLayer& CreateLayer(Engine::Node& parent, int layerIndex, bool raycastTarget);

    /// The layer node's own active flag.
    bool IsVisible() override;
    /// The graphic's mesh's box in the mesh's own coordinates.
    Engine::Bounds Bounds() override;
    void ApplyMesh(const std::shared_ptr<Engine::Mesh>& mesh) override;

    KavoUI::MeshGraphic* Renderer();

private:
    Engine::Ref<KavoUI::MeshGraphic> m_Renderer;
};

}  // namespace KavoMesh
