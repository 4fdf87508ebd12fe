/*
 * Turns a walk phase and a blend into poses for legs, bodies and springs. Setting either value on
 * a simple cycle stores it and calls ApplyPhase, which computes a target from both and passes it
 * to the driven part. A compound cycle instead forwards changes to the cycles on its node's
 * children: phase as a scaled step, blend as a value. SetEllipse and the SetWave methods only
 * store their settings, which show at the next phase or blend change.
 */
#include "playset/rigs/walking/cycles.h"

#include <algorithm>
#include <cmath>

#include "foundation/math/math_util.h"
#include "platform/math/math.h"
#include "platform/scene/node.h"
#include "playset/motion/moveable.h"
#include "playset/motion/rotatable.h"
#include "playset/motion/rotation_spring.h"
#include "playset/motion/stretch_spring.h"
#include "playset/motion/stretchable.h"
#include "playset/rigs/walking/ik_leg.h"

namespace KavoPlayset::Walking {

ENGINE_REGISTER(IKLegCycle, "KavoPlayset.Walking.IKLegCycle");
ENGINE_REGISTER(PositionCycle, "KavoPlayset.Walking.PositionCycle");
ENGINE_REGISTER(RotationCycle, "KavoPlayset.Walking.RotationCycle");
ENGINE_REGISTER(StretchCycle, "KavoPlayset.Walking.StretchCycle");
ENGINE_REGISTER(CycleSpeedScale, "KavoPlayset.Walking.CycleSpeedScale");
ENGINE_REGISTER(CompoundCycle, "KavoPlayset.Walking.CompoundCycle");

using Engine::Math::TWO_PI;

namespace {

// The unit sine wave that the position and rotation cycles swing by: the blend scales how far along its phase the
// cycle has come, and the offset (in whole turns) shifts where it starts.
float BlendedWave(float phaseOffset, float phase, float blend) {
    // With an offset of 0.25, a blend of 0 gives the sine of a quarter turn, 1, so the rest pose
    // is at the crest rather than at zero.
    return std::sin(TWO_PI * (phaseOffset + phase * blend));
}

}  // namespace

// Shared

void Cycle::SetPhase(float phase) {
    // Subtracting the floor wraps both ways: 1.25 becomes 0.25 and -0.25 becomes 0.75.
    m_Phase = phase - std::floor(phase);
    ApplyPhase();
}

void Cycle::SetBlend(float blend) {
    m_Blend = std::clamp(blend, 0.0f, 1.0f);
    ApplyPhase();
}

// Leg cycle

void IKLegCycle::Describe(Engine::Schema<IKLegCycle>& schema) {
    schema.Field("m_Leg", &IKLegCycle::m_Leg);
    DescribeCycle(schema);
    schema.Field("m_StartAngle", &IKLegCycle::m_StartAngle);
    schema.Field("m_Amplitude", &IKLegCycle::m_Amplitude);
}

void IKLegCycle::SetEllipse(Engine::Vector2 amplitude, float startAngle) {
    m_Amplitude = amplitude;
    m_StartAngle = startAngle;
}

Engine::Vector2 IKLegCycle::Evaluate(float phase) const {
    float angle = (phase * 360.0f + m_StartAngle) * Engine::Math::DEG_TO_RAD;
    // The ellipse lies in the node's own space, so it follows the node. With amplitude (2, 1) and
    // start angle 0, phase 0.25 gives 90 degrees and the local point (0, 1).
    Engine::Vector2 local(m_Amplitude.x * std::cos(angle), m_Amplitude.y * std::sin(angle));
    return Engine::Vector2(GetNode().TransformPoint(Engine::Vector3(local, 0.0f)));
}

void IKLegCycle::ApplyPhase() {
    IKLeg* leg = m_Leg.Get();
    if (!leg)
        return;
    // Rest is the ellipse's point at phase 0, not its centre. At phase 0.5 and blend 0.5 the
    // target lies halfway between opposite points, which is the centre.
    Engine::Vector2 rest = Evaluate(0.0f);
    Engine::Vector2 target = rest + (Evaluate(m_Phase) - rest) * Blend();
    leg->SetEndPoint(target);
}

// Position cycle

void PositionCycle::Describe(Engine::Schema<PositionCycle>& schema) {
    schema.Field("m_Moveable", &PositionCycle::m_Moveable);
    DescribeCycle(schema);
    schema.Field("m_PhaseOffset", &PositionCycle::m_PhaseOffset);
    schema.Field("m_Amplitude", &PositionCycle::m_Amplitude);
}

void PositionCycle::SetWave(float amplitude, float phaseOffset) {
    m_Amplitude = amplitude;
    m_PhaseOffset = phaseOffset;
}

void PositionCycle::ApplyPhase() {
    Core::Moveable* body = m_Moveable.Get();
    if (!body)
        return;
    Engine::Node& node = GetNode();
    // Only the local y is driven; the body's own local x is carried through, so its movement along
    // that axis is kept.
    Engine::Vector3 local = node.InverseTransformPoint(Engine::Vector3(body->Position(), node.Position().z));
    float y = m_Amplitude * BlendedWave(m_PhaseOffset, m_Phase, Blend());
    Engine::Vector2 wanted(node.TransformPoint(Engine::Vector3(local.x, y, 0.0f)));
    // The velocity is the whole distance to the wanted point, not a rate scaled by frame time.
    body->SetVelocity(wanted - body->Position());
    body->ApplyVelocity();
}

// Rotation cycle

void RotationCycle::Describe(Engine::Schema<RotationCycle>& schema) {
    schema.Field("m_Spring", &RotationCycle::m_Spring);
    DescribeCycle(schema);
    schema.Field("m_PhaseOffset", &RotationCycle::m_PhaseOffset);
    schema.Field("m_Amplitude", &RotationCycle::m_Amplitude);
}

void RotationCycle::SetWave(float amplitudeDegrees, float phaseOffset) {
    m_Amplitude = amplitudeDegrees;
    m_PhaseOffset = phaseOffset;
}

float RotationCycle::Orientation() const {
    return GetNode().EulerAngles().z;
}

void RotationCycle::ApplyPhase() {
    // The swing centres on the node's current z angle: at 10 degrees, with amplitude 30 and a wave
    // of 1, the rest angle is 40.
    if (Core::RotationSpring* spring = m_Spring.Get())
        spring->SetRestAngle(Orientation() + m_Amplitude * BlendedWave(m_PhaseOffset, m_Phase, Blend()));
}

// Stretch cycle

void StretchCycle::Describe(Engine::Schema<StretchCycle>& schema) {
    schema.Field("m_Spring", &StretchCycle::m_Spring);
    DescribeCycle(schema);
    schema.Field("m_Amplitude", &StretchCycle::m_Amplitude);
    schema.Field("m_Offset", &StretchCycle::m_Offset);
}

void StretchCycle::SetWave(float amplitude, float offset) {
    m_Amplitude = amplitude;
    m_Offset = offset;
}

void StretchCycle::ApplyPhase() {
    // Here the blend scales the height of the wave instead of its phase, so blend 0 rests at
    // m_Offset. Offset 0.1, amplitude 0.4, blend 0.5 and phase 0.25 give 0.3.
    if (Core::StretchSpring* spring = m_Spring.Get())
        spring->SetRestOffset(m_Offset + Blend() * m_Amplitude * std::sin(TWO_PI * m_Phase));
}

// Speed scale and compound cycle

void CycleSpeedScale::Describe(Engine::Schema<CycleSpeedScale>& schema) {
    schema.Field("m_SpeedScale", &CycleSpeedScale::m_SpeedScale);
}

void CompoundCycle::Describe(Engine::Schema<CompoundCycle>& schema) {
    DescribeCycle(schema);
    schema.Field("m_PreviousPhase", &CompoundCycle::m_PreviousPhase);
}

const std::vector<CompoundCycle::Entry>& CompoundCycle::Cycles() {
    if (m_CyclesGathered)
        return m_Cycles;
    // A flag, rather than a non-empty list, marks the search as done, so a node without child
    // cycles is searched once; children added afterwards are not picked up.
    m_CyclesGathered = true;
    Engine::Node& node = GetNode();
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        Engine::Node& child = node.Child(i);
        Engine::Ref<CycleSpeedScale> scale = child.GetComponent<CycleSpeedScale>();
        for (ICycle* cycle : child.GetComponents<ICycle>())
            m_Cycles.emplace_back(dynamic_cast<Engine::Component*>(cycle), scale);
    }
    return m_Cycles;
}

float CompoundCycle::GetSpeedScale(ICycle& cycle) {
    for (const Entry& entry : Cycles())
        if (entry.first.Get() == dynamic_cast<Engine::Component*>(&cycle))
            return entry.second ? entry.second->SpeedScale() : 1.0f;
    return 1.0f;
}

void CompoundCycle::SetPhase(float phase) {
    // The short way round: from 0.9 to 0.1 is a step of +0.2.
    float delta = KavoUtils::MathUtil::WrappedPeriodic(phase - m_PreviousPhase, 1.0f);
    for (const Entry& entry : Cycles()) {
        auto* cycle = dynamic_cast<ICycle*>(entry.first.Get());
        if (!cycle)
            continue;
        float scale = entry.second ? entry.second->SpeedScale() : 1.0f;
        // Adding a step instead of copying the phase lets each child keep its own starting point:
        // with delta 0.2 and scale 2, a child at 0.3 goes to 0.7.
        cycle->SetPhase(cycle->Phase() + delta * scale);
    }
    m_Phase = phase - std::floor(phase);
    m_PreviousPhase = m_Phase;
}

void CompoundCycle::SetBlend(float blend) {
    m_Blend = std::clamp(blend, 0.0f, 1.0f);
    // Children get the effective blend, so while blending is disabled here they receive 1 whatever
    // m_Blend holds.
    for (const Entry& entry : Cycles())
        if (auto* child = dynamic_cast<IBlend*>(entry.first.Get()))
            child->SetBlend(Blend());
}

}  // namespace KavoPlayset::Walking
