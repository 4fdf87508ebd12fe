#pragma once

#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/rigs/behaviours/rig_behaviour.h"

namespace KavoPlayset::Core {
class ForceRouting;
class Moveable;
class TorqueRouting;
}  // namespace KavoPlayset::Core

namespace KavoPlayset::Rigs::Behaviours {

/// Makes a rig breathe: a sine acceleration per axis is announced on a body without moving it, so that the rig's
/// motion reactors sway its loose parts. The phase runs on across activations.
class Breathe final : public Engine::Component, public IRigBehaviour {
public:
    static void Describe(Engine::Schema<Breathe>& schema);

    void Activate() override {}
    void Deactivate() override {}
    void UpdateBehaviour() override { ApplyBreathingMotion(); }
    void InitPhase();
    /// One fixed step of phase, then the acceleration of the new phase.
    void ApplyBreathingMotion();

    Core::Moveable* MotionTarget() const { return m_MotionTarget.Get(); }
    void SetMotionTarget(Core::Moveable* target) { m_MotionTarget = target; }
    Engine::Vector2 Amplitude() const { return m_Amp * m_AmpScale; }
    void SetAmplitude(Engine::Vector2 amplitude, float scale);
    /// Cycles per second, per axis.
    Engine::Vector2 Frequency() const { return m_Freq * m_FreqScale; }
    void SetFrequency(Engine::Vector2 frequency, float scale);
    float StartPhase() const { return m_StartPhase; }
    void SetStartPhase(float phase) { m_StartPhase = phase; }
    float PhaseSeparation() const { return m_PhaseSeparation; }
    void SetPhaseSeparation(float separation) { m_PhaseSeparation = separation; }
    Engine::Vector2 Phase() const { return m_Phase; }
    void SetPhase(Engine::Vector2 phase);

private:
    void OnEnable() override { InitPhase(); }

    Engine::Ref<Core::Moveable> m_MotionTarget;
    Engine::Vector2 m_Amp{0.0f};    // units per frame, per axis, before scaling
    float m_AmpScale = 0;           // 0..0.01
    Engine::Vector2 m_Freq{0.0f};   // cycles per second, per axis, before scaling
    float m_FreqScale = 0;          // 0..2
    float m_StartPhase = 0;         // 0..1
    float m_PhaseSeparation = 0;    // 0..1: how far x leads y
    Engine::Vector2 m_Phase{0.0f};  // 0..1 per axis
};

/// A single push of the rig's body, at every activation.
class Impulse final : public Engine::Component, public IRigBehaviour {
public:
    static void Describe(Engine::Schema<Impulse>& schema);

    void Activate() override;
    void Deactivate() override {}
    void UpdateBehaviour() override {}

    float Angle() const { return m_Angle; }
    void SetAngle(float degrees) { m_Angle = degrees; }
    float Magnitude() const { return m_Magnitude; }
    void SetMagnitude(float magnitude) { m_Magnitude = magnitude; }
    /// The force routers on this node, gathered once.
    const std::vector<Engine::Ref<Core::ForceRouting>>& Targets();

private:
    float m_Angle = 0;      // degrees, counter-clockwise from +x
    float m_Magnitude = 0;  // 0..1
    std::vector<Engine::Ref<Core::ForceRouting>> m_Targets;
    bool m_TargetsGathered = false;
};

/// A push that blends from one force to another over a short time after each activation.
class LerpingForce final : public Engine::Component, public IRigBehaviour {
public:
    static void Describe(Engine::Schema<LerpingForce>& schema);

    void Activate() override;
    void Deactivate() override {}
    void UpdateBehaviour() override;
    void ResetForces();
    void ResetElapsedTime() { m_ElapsedTime = 0; }
    /// One fixed step.
    void UpdateElapsedTime();
    void ApplyForce();
    /// Authoring defaults: a small upward push for 0.15 s.
    void Reset() override;

    float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds; }
    void SetStart(float degrees, float magnitude);
    void SetEnd(float degrees, float magnitude);
    float ElapsedTime() const { return m_ElapsedTime; }
    void SetElapsedTime(float seconds) { m_ElapsedTime = seconds; }
    Engine::Vector2 StartForce() const { return m_StartForce; }
    void SetStartForce(Engine::Vector2 force) { m_StartForce = force; }
    Engine::Vector2 EndForce() const { return m_EndForce; }
    void SetEndForce(Engine::Vector2 force) { m_EndForce = force; }
    /// The force routers on this node, gathered once.
    const std::vector<Engine::Ref<Core::ForceRouting>>& Targets();

private:
    float m_Duration = 0;        // seconds, 0..1
    float m_StartMagnitude = 0;  // -0.1..0.1
    float m_EndMagnitude = 0;    // -0.1..0.1
    float m_StartAngle = 0;      // degrees
    float m_EndAngle = 0;        // degrees

    float m_ElapsedTime = 0;  // seconds
    Engine::Vector2 m_StartForce{0.0f};
    Engine::Vector2 m_EndForce{0.0f};
    std::vector<Engine::Ref<Core::ForceRouting>> m_Targets;
    bool m_TargetsGathered = false;
};

/// What the periodic push and twist share: a phase that runs on across activations, and a square wave that acts
/// one way in the first half of each cycle and the other way in the second, each time for the duty cycle only.
class PeriodicMotion : public Engine::Component, public IRigBehaviour {
public:
    void Activate() override {}
    void Deactivate() override {}
    void UpdateBehaviour() override;
    void InitPhase();
    /// One fixed step of phase.
    void UpdatePhase();
    virtual void ApplyMotion() = 0;

    float Phase() const { return m_Phase; }
    void SetPhase(float phase) { m_Phase = phase; }
    void SetWave(float amplitude, float frequency, float dutyCycle);
    void SetStartPhase(float phase, bool randomize);

protected:
    template <class T>
    static void DescribeWave(Engine::Schema<T>& schema) {
        schema.Field("m_Amp", &T::m_Amp);
        schema.Field("m_Freq", &T::m_Freq);
        schema.Field("m_DutyCycle", &T::m_DutyCycle);
        schema.Field("m_StartPhase", &T::m_StartPhase);
        schema.Field("m_RandomizePhase", &T::m_RandomizePhase);
    }
    /// +1 or -1 while the wave acts, 0 between.
    float WaveSign() const;

    float m_Amp = 0;                // 0..0.1
    float m_Freq = 0;               // cycles per second, 0..1
    float m_DutyCycle = 0;          // 0..1, of each half cycle; 0.5 or more: always
    float m_StartPhase = 0;         // 0..1
    bool m_RandomizePhase = false;  // scales the start phase by a random 0..1

private:
    void OnEnable() override { InitPhase(); }

    float m_Phase = 0;  // 0..1
};

/// Pushes the rig's body back and forth along an axis.
class PeriodicForce final : public PeriodicMotion {
public:
    static void Describe(Engine::Schema<PeriodicForce>& schema);

    void ApplyMotion() override;
    /// The unit vector of the axis angle, fixed at its first use.
    Engine::Vector2 Axis();
    void SetAxisAngle(float degrees) { m_AxisAngle = degrees; }
    /// The force routers on this node and its active descendants, gathered once.
    const std::vector<Engine::Ref<Core::ForceRouting>>& Targets();

private:
    friend class PeriodicMotion;

    float m_AxisAngle = 0;  // degrees
    Engine::Vector2 m_Axis{0.0f};
    std::vector<Engine::Ref<Core::ForceRouting>> m_Targets;
    bool m_TargetsGathered = false;
};

/// Twists the rig's parts one way and back.
class PeriodicTorque final : public PeriodicMotion {
public:
    static void Describe(Engine::Schema<PeriodicTorque>& schema);

    void ApplyMotion() override;
    /// The torque routers on this node and its active descendants, gathered once.
    const std::vector<Engine::Ref<Core::TorqueRouting>>& Targets();

private:
    friend class PeriodicMotion;

    std::vector<Engine::Ref<Core::TorqueRouting>> m_Targets;
    bool m_TargetsGathered = false;
};

}  // namespace KavoPlayset::Rigs::Behaviours
