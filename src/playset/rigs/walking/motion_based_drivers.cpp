/*
 * Turns the sideways motion of a body into the phase and the blend of a walking animation. Both
 * drivers join a rig while enabled and do their work in UpdateDriver, reading the x part of the
 * source's local velocity as the distance covered in one frame. One steps a cycle's phase by that
 * distance; the other raises a blend while the body is held and lowers it once the body is nearly
 * at rest.
 */
#include "playset/rigs/walking/motion_based_drivers.h"

#include <algorithm>
#include <cmath>

#include "platform/math/math.h"
#include "platform/scene/node.h"
#include "playset/motion/grabbable.h"
#include "playset/motion/moveable.h"
#include "playset/rigs/rigs/rig_driver.h"
#include "playset/rigs/walking/cycle.h"

namespace KavoPlayset::Walking {

ENGINE_REGISTER(MotionBasedCycleDriver, "KavoPlayset.Walking.MotionBasedCycleDriver");
ENGINE_REGISTER(MotionBasedBlendDriver, "KavoPlayset.Walking.MotionBasedBlendDriver");

using Engine::Math::PI;

// Cycle driver

void MotionBasedCycleDriver::Describe(Engine::Schema<MotionBasedCycleDriver>& schema) {
    schema.Field("m_MotionSource", &MotionBasedCycleDriver::m_MotionSource);
    schema.Field("m_Cycle", &MotionBasedCycleDriver::m_Cycle);
    schema.Field("m_DistancePerCycle", &MotionBasedCycleDriver::m_DistancePerCycle);
    schema.Field("m_DriverPriority", &MotionBasedCycleDriver::m_DriverPriority);
}

void MotionBasedCycleDriver::Reset() {
    m_DistancePerCycle = 1.0f;
}

ICycle* MotionBasedCycleDriver::Cycle() const {
    // Null for an unset reference and for a component that is not an ICycle; UpdateDriver then
    // does nothing.
    return dynamic_cast<ICycle*>(m_Cycle.Get());
}

void MotionBasedCycleDriver::UpdateDriver() {
    ICycle* cycle = Cycle();
    Core::Moveable* source = m_MotionSource.Get();
    // Dividing by 0 or NaN would put a value into the phase that later steps could not bring back.
    if (!cycle || !source || m_DistancePerCycle == 0.0f || std::isnan(m_DistancePerCycle))
        return;
    // With 2 units per cycle, a step of 0.5 to the right takes the phase from 0.75 to 0.5. The
    // result is not wrapped here.
    cycle->SetPhase(cycle->Phase() - source->LocalVelocity().x / m_DistancePerCycle);
}

void MotionBasedCycleDriver::OnEnable() {
    Rigs::RigMembership::Join(*this, m_RigDriver, GetNode());
}

void MotionBasedCycleDriver::OnDisable() {
    Rigs::RigMembership::Leave(*this, m_RigDriver, GetNode());
}

// Blend driver

void MotionBasedBlendDriver::Describe(Engine::Schema<MotionBasedBlendDriver>& schema) {
    schema.Field("m_MotionSource", &MotionBasedBlendDriver::m_MotionSource);
    schema.Field("m_Grabbable", &MotionBasedBlendDriver::m_Grabbable);
    schema.Field("m_Target", &MotionBasedBlendDriver::m_Target);
    schema.Field("m_Blend", &MotionBasedBlendDriver::m_Blend);
    schema.Field("m_BlendDistance", &MotionBasedBlendDriver::m_BlendDistance);
    schema.Field("m_BlendDecay", &MotionBasedBlendDriver::m_BlendDecay);
    schema.Field("m_MotionSourceFriction", &MotionBasedBlendDriver::m_MotionSourceFriction);
    schema.Field("m_DriverPriority", &MotionBasedBlendDriver::m_DriverPriority);
}

void MotionBasedBlendDriver::Reset() {
    m_BlendDistance = 0.3f;
    m_BlendDecay = 0.1f;
    m_MotionSourceFriction = 0.1f;
}

IBlend* MotionBasedBlendDriver::Target() const {
    return dynamic_cast<IBlend*>(m_Target.Get());
}

void MotionBasedBlendDriver::UpdateDriver() {
    Core::Moveable* source = m_MotionSource.Get();
    if (!source)
        return;
    float vx = source->LocalVelocity().x;
    Core::Grabbable* grabbable = m_Grabbable.Get();
    // Held but still, the distance is 0 and the blend keeps its value. Let go, a speed that loses
    // the friction's share each frame covers vx / friction in all: 0.02 at a friction of 0.1
    // coasts 0.2 units.
    if (grabbable && grabbable->IsGrabbed())
        BlendIn(std::abs(vx));
    else
        BlendOut(vx / m_MotionSourceFriction);
}

void MotionBasedBlendDriver::BlendIn(float distance) {
    SetBlend(m_Blend + distance / m_BlendDistance);
}

void MotionBasedBlendDriver::BlendOut(float stoppingDistance) {
    // The sign only tells left from right, hence the absolute value. While the coast is still too
    // long, the target is left at its last blend.
    if (std::abs(stoppingDistance) < m_BlendDistance)
        SetBlend(m_Blend * (1.0f - m_BlendDecay));
}

void MotionBasedBlendDriver::SetBlend(float blend) {
    float clamped = std::clamp(blend, 0.0f, 1.0f);
    // The target gets the eased value but m_Blend stays linear, so that the steps of BlendIn and
    // BlendOut do not ease it twice: 0.25 is stored as 0.25 and sent as about 0.146.
    if (IBlend* target = Target())
        target->SetBlend((1.0f - std::cos(PI * clamped)) * 0.5f);
    m_Blend = clamped;
}

void MotionBasedBlendDriver::OnEnable() {
    Rigs::RigMembership::Join(*this, m_RigDriver, GetNode());
}

void MotionBasedBlendDriver::OnDisable() {
    Rigs::RigMembership::Leave(*this, m_RigDriver, GetNode());
}

}  // namespace KavoPlayset::Walking
