#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/motion/body_interfaces.h"

namespace KavoPlayset::Core {

/// Forwards forces to one receiver chosen in the scene data, so that a behaviour that pushes holds routers and
/// a setting picks the body or spring that feels it. One hop: a router is not itself a receiver.
class ForceRouting final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ForceRouting>& schema);

    /// Passes the force on unchanged; nothing while the target is missing or takes no forces.
    void ApplyForce(Engine::Vector2 force) const;
    /// The stored component seen as a force receiver, or nullptr.
    IForceable* Target() const;
    void SetTarget(Engine::Component* target) { m_Target = target; }

private:
    Engine::Ref<Engine::Component> m_Target;
};

/// The same for torques.
class TorqueRouting final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TorqueRouting>& schema);

    void ApplyTorque(float torque) const;
    ITorqueable* Target() const;
    void SetTarget(Engine::Component* target) { m_Target = target; }

private:
    Engine::Ref<Engine::Component> m_Target;
};

}  // namespace KavoPlayset::Core
