/*
 * Supplies the mesh that clips a bodysuit's pattern and turns touches on it into grabs and
 * releases of the suit. The first reveal records the outline, attaching replaces it with the
 * torso's mesh, and stashing puts it back, so the reveal has to come first. Bodysuit::TopPoint
 * measures whichever mesh is set at the time.
 */
#include "pudlet/activities/dress/bodysuit_stencil.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/dress/bodysuit.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/torso.h"

namespace Pudlet::Dress {

ENGINE_REGISTER(BodysuitStencil, "Pudlet.Dress.BodysuitStencil");

void BodysuitStencil::Describe(Engine::Schema<BodysuitStencil>& schema) {
    schema.Base<Engine::Component>();
}

Bodysuit* BodysuitStencil::GetBodysuit() {
    return Engine::CachedInParent(m_Bodysuit, GetNode());
}

Engine::MeshRenderer* BodysuitStencil::Renderer() {
    return Engine::CachedOnNode(m_Renderer, GetNode());
}

BabyPuppet::Puppet* BodysuitStencil::Puppet() {
    return Engine::CachedInChildren(m_Puppet, GetNode().Root());
}

void BodysuitStencil::OnReveal() {
    // Reading the mesh again after an attach could record the torso as the outline, so only the
    // first reveal counts.
    if (m_DefaultMeshKnown)
        return;
    Engine::MeshRenderer* renderer = Renderer();
    m_DefaultMesh = renderer ? renderer->GetMesh() : nullptr;
    m_DefaultMeshKnown = true;
}

void BodysuitStencil::OnAttach() {
    BabyPuppet::Puppet* puppet = Puppet();
    BabyPuppet::Torso* torso = puppet ? puppet->GetTorso() : nullptr;
    Engine::MeshRenderer* body = torso ? torso->GetNode().GetComponentInChildren<Engine::MeshRenderer>() : nullptr;
    Engine::MeshRenderer* renderer = Renderer();
    // If the puppet, its torso or either renderer is lacking, the current mesh stays in place.
    if (body && renderer)
        renderer->SetMesh(body->GetMesh());
}

// Does nothing until a reveal has recorded the outline, as the null default would otherwise
// replace the mesh.
void BodysuitStencil::OnStash() {
    if (Engine::MeshRenderer* renderer = Renderer(); renderer && m_DefaultMeshKnown)
        renderer->SetMesh(m_DefaultMesh);
}

void BodysuitStencil::OnTouchCancelled(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (Bodysuit* bodysuit = GetBodysuit())
        bodysuit->Release(touch);
}

void BodysuitStencil::OnTouchDown(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (Bodysuit* bodysuit = GetBodysuit())
        bodysuit->Grab(touch);
}

void BodysuitStencil::OnTouchEnter(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (Bodysuit* bodysuit = GetBodysuit())
        bodysuit->Grab(touch);
}

// Leaving the area keeps the grab; release waits for touch up or cancel.
void BodysuitStencil::OnTouchExit(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) {}

void BodysuitStencil::OnTouchUp(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (Bodysuit* bodysuit = GetBodysuit())
        bodysuit->Release(touch);
}

}  // namespace Pudlet::Dress
