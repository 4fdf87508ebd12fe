/*
 * Makes a body fall by raising its velocity before the step, so the step already uses the new
 * speed: from rest with gravity 0.5 it drops 0.5, then 1.0 in the next frame.
 */
#include "playset/motion/dropper.h"

#include "playset/motion/moveable_util.h"

namespace KavoPlayset::Core {

ENGINE_REGISTER(Dropper, "KavoPlayset.Core.Dropper");

void Dropper::Describe(Engine::Schema<Dropper>& schema) {
    schema.Field("m_Gravity", &Dropper::m_Gravity);
}

void Dropper::ApplyDropForce(const IMoveable* item, Engine::Vector2 gravity) {
    if (Moveable* moveable = MoveableUtil::GetMoveable(item))
        moveable->SetVelocity(moveable->Velocity() + gravity);
}

void Dropper::ApplyDropper(const IMoveable* item) const {
    Moveable* moveable = MoveableUtil::GetMoveable(item);
    if (!moveable)
        return;
    ApplyDropForce(item, Gravity());
    moveable->ApplyVelocity();
}

}  // namespace KavoPlayset::Core
