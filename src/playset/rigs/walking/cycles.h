#pragma once

#include <utility>
#include <vector>

#include "platform/math/types.h"
#include "platform/scene/ref.h"
#include "playset/rigs/walking/cycle.h"

namespace KavoPlayset::Core {
class Moveable;
class RotationSpring;
class StretchSpring;
}  // namespace KavoPlayset::Core

namespace KavoPlayset::Walking {

class IKLeg;

/// Moves a leg's foot round an ellipse; the blend scales the step away from the rest point at phase 0.
class IKLegCycle final : public Cycle {
public:
    static void Describe(Engine::Schema<IKLegCycle>& schema);

    /// The ellipse's point at the phase, in world space; a start angle of -90 puts phase 0 at the bottom.
    Engine::Vector2 Evaluate(float phase) const;
    IKLeg* Leg() const { return m_Leg.Get(); }
    void SetLeg(IKLeg* leg) { m_Leg = leg; }
    void SetEllipse(Engine::Vector2 amplitude, float startAngle);

protected:
    void ApplyPhase() override;

private:
    friend class Cycle;

    Engine::Ref<IKLeg> m_Leg;
    float m_StartAngle = -90.0f;  // degrees
    Engine::Vector2 m_Amplitude{0.5f, 0.5f};
};

/// Bobs a body along the cycle node's y axis; the blend scales the phase.
class PositionCycle final : public Cycle {
public:
    static void Describe(Engine::Schema<PositionCycle>& schema);

    Core::Moveable* GetMoveable() const { return m_Moveable.Get(); }
    void SetMoveable(Core::Moveable* moveable) { m_Moveable = moveable; }
    void SetWave(float amplitude, float phaseOffset);

protected:
    void ApplyPhase() override;

private:
    friend class Cycle;

    Engine::Ref<Core::Moveable> m_Moveable;
    float m_PhaseOffset = 0;  // 0..1
    float m_Amplitude = 0;    // units
};

/// Swings a spring's rest angle about the cycle node's own world angle; the blend scales the phase.
class RotationCycle final : public Cycle {
public:
    static void Describe(Engine::Schema<RotationCycle>& schema);

    Core::RotationSpring* Spring() const { return m_Spring.Get(); }
    void SetSpring(Core::RotationSpring* spring) { m_Spring = spring; }
    void SetWave(float amplitudeDegrees, float phaseOffset);
    /// The node's world angle about z, degrees in [0, 360).
    float Orientation() const;

protected:
    void ApplyPhase() override;

private:
    friend class Cycle;

    Engine::Ref<Core::RotationSpring> m_Spring;
    float m_PhaseOffset = 0;  // 0..1
    float m_Amplitude = 0;    // degrees
};

/// Pulses a spring's rest stretch; the blend scales the pulse.
class StretchCycle final : public Cycle {
public:
    static void Describe(Engine::Schema<StretchCycle>& schema);

    Core::StretchSpring* Spring() const { return m_Spring.Get(); }
    void SetSpring(Core::StretchSpring* spring) { m_Spring = spring; }
    void SetWave(float amplitude, float offset);

protected:
    void ApplyPhase() override;

private:
    friend class Cycle;

    Engine::Ref<Core::StretchSpring> m_Spring;
    float m_Amplitude = 0;  // units
    float m_Offset = 0;     // units
};

/// How much faster than its compound cycle the cycles beside it run.
class CycleSpeedScale final : public Engine::Component {
public:
    static void Describe(Engine::Schema<CycleSpeedScale>& schema);

    float SpeedScale() const { return m_SpeedScale; }
    void SetSpeedScale(float scale) { m_SpeedScale = scale; }

private:
    float m_SpeedScale = 1.0f;  // -4..4
};

/// Passes its phase changes on to the cycles on its direct children, each at its own speed, and its blend to
/// those that blend.
class CompoundCycle final : public Cycle {
public:
    using Entry = std::pair<Engine::Ref<Engine::Component>, Engine::Ref<CycleSpeedScale>>;

    static void Describe(Engine::Schema<CompoundCycle>& schema);

    /// Advances every child cycle by the change of phase, taken the short way round.
    void SetPhase(float phase) override;
    void SetBlend(float blend) override;
    /// The cycles on the direct children in child and component order, each with its child's speed scale;
    /// gathered once.
    const std::vector<Entry>& Cycles();
    /// The child's speed scale, 1 without one.
    float GetSpeedScale(ICycle& cycle);

protected:
    void ApplyPhase() override {}

private:
    friend class Cycle;

    float m_PreviousPhase = 0;
    std::vector<Entry> m_Cycles;
    bool m_CyclesGathered = false;
};

}  // namespace KavoPlayset::Walking
