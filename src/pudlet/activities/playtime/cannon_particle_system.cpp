#include "pudlet/activities/playtime/cannon_particle_system.h"

#include "platform/render/particle_system.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Play {

ENGINE_REGISTER(CannonParticleSystem, "Pudlet.Play.CannonParticleSystem");

void CannonParticleSystem::Describe(Engine::Schema<CannonParticleSystem>&) {}

Engine::ParticleSystem* CannonParticleSystem::System() {
    if (!m_System)
        m_System = GetNode().GetComponent<Engine::ParticleSystem>();
    return m_System.Get();
}

void CannonParticleSystem::Play() {
    Engine::ParticleSystem* system = System();
    if (system)
        system->Stop();
    GetNode().SetActive(false);
    GetNode().SetActive(true);
    if (system)
        system->Play();
}

}  // namespace Pudlet::Play
