/*
 * Turns rig states into pushes and twists, advanced by the fixed time step. Impulse acts once in
 * Activate, while LerpingForce prepares its forces there and spends them over the updates that
 * follow. The periodic pair and Breathe do nothing on activation and work from a phase set on
 * enable. All but Breathe send their result to routers found on first use and then kept, so a
 * router added later is not reached; Breathe announces an acceleration on a body instead.
 */
#include "playset/rigs/behaviours/force_behaviours.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/math/math.h"
#include "platform/scene/node.h"
#include "playset/motion/force_routing.h"
#include "playset/motion/moveable.h"

namespace KavoPlayset::Rigs::Behaviours {

ENGINE_REGISTER(Breathe, "KavoPlayset.Rigs.Behaviours.Breathe");
ENGINE_REGISTER(Impulse, "KavoPlayset.Rigs.Behaviours.Impulse");
ENGINE_REGISTER(LerpingForce, "KavoPlayset.Rigs.Behaviours.LerpingForce");
ENGINE_REGISTER(PeriodicForce, "KavoPlayset.Rigs.Behaviours.PeriodicForce");
ENGINE_REGISTER(PeriodicTorque, "KavoPlayset.Rigs.Behaviours.PeriodicTorque");

using Engine::Math::TWO_PI;
constexpr float HALF_CYCLE = 0.5f;  // phase units

namespace {

Engine::Vector2 UnitVector(float degrees) {
    float radians = degrees * Engine::Math::DEG_TO_RAD;
    return {std::cos(radians), std::sin(radians)};
}

// Remainder with the sign of the dividend.
float Wrap(float phase) {
    // 2.25 gives 0.25, and -0.25 stays as it is. The sine of the breathing wave takes both signs,
    // as -0.25 and 0.75 give the same value.
    return std::fmod(phase, 1.0f);
}

// The routers of one kind, on the node alone or on it and its active descendants, gathered once.
template <class Router>
const std::vector<Engine::Ref<Router>>& Gathered(std::vector<Engine::Ref<Router>>& targets, bool& gathered,
                                                 const Engine::Node& node, bool withChildren) {
    // A flag marks the search as done, not a filled list, so a node without routers is not
    // searched again at every step.
    if (gathered)
        return targets;
    gathered = true;
    std::vector<Router*> found = withChildren ? node.GetComponentsInChildren<Router>() : node.GetComponents<Router>();
    for (Router* router : found)
        targets.emplace_back(router);
    return targets;
}

void PushAll(const std::vector<Engine::Ref<Core::ForceRouting>>& targets, Engine::Vector2 force) {
    // The list outlives the search that filled it, so each reference is tested before use.
    for (const Engine::Ref<Core::ForceRouting>& target : targets)
        if (Core::ForceRouting* router = target.Get())
            router->ApplyForce(force);
}

}  // namespace

// Breathing

void Breathe::Describe(Engine::Schema<Breathe>& schema) {
    schema.Field("m_MotionTarget", &Breathe::m_MotionTarget);
    schema.Field("m_Amp", &Breathe::m_Amp);
    schema.Field("m_AmpScale", &Breathe::m_AmpScale);
    schema.Field("m_Freq", &Breathe::m_Freq);
    schema.Field("m_FreqScale", &Breathe::m_FreqScale);
    schema.Field("m_StartPhase", &Breathe::m_StartPhase);
    schema.Field("m_PhaseSeparation", &Breathe::m_PhaseSeparation);
}

void Breathe::SetAmplitude(Engine::Vector2 amplitude, float scale) {
    m_Amp = amplitude;
    m_AmpScale = scale;
}

void Breathe::SetFrequency(Engine::Vector2 frequency, float scale) {
    m_Freq = frequency;
    m_FreqScale = scale;
}

void Breathe::SetPhase(Engine::Vector2 phase) {
    m_Phase = {Wrap(phase.x), Wrap(phase.y)};
}

void Breathe::InitPhase() {
    // A start phase of 0.9 with a separation of 0.25 puts x at 0.15 and y at 0.9.
    m_Phase = {Wrap(m_StartPhase + m_PhaseSeparation), Wrap(m_StartPhase)};
}

void Breathe::ApplyBreathingMotion() {
    // Without a target the phase stands still as well.
    Core::Moveable* target = m_MotionTarget.Get();
    if (!target)
        return;
    // At 0.5 cycles per second, a step of 0.02 s adds 0.01. Wrapping keeps the phase small, so
    // that a long run does not cost it precision.
    SetPhase(m_Phase + Engine::Time::FixedDeltaTime() * Frequency());
    Engine::Vector2 wave(std::sin(TWO_PI * m_Phase.x), std::sin(TWO_PI * m_Phase.y));
    Core::Moveable::TriggerAccelerationEvent(target, Amplitude() * wave);
}

// Impulse

void Impulse::Describe(Engine::Schema<Impulse>& schema) {
    schema.Field("m_Angle", &Impulse::m_Angle);
    schema.Field("m_Magnitude", &Impulse::m_Magnitude);
}

const std::vector<Engine::Ref<Core::ForceRouting>>& Impulse::Targets() {
    return Gathered(m_Targets, m_TargetsGathered, GetNode(), false);
}

// Angle and magnitude are read anew here, so a change counts from the next activation. A negative
// magnitude pushes the opposite way.
void Impulse::Activate() {
    PushAll(Targets(), UnitVector(m_Angle) * m_Magnitude);
}

// Lerping force

void LerpingForce::Describe(Engine::Schema<LerpingForce>& schema) {
    schema.Field("m_Duration", &LerpingForce::m_Duration);
    schema.Field("m_StartMagnitude", &LerpingForce::m_StartMagnitude);
    schema.Field("m_EndMagnitude", &LerpingForce::m_EndMagnitude);
    schema.Field("m_StartAngle", &LerpingForce::m_StartAngle);
    schema.Field("m_EndAngle", &LerpingForce::m_EndAngle);
}

void LerpingForce::Reset() {
    // A small upward push for 0.15 s.
    m_Duration = 0.15f;
    m_StartMagnitude = 0.0045f;
    m_EndMagnitude = 0.0045f;
    m_StartAngle = 90.0f;
    m_EndAngle = 90.0f;
}

void LerpingForce::SetStart(float degrees, float magnitude) {
    m_StartAngle = degrees;
    m_StartMagnitude = magnitude;
}

void LerpingForce::SetEnd(float degrees, float magnitude) {
    m_EndAngle = degrees;
    m_EndMagnitude = magnitude;
}

const std::vector<Engine::Ref<Core::ForceRouting>>& LerpingForce::Targets() {
    return Gathered(m_Targets, m_TargetsGathered, GetNode(), false);
}

// The updates use the vectors made here, so values from SetStart or SetEnd take effect only once
// this runs again, as it does in Activate.
void LerpingForce::ResetForces() {
    m_StartForce = UnitVector(m_StartAngle) * m_StartMagnitude;
    m_EndForce = UnitVector(m_EndAngle) * m_EndMagnitude;
}

void LerpingForce::Activate() {
    ResetForces();
    // Without this, a second activation would find the duration already used up and push nothing.
    ResetElapsedTime();
}

void LerpingForce::UpdateElapsedTime() {
    m_ElapsedTime += Engine::Time::FixedDeltaTime();
}

void LerpingForce::UpdateBehaviour() {
    // A duration of 0 ends here at once, so the updates then push nothing.
    if (m_ElapsedTime >= m_Duration)
        return;
    // Time moves first, so the first push is already one step into the blend. With 0.15 s and
    // steps of 0.02 s there are eight pushes, the last at 0.16 s, where the clamp holds the blend
    // at 1.
    UpdateElapsedTime();
    ApplyForce();
}

void LerpingForce::ApplyForce() {
    // The test avoids dividing by zero; a direct call with no duration applies the end force.
    float blend = m_Duration > 0.0f ? std::clamp(m_ElapsedTime / m_Duration, 0.0f, 1.0f) : 1.0f;
    // The vectors are blended, not the angles: two equal forces in opposite directions cancel out
    // halfway instead of swinging round.
    PushAll(Targets(), m_StartForce + (m_EndForce - m_StartForce) * blend);
}

// Periodic pushes

void PeriodicMotion::SetWave(float amplitude, float frequency, float dutyCycle) {
    m_Amp = amplitude;
    m_Freq = frequency;
    m_DutyCycle = dutyCycle;
}

void PeriodicMotion::SetStartPhase(float phase, bool randomize) {
    m_StartPhase = phase;
    m_RandomizePhase = randomize;
}

void PeriodicMotion::InitPhase() {
    // The random factor scales the start phase, so 0.5 starts somewhere from 0 to 0.5, and 0 stays
    // 0 even when randomized.
    m_Phase = m_StartPhase * (m_RandomizePhase ? Engine::Random::Value() : 1.0f);
}

void PeriodicMotion::UpdatePhase() {
    float phase = m_Phase + Engine::Time::FixedDeltaTime() * m_Freq;
    // Subtracting the floor keeps the phase from going negative, unlike Wrap: -0.25 becomes 0.75.
    // WaveSign relies on that range.
    m_Phase = phase - std::floor(phase);
}

void PeriodicMotion::UpdateBehaviour() {
    UpdatePhase();
    ApplyMotion();
}

float PeriodicMotion::WaveSign() const {
    // The duty cycle is compared in phase units. At 0.2 the wave gives +1 from phase 0 up to 0.2,
    // -1 from just past 0.5 up to 0.7, and 0 elsewhere.
    if (std::fmod(m_Phase, HALF_CYCLE) >= m_DutyCycle)
        return 0.0f;
    return m_Phase <= HALF_CYCLE ? 1.0f : -1.0f;
}

void PeriodicForce::Describe(Engine::Schema<PeriodicForce>& schema) {
    schema.Field("m_AxisAngle", &PeriodicForce::m_AxisAngle);
    DescribeWave(schema);
}

Engine::Vector2 PeriodicForce::Axis() {
    // Zero means not yet computed, which no unit vector can be. Once the axis is set, SetAxisAngle
    // no longer changes it.
    if (m_Axis == Engine::Vector2(0.0f))
        m_Axis = UnitVector(m_AxisAngle);
    return m_Axis;
}

const std::vector<Engine::Ref<Core::ForceRouting>>& PeriodicForce::Targets() {
    return Gathered(m_Targets, m_TargetsGathered, GetNode(), true);
}

void PeriodicForce::ApplyMotion() {
    float sign = WaveSign();
    // Between the active stretches the routers get no call at all, rather than a zero force.
    if (sign != 0.0f)
        PushAll(Targets(), m_Amp * sign * Axis());
}

void PeriodicTorque::Describe(Engine::Schema<PeriodicTorque>& schema) {
    DescribeWave(schema);
}

const std::vector<Engine::Ref<Core::TorqueRouting>>& PeriodicTorque::Targets() {
    return Gathered(m_Targets, m_TargetsGathered, GetNode(), true);
}

void PeriodicTorque::ApplyMotion() {
    // With an amplitude of 0.05 the routers get 0.05 in the first active stretch and -0.05 in the
    // second.
    float sign = WaveSign();
    if (sign == 0.0f)
        return;
    for (const Engine::Ref<Core::TorqueRouting>& target : Targets())
        if (Core::TorqueRouting* router = target.Get())
            router->ApplyTorque(m_Amp * sign);
}

}  // namespace KavoPlayset::Rigs::Behaviours
