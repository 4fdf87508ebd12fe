#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/motion/body_interfaces.h"

namespace KavoPlayset::Core {

class Moveable;

/// Turns a force into a change of a body's velocity through a mass.
class MoveableForceApplier final : public Engine::Component, public IForceable {
public:
    static void Describe(Engine::Schema<MoveableForceApplier>& schema);

    /// Velocity += force / mass; ignored without a body or with a mass of 0 or less. Nothing moves until the
    /// body's owner applies the velocity.
    void ApplyForce(Engine::Vector2 force) override;

    float Mass() const { return m_Mass; }
    void SetMass(float mass) { m_Mass = mass; }
    Moveable* GetMoveable() const { return m_Moveable.Get(); }
    void SetMoveable(Moveable* moveable) { m_Moveable = moveable; }

private:
    Engine::Ref<Moveable> m_Moveable;
    float m_Mass = 0;  // 0..100
};

}  // namespace KavoPlayset::Core
