/*
 * Limits how often a particle emitter plays: Play compares the clock with the last stored time,
 * and the colour calls reach the same emitter, looked up through a cached reference.
 */
#include "pudlet/activities/drink/milk_particles.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/render/particle_system.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Drink {

ENGINE_REGISTER(MilkParticles, "Pudlet.Drink.MilkParticles");

constexpr int64_t BURST_INTERVAL = 250;  // ms

void MilkParticles::Describe(Engine::Schema<MilkParticles>& schema) {
    schema.Base<Engine::Component>();
}

int64_t MilkParticles::GetCurrentTimeInMilliseconds() {
    return static_cast<int64_t>(std::floor(Engine::Time::RealTimeSinceStartup() * 1000.0));
}

Engine::ParticleSystem* MilkParticles::Emitter() {
    return Engine::CachedOnNode(m_Emitter, GetNode());
}

void MilkParticles::Play() {
    int64_t now = GetCurrentTimeInMilliseconds();
    // Calls at 1000, 1200 and 1251 ms start the clock, do nothing and burst in turn.
    if (!m_Timestamp) {
        m_Timestamp = now;
        return;
    }
    if (now - *m_Timestamp <= BURST_INTERVAL)
        return;
    // The time is stored before the emitter is looked up, so a missing emitter still uses up the
    // interval.
    m_Timestamp = now;
    if (Engine::ParticleSystem* emitter = Emitter())
        emitter->Play();
}

Engine::Color MilkParticles::GetColor() {
    Engine::ParticleSystem* emitter = Emitter();
    return emitter ? emitter->StartColor() : Engine::Color(1.0f);
}

void MilkParticles::SetColor(const Engine::Color& color) {
    if (Engine::ParticleSystem* emitter = Emitter())
        emitter->SetStartColor(color);
}

}  // namespace Pudlet::Drink
