#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/rigs/behaviours/rig_behaviour.h"

namespace KavoPlayset::Rigs::Behaviours {

class RigBehaviourDriver;

/// Ends a state by time: once its duration has passed it asks the rig, at every update, to time out.
class TimeoutBehaviour final : public Engine::Component, public IRigBehaviour {
public:
    static void Describe(Engine::Schema<TimeoutBehaviour>& schema);

    void Activate() override;
    void Deactivate() override {}
    void UpdateBehaviour() override;

    float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds; }
    /// Fixed-step time, in seconds, of the latest activation.
    float TimeActivated() const { return m_TimeActivated; }
    void SetTimeActivated(float seconds) { m_TimeActivated = seconds; }
    float TimeSinceActivated() const;

private:
    float m_Duration = 0;       // seconds, 0..10
    float m_TimeActivated = 0;  // seconds of fixed-step time
};

/// Switches a driver to another behaviour once a delay has passed, and again at every later update.
class SetBehaviourAfterDelay final : public Engine::Component, public IRigBehaviour {
public:
    static void Describe(Engine::Schema<SetBehaviourAfterDelay>& schema);

    void Activate() override;
    void Deactivate() override {}
    void UpdateBehaviour() override;

    RigBehaviourDriver* BehaviourDriver() const { return m_BehaviourDriver.Get(); }
    void SetBehaviourDriver(RigBehaviourDriver* driver) { m_BehaviourDriver = driver; }
    IRigBehaviour* Behaviour() const;
    void SetBehaviour(Engine::Component* behaviour) { m_Behaviour = behaviour; }
    float Delay() const { return m_Delay; }
    void SetDelay(float seconds) { m_Delay = seconds; }
    /// Frame time, in seconds, of the latest activation.
    float TimeActivated() const { return m_TimeActivated; }
    void SetTimeActivated(float seconds) { m_TimeActivated = seconds; }
    float TimeSinceActivated() const;

private:
    Engine::Ref<RigBehaviourDriver> m_BehaviourDriver;  // as set; never looked up
    Engine::Ref<Engine::Component> m_Behaviour;         // an IRigBehaviour; empty switches to none
    float m_Delay = 0;                                  // seconds, 0..10
    float m_TimeActivated = 0;                          // seconds of frame time
};

}  // namespace KavoPlayset::Rigs::Behaviours
