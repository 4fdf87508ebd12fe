#pragma once

#include <cstdint>
#include <optional>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
class ParticleSystem;
}  // namespace Engine

namespace Pudlet::Drink {

/// The squirt emitter at a bottle's teat: bursts of milk drops, at most four a second.
class MilkParticles final : public Engine::Component {
public:
    static void Describe(Engine::Schema<MilkParticles>& schema);

    /// Bursts when more than 250 ms have passed since the last burst; the first call only starts the clock.
    void Play();
    Engine::Color GetColor();
    void SetColor(const Engine::Color& color);

    /// Milliseconds on a clock that never runs backwards: real time since start-up, which scripted runs replace.
    static int64_t GetCurrentTimeInMilliseconds();

private:
    Engine::ParticleSystem* Emitter();

    std::optional<int64_t> m_Timestamp;  // ms, of the last burst
    Engine::Ref<Engine::ParticleSystem> m_Emitter;
};

}  // namespace Pudlet::Drink
