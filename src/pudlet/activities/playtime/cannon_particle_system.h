#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
class Node;
class ParticleSystem;
template <class T>
class Schema;
}  // namespace Engine

namespace Pudlet::Play {

/// The burst of a cannon ball.
class CannonParticleSystem final : public Engine::Component {
public:
    static void Describe(Engine::Schema<CannonParticleSystem>& schema);

    Engine::ParticleSystem* System();
    Engine::Node& Transform() const { return GetNode(); }
    /// A fresh burst each time.
    void Play();

private:
    Engine::Ref<Engine::ParticleSystem> m_System;
};

}  // namespace Pudlet::Play
