/*
 * Restarts the burst's particle system from the beginning, even if the last burst is still
 * running.
 */
#include "pudlet/activities/playtime/cannon_particle_system.h"

#include "platform/render/particle_system.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Play {

ENGINE_REGISTER(CannonParticleSystem, "Pudlet.Play.CannonParticleSystem");

void CannonParticleSystem::Describe(Engine::Schema<CannonParticleSystem>&) {}

Engine::ParticleSystem* CannonParticleSystem::System() {
    return Engine::CachedOnNode(m_System, GetNode());
}

void CannonParticleSystem::Play() {
    Engine::ParticleSystem* system = System();
    if (system)
        system->Stop();
    // The node ends up active whatever it was before, so a burst that was switched off shows too.
    // This happens even when no particle system is found.
    GetNode().SetActive(false);
    GetNode().SetActive(true);
    if (system)
        system->Play();
}

}  // namespace Pudlet::Play
