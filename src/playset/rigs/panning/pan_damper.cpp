/*
 * Scales the given body's velocity by one minus the damping, clamped so that it can shrink but not
 * reverse: with 0.1, a speed of 10 becomes 9, then 8.1.
 */
#include "playset/rigs/panning/pan_damper.h"

#include "platform/math/math.h"
#include "playset/motion/moveable.h"

namespace KavoPlayset::Panning {

ENGINE_REGISTER(PanDamper, "KavoPlayset.Panning.PanDamper");

void PanDamper::Describe(Engine::Schema<PanDamper>& schema) {
    schema.Field("m_Damping", &PanDamper::m_Damping);
}

float PanDamper::Damping() const {
    return Engine::Math::Clamp01(m_Damping);
}

void PanDamper::ApplyDamping(Core::Moveable& moveable) const {
    moveable.SetVelocity(moveable.Velocity() * (1.0f - Damping()));
}

}  // namespace KavoPlayset::Panning
