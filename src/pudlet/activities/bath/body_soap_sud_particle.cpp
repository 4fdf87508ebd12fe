/*
 * Draws one puff with a mesh and material handed to it, and switches its object on or off by size.
 * The sud drives it from outside, so a hidden puff can be woken again by a larger scale.
 */
#include "pudlet/activities/bath/body_soap_sud_particle.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(BodySoapSudParticle, "Pudlet.Bath.BodySoapSudParticle");

void BodySoapSudParticle::Describe(Engine::Schema<BodySoapSudParticle>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("SizeRatio", &BodySoapSudParticle::SizeRatio);
    schema.Field("Offset", &BodySoapSudParticle::Offset);
}

Engine::MeshRenderer* BodySoapSudParticle::MeshRenderer() {
    if (!m_MeshRenderer) {
        Engine::MeshRenderer* renderer = GetNode().GetComponent<Engine::MeshRenderer>();
        // The node's existing renderer is preferred, and one is added only when there is none.
        m_MeshRenderer = renderer ? renderer : &GetNode().AddComponent<Engine::MeshRenderer>();
    }
    return m_MeshRenderer.Get();
}

void BodySoapSudParticle::SetLook(std::shared_ptr<Engine::Mesh> mesh, std::shared_ptr<Engine::Material> material) {
    Engine::MeshRenderer* renderer = MeshRenderer();
    renderer->SetMesh(std::move(mesh));
    // Without a material the renderer keeps the one it has.
    if (material)
        renderer->SetSharedMaterial(std::move(material));
    renderer->SetShadowCasting(Engine::ShadowCasting::Off);
    renderer->SetReceiveShadows(false);
}

float BodySoapSudParticle::Scale() const {
    return GetNode().LocalScale().x;
}

void BodySoapSudParticle::SetScale(float value) {
    GetNode().SetLocalScale({value, value, 0});
    // The limit itself counts as hidden: 0.01 is off, 0.011 is on.
    bool visible = value > VISIBLE_SCALE;
    if (GetNode().ActiveSelf() != visible)
        GetNode().SetActive(visible);
}

}  // namespace Pudlet::Bath
