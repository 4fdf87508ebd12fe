/*
 * Finds a box's picture and paper scraps on first use and switches the scraps on after a delay,
 * which Gift::MoveAsync sets going once the gift reaches the baby.
 */
#include "pudlet/activities/birthday/giftbox.h"

#include "animation/mesh/mesh_animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Birthday {

ENGINE_REGISTER(Giftbox, "Pudlet.Birthday.Giftbox");

void Giftbox::Describe(Engine::Schema<Giftbox>& schema) {
    schema.Base<Engine::Component>();
}

Engine::Renderer* Giftbox::GetRenderer() {
    if (!m_Renderer)
        m_Renderer = GetNode().GetComponentInChildren<Engine::MeshRenderer>(true);
    return m_Renderer.Get();
}

Engine::Node* Giftbox::Particles() {
    if (!m_Particles)
        m_Particles = GetNode().GetComponentInChildren<KavoMesh::MeshAnimator>(true);
    return m_Particles ? &m_Particles->GetNode() : nullptr;
}

void Giftbox::StartParticles(float delay) {
    StartRoutine(StartParticlesAsync(delay), PARTICLES_ROUTINE);
}

// The gift passes 0.5 s, as long as it waits before shrinking the box, so the scraps appear about
// when the shrinking begins.
Engine::Routine Giftbox::StartParticlesAsync(float delay) {
    co_await Engine::Seconds(delay);
    if (Engine::Node* particles = Particles())
        particles->SetActive(true);
}

}  // namespace Pudlet::Birthday
