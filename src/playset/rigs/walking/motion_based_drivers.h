#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/rigs/rigs/part_interfaces.h"

namespace KavoPlayset::Core {
class Grabbable;
class Moveable;
}  // namespace KavoPlayset::Core

namespace KavoPlayset::Rigs {
class RigDriver;
}

namespace KavoPlayset::Walking {

class IBlend;
class ICycle;

/// Walks a cycle by the distance its body travels sideways each frame, as a part driver of the rig.
class MotionBasedCycleDriver final : public Engine::Component, public Rigs::IPartDriver {
public:
    static void Describe(Engine::Schema<MotionBasedCycleDriver>& schema);

    int DriverPriority() const override { return m_DriverPriority; }
    /// Moving right turns the phase back with a positive distance per cycle.
    void UpdateDriver() override;
    void Reset() override;

    ICycle* Cycle() const;
    void SetCycle(Engine::Component* cycle) { m_Cycle = cycle; }
    Core::Moveable* MotionSource() const { return m_MotionSource.Get(); }
    void SetMotionSource(Core::Moveable* source) { m_MotionSource = source; }
    void SetDistancePerCycle(float distance) { m_DistancePerCycle = distance; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Core::Moveable> m_MotionSource;
    Engine::Ref<Engine::Component> m_Cycle;  // an ICycle
    float m_DistancePerCycle = 1.0f;         // units, -4..4; 0 stops the walk
    int m_DriverPriority = 0;                // -10..10, higher first

    Engine::Ref<Rigs::RigDriver> m_RigDriver;
};

/// Fades a cycle in while the child drags the creature along, and out once it is let go and about to stop.
class MotionBasedBlendDriver final : public Engine::Component, public Rigs::IPartDriver {
public:
    static void Describe(Engine::Schema<MotionBasedBlendDriver>& schema);

    int DriverPriority() const override { return m_DriverPriority; }
    void UpdateDriver() override;
    void Reset() override;

    /// Grows the blend by the distance over the blend distance.
    void BlendIn(float distance);
    /// Decays the blend only when the body would stop within the blend distance.
    void BlendOut(float stoppingDistance);
    float Blend() const { return m_Blend; }
    /// Clamps, eases the target's blend in and out along a sine, then stores.
    void SetBlend(float blend);

    IBlend* Target() const;
    void SetTarget(Engine::Component* target) { m_Target = target; }
    Core::Moveable* MotionSource() const { return m_MotionSource.Get(); }
    void SetMotionSource(Core::Moveable* source) { m_MotionSource = source; }
    Core::Grabbable* Grabbable() const { return m_Grabbable.Get(); }
    void SetGrabbable(Core::Grabbable* grabbable) { m_Grabbable = grabbable; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Core::Moveable> m_MotionSource;
    Engine::Ref<Core::Grabbable> m_Grabbable;
    Engine::Ref<Engine::Component> m_Target;  // an IBlend
    float m_Blend = 0;                        // 0..1
    float m_BlendDistance = 0.3f;             // units, 0.01..1
    float m_BlendDecay = 0.1f;                // 0..1 of the blend lost per frame
    float m_MotionSourceFriction = 0.1f;      // 0.01..1
    int m_DriverPriority = 0;                 // -10..10, higher first

    Engine::Ref<Rigs::RigDriver> m_RigDriver;
};

}  // namespace KavoPlayset::Walking
