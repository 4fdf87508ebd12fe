#pragma once

#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
class Renderer;
}  // namespace Engine
namespace KavoMesh {
class MeshAnimator;
}

namespace Pudlet::Birthday {

/// A wrapping a gift comes in: its picture comes first among its children, and its paper scraps wait switched off
/// until the box bursts at the baby.
class Giftbox final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Giftbox>& schema);

    static constexpr const char* PARTICLES_ROUTINE = "StartParticlesAsync";

    /// The box's picture: the first mesh renderer among its children.
    Engine::Renderer* GetRenderer();
    /// The scraps: the object of the first mesh animator among its children, switched-off ones too.
    Engine::Node* Particles();

    void StartParticles(float delay);
    Engine::Routine StartParticlesAsync(float delay);

private:
    Engine::Ref<Engine::Renderer> m_Renderer;
    Engine::Ref<KavoMesh::MeshAnimator> m_Particles;
};

}  // namespace Pudlet::Birthday
