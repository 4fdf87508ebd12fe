/*
 * Draws one animator layer in the world through a mesh renderer. CreateLayer sets up the node and
 * its renderer, ApplyMesh swaps the mesh the renderer holds, and IsVisible and Bounds answer from
 * that renderer, all three fetching it through Renderer().
 */
#include "animation/mesh/mesh_animator_layer.h"

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace KavoMesh {

ENGINE_REGISTER(MeshAnimatorLayer, "KavoMesh.MeshAnimatorLayer");

void MeshAnimatorLayer::Describe(Engine::Schema<MeshAnimatorLayer>& schema) {
    schema.Base<AbstractMeshAnimatorLayer>();
    schema.Field("m_Renderer", &MeshAnimatorLayer::m_Renderer);
}

MeshAnimatorLayer& MeshAnimatorLayer::CreateLayer(Engine::Node& parent, int layerIndex,
                                                  std::shared_ptr<Engine::Material> material) {
    Engine::Node& node = Engine::Node::Create(IndexToName(layerIndex).value_or(""), &parent);
    node.SetLocalPosition(Engine::Vector3(0.0f));
    node.SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    node.SetLocalScale(Engine::Vector3(1.0f));
    auto& renderer = node.AddComponent<Engine::MeshRenderer>();
    // With shadows and probe blending off, the scene's shadows and probes do not change how the
    // layer looks.
    renderer.SetShadowCasting(Engine::ShadowCasting::Off);
    renderer.SetReceiveShadows(false);
    renderer.SetLightProbes(Engine::ProbeBlending::Off);
    renderer.SetReflectionProbes(Engine::ProbeBlending::Off);
    renderer.SetSharedMaterial(std::move(material));
    auto& layer = node.AddComponent<MeshAnimatorLayer>();
    layer.m_Renderer = &renderer;
    return layer;
}

Engine::MeshRenderer* MeshAnimatorLayer::Renderer() {
    // Looks on this node again whenever the reference is empty, so a renderer added later is still
    // found.
    if (!m_Renderer)
        m_Renderer = GetComponent<Engine::MeshRenderer>();
    return m_Renderer.Get();
}

bool MeshAnimatorLayer::IsVisible() {
    Engine::MeshRenderer* renderer = Renderer();
    return renderer && renderer->IsVisible();
}

Engine::Bounds MeshAnimatorLayer::Bounds() {
    Engine::MeshRenderer* renderer = Renderer();
    // World space, while the canvas layer gives its mesh's own coordinates; do not mix the two
    // kinds through the base class.
    return renderer ? renderer->WorldBounds() : Engine::Bounds{};
}

void MeshAnimatorLayer::ApplyMesh(const std::shared_ptr<Engine::Mesh>& mesh) {
    if (Engine::MeshRenderer* renderer = Renderer())
        renderer->SetMesh(mesh);
}

}  // namespace KavoMesh
