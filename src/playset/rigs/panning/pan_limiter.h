#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace KavoPlayset::Core {
class Grabbable;
class Moveable;
}  // namespace KavoPlayset::Core

namespace KavoPlayset::Panning {

class PanBounds;

/// The spring that pulls a pan let go past its margins back inside, slowing it as it runs out of bleed.
class PanLimiter final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PanLimiter>& schema);

    /// The bounds set in the scene, else those on this object.
    PanBounds* Bounds();
    /// The body set in the scene, else the first on this object or its children.
    Core::Moveable* GetMoveable();
    void SetGrabbable(Core::Grabbable* grabbable) { m_Grabbable = grabbable; }
    void SetSpring(float stiffness, float damping, float bleedStepLimit);

    /// Rests while the pan's grabbable is held.
    void ApplyLimiter();

private:
    Engine::Ref<PanBounds> m_Bounds;
    Engine::Ref<Core::Moveable> m_Moveable;
    Engine::Ref<Core::Grabbable> m_Grabbable;
    float m_SpringStiffness = 0;  // velocity change per unit of bleed
    float m_SpringDamping = 0;    // share of the velocity taken away per frame while moving back in
    float m_BleedStepLimit = 0;   // outward speed allowed per unit of remaining bleed
};

}  // namespace KavoPlayset::Panning
