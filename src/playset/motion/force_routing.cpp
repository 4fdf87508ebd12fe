/*
 * Passes forces and torques on to a receiver held as a plain component reference. The receiver
 * interface is looked up again at each push, so a changed target takes effect at the next one.
 */
#include "playset/motion/force_routing.h"

namespace KavoPlayset::Core {

ENGINE_REGISTER(ForceRouting, "KavoPlayset.Core.ForceRouting");
ENGINE_REGISTER(TorqueRouting, "KavoPlayset.Core.TorqueRouting");

void ForceRouting::Describe(Engine::Schema<ForceRouting>& schema) {
    schema.Field("m_Target", &ForceRouting::m_Target);
}

// Component is unrelated to IForceable, so only a run-time cast can cross over; it gives nullptr
// for an empty reference too.
IForceable* ForceRouting::Target() const {
    return dynamic_cast<IForceable*>(m_Target.Get());
}

void ForceRouting::ApplyForce(Engine::Vector2 force) const {
    if (IForceable* target = Target())
        target->ApplyForce(force);
}

void TorqueRouting::Describe(Engine::Schema<TorqueRouting>& schema) {
    schema.Field("m_Target", &TorqueRouting::m_Target);
}

ITorqueable* TorqueRouting::Target() const {
    return dynamic_cast<ITorqueable*>(m_Target.Get());
}

void TorqueRouting::ApplyTorque(float torque) const {
    if (ITorqueable* target = Target())
        target->ApplyTorque(torque);
}

}  // namespace KavoPlayset::Core
