/*
 * Makes a held body follow its finger by turning the remaining gap into a velocity and stepping
 * the body with it at once. DecayGrabOffset reads the velocity the body holds, so it works with
 * this frame's drag speed only when it runs after ApplyDragger.
 */
#include "playset/motion/dragger.h"

#include <algorithm>

#include "playset/motion/body_interfaces.h"
#include "playset/motion/grabbable_util.h"
#include "playset/motion/moveable_util.h"

namespace KavoPlayset::Core {

ENGINE_REGISTER(Dragger, "KavoPlayset.Core.Dragger");

void Dragger::Describe(Engine::Schema<Dragger>& schema) {
    schema.Field("m_Stiffness", &Dragger::m_Stiffness);
    schema.Field("m_GrabOffsetDecayRate", &Dragger::m_GrabOffsetDecayRate);
}

Engine::Vector2 Dragger::CalculateDragVelocity(const IDraggable* item, float stiffness) {
    Grabbable* grabbable = GrabbableUtil::GetGrabbable(item);
    if (!grabbable)
        return Engine::Vector2(0.0f);
    float k = std::clamp(stiffness, 0.0f, 1.0f);
    // With the finger at 10, the node at 4 and a grab offset of 2, the gap is 4; stiffness 0.5
    // gives a velocity of 2.
    return k * ((grabbable->TouchPosition() - grabbable->Position()) - grabbable->GrabOffset());
}

void Dragger::ApplyDragger(const IDraggable* item) const {
    Moveable* moveable = MoveableUtil::GetMoveable(item);
    if (!moveable)
        return;
    // Replaces the old velocity rather than adding to it, so momentum from before does not build
    // up.
    moveable->SetVelocity(CalculateDragVelocity(item, m_Stiffness));
    moveable->ApplyVelocity();
}

void Dragger::DecayGrabOffset(const IDraggable* item) const {
    Grabbable* grabbable = GrabbableUtil::GetGrabbable(item);
    Moveable* moveable = MoveableUtil::GetMoveable(item);
    if (!grabbable || !moveable)
        return;
    // The clamp keeps the offset from flipping sign at high speed: speed 2 at rate 0.1 leaves 80
    // percent.
    float decay = std::clamp(glm::length(moveable->Velocity()) * m_GrabOffsetDecayRate, 0.0f, 1.0f);
    grabbable->SetGrabOffset(grabbable->GrabOffset() * (1.0f - decay));
}

}  // namespace KavoPlayset::Core
