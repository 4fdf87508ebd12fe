/*
 * Springs a pan body back once it is let go beyond its bounds. Each ApplyLimiter call reads the
 * bleed, the distance past the margins, from the bounds and rewrites the body's velocity, leaving
 * its position alone. The tuning comes from the scene or from SetSpring.
 */
#include "playset/rigs/panning/pan_limiter.h"

#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "playset/motion/grabbable.h"
#include "playset/motion/moveable.h"
#include "playset/motion/vector_equality.h"
#include "playset/rigs/panning/pan_bounds.h"

namespace KavoPlayset::Panning {

ENGINE_REGISTER(PanLimiter, "KavoPlayset.Panning.PanLimiter");

void PanLimiter::Describe(Engine::Schema<PanLimiter>& schema) {
    schema.Field("m_Bounds", &PanLimiter::m_Bounds);
    schema.Field("m_Moveable", &PanLimiter::m_Moveable);
    schema.Field("m_Grabbable", &PanLimiter::m_Grabbable);
    schema.Field("m_SpringStiffness", &PanLimiter::m_SpringStiffness);
    schema.Field("m_SpringDamping", &PanLimiter::m_SpringDamping);
    schema.Field("m_BleedStepLimit", &PanLimiter::m_BleedStepLimit);
}

PanBounds* PanLimiter::Bounds() {
    if (!m_Bounds)
        m_Bounds = GetNode().GetComponent<PanBounds>();
    return m_Bounds.Get();
}

Core::Moveable* PanLimiter::GetMoveable() {
    return Engine::CachedInChildren(m_Moveable, GetNode());
}

void PanLimiter::SetSpring(float stiffness, float damping, float bleedStepLimit) {
    m_SpringStiffness = stiffness;
    m_SpringDamping = damping;
    m_BleedStepLimit = bleedStepLimit;
}

void PanLimiter::ApplyLimiter() {
    Core::Grabbable* grabbable = m_Grabbable.Get();
    PanBounds* bounds = Bounds();
    Core::Moveable* moveable = GetMoveable();
    if ((grabbable && grabbable->IsGrabbed()) || !bounds || !moveable)
        return;
    Engine::Vector2 bleed = bounds->GetBleed(moveable->Position());
    if (!Core::IsNonZero(bleed))
        return;
    // The bleed points outward, so subtracting it pulls back. No time step enters: stiffness 0.5
    // and bleed (2, 0) turn velocity (3, 0) into (2, 0) in one call.
    Engine::Vector2 velocity = moveable->Velocity() - m_SpringStiffness * bleed;
    // Still heading outward, the body is capped by the bleed it has left: with (4, 0) remaining
    // and a step limit of 0.25, (2, 0) becomes (1, 0). With none left it stops.
    if (glm::dot(velocity, bleed) > 0.0f) {
        float limit = glm::length(bounds->GetBleedRemaining(moveable->Position())) * m_BleedStepLimit;
        float speed = glm::length(velocity);
        if (speed > limit)
            velocity *= limit / speed;
    } else {
        velocity *= 1.0f - m_SpringDamping;
    }
    moveable->SetVelocity(velocity);
}

}  // namespace KavoPlayset::Panning
