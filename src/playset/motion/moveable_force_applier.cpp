/*
 * Divides a force by the mass and adds the result to the Moveable's velocity, keeping no motion of
 * its own.
 */
#include "playset/motion/moveable_force_applier.h"

#include "playset/motion/moveable.h"

namespace KavoPlayset::Core {

ENGINE_REGISTER(MoveableForceApplier, "KavoPlayset.Core.MoveableForceApplier");

void MoveableForceApplier::Describe(Engine::Schema<MoveableForceApplier>& schema) {
    schema.Field("m_Moveable", &MoveableForceApplier::m_Moveable);
    schema.Field("m_Mass", &MoveableForceApplier::m_Mass);
}

void MoveableForceApplier::ApplyForce(Engine::Vector2 force) {
    Moveable* moveable = m_Moveable.Get();
    // Negated so that a NaN mass, for which the comparison is false, also returns before the
    // division.
    if (!moveable || !(m_Mass > 0.0f))
        return;
    moveable->SetVelocity(moveable->Velocity() + force / m_Mass);
}

}  // namespace KavoPlayset::Core
