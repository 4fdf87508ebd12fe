/*
 * Draws one animator layer on a UI canvas. CreateLayer builds the child node with its rectangle,
 * graphic and layer component, and ApplyMesh then hands meshes to the graphic. ApplyMesh and
 * Bounds reach the graphic through Renderer(), and both do without it when there is none.
 */
#include "animation/mesh/mesh_animator_canvas_layer.h"

#include "foundation/ui/mesh_graphic.h"
#include "platform/render/mesh.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/ui/rect_transform.h"

namespace KavoMesh {

ENGINE_REGISTER(MeshAnimatorCanvasLayer, "KavoMesh.MeshAnimatorCanvasLayer");

void MeshAnimatorCanvasLayer::Describe(Engine::Schema<MeshAnimatorCanvasLayer>& schema) {
    schema.Base<AbstractMeshAnimatorLayer>();
    schema.Field("m_Renderer", &MeshAnimatorCanvasLayer::m_Renderer);
}

MeshAnimatorCanvasLayer& MeshAnimatorCanvasLayer::CreateLayer(Engine::Node& parent, int layerIndex,
                                                              bool raycastTarget) {
    // An index that has no name gives an empty node name.
    Engine::Node& node = Engine::Node::Create(IndexToName(layerIndex).value_or(""), &parent);
    node.SetLocalPosition(Engine::Vector3(0.0f));
    node.SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    node.SetLocalScale(Engine::Vector3(1.0f));
    node.SetLayer(parent.Layer());
    node.AddComponent<Engine::RectTransform>();
    auto& graphic = node.AddComponent<KavoUI::MeshGraphic>();
    graphic.SetAlignMode(KavoUI::MeshGraphicAlignMode::None);
    graphic.SetScaleMode(KavoUI::MeshGraphicScaleMode::None);
    graphic.SetRaycastTarget(raycastTarget);
    auto& layer = node.AddComponent<MeshAnimatorCanvasLayer>();
    layer.m_Renderer = &graphic;
    return layer;
}

KavoUI::MeshGraphic* MeshAnimatorCanvasLayer::Renderer() {
    // A reference that is empty, as it can be on a layer added without CreateLayer, is filled from
    // this node; the result can still be null, so callers test it.
    if (!m_Renderer)
        m_Renderer = GetComponent<KavoUI::MeshGraphic>();
    return m_Renderer.Get();
}

bool MeshAnimatorCanvasLayer::IsVisible() {
    return GetNode().ActiveSelf();
}

Engine::Bounds MeshAnimatorCanvasLayer::Bounds() {
    KavoUI::MeshGraphic* graphic = Renderer();
    // A graphic with no mesh yet gives the default box.
    if (!graphic || !graphic->GetMesh())
        return {};
    return graphic->GetMesh()->GetBounds();
}

void MeshAnimatorCanvasLayer::ApplyMesh(const std::shared_ptr<Engine::Mesh>& mesh) {
    if (KavoUI::MeshGraphic* graphic = Renderer())
        graphic->SetMesh(mesh);
}

}  // namespace KavoMesh
