#pragma once

#include <memory>

#include "foundation/touch/touch_area_observer.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
class Mesh;
class MeshRenderer;
}  // namespace Engine
namespace Pudlet::BabyPuppet {
class Puppet;
}

namespace Pudlet::Dress {

class Bodysuit;

/// The shape a bodysuit's pattern is clipped to: its own outline while off the baby, the baby's torso once worn.
/// Its touch area is the bodysuit's handle.
class BodysuitStencil final : public Engine::Component, public KavoTouch::ITouchAreaObserver {
public:
    static void Describe(Engine::Schema<BodysuitStencil>& schema);

    const std::shared_ptr<Engine::Mesh>& DefaultMesh() const { return m_DefaultMesh; }
    Bodysuit* GetBodysuit();
    Engine::MeshRenderer* Renderer();
    /// The first puppet below the root of the stencil's hierarchy.
    BabyPuppet::Puppet* Puppet();
    Engine::Node& Transform() const { return GetNode(); }

    /// Remembers the outline, the first time only.
    void OnReveal();
    /// Takes the mesh of the first renderer below the baby's torso.
    void OnAttach();
    void OnStash();
    void OnGrab() {}

    void OnTouchCancelled(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchDown(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchEnter(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchExit(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchUp(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;

private:
    std::shared_ptr<Engine::Mesh> m_DefaultMesh;
    bool m_DefaultMeshKnown = false;
    Engine::Ref<Bodysuit> m_Bodysuit;
    Engine::Ref<Engine::MeshRenderer> m_Renderer;
    Engine::Ref<BabyPuppet::Puppet> m_Puppet;
};

}  // namespace Pudlet::Dress
