#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/rigs/behaviours/rig_behaviour.h"

namespace KavoPlayset::Looking {
class ILookTarget;
}

namespace KavoPlayset::Rigs::Behaviours {

class ILookBehaviour;
class RigBehaviourDriver;
class TriggerFaceReactionMessage;
class TriggerSleepMessage;

/// Moves a rig between its states (idle, look, eat reaction, face reaction, sleep) as messages arrive. The rig's
/// state is whichever behaviour its driver holds; switching to the current state does nothing.
class RigBehaviourSwitcher final : public Engine::Component, public IRigBehaviourMessageReceiver {
public:
    static void Describe(Engine::Schema<RigBehaviourSwitcher>& schema);

    void ReceiveMessage(RigBehaviourMessage& message) override;

    IRigBehaviour* IdleState() const;
    IRigBehaviour* LookState() const;
    IRigBehaviour* EatReactionState() const;
    IRigBehaviour* FaceReactionState() const;
    IRigBehaviour* SleepState() const;
    /// Each state is a scene component that is an IRigBehaviour.
    void SetIdleState(Engine::Component* state) { m_IdleState = state; }
    void SetLookState(Engine::Component* state) { m_LookState = state; }
    void SetEatReactionState(Engine::Component* state) { m_EatReactionState = state; }
    void SetFaceReactionState(Engine::Component* state) { m_FaceReactionState = state; }
    void SetSleepState(Engine::Component* state) { m_SleepState = state; }
    /// The driver on this node, kept once found.
    RigBehaviourDriver* BehaviourDriver();
    /// The first look behaviour on this node or its active descendants, kept once found.
    ILookBehaviour* LookBehaviour();
    /// Idle, or asleep: a sleeping rig counts as idle.
    bool IsIdle();
    bool IsSleeping();

private:
    void SwitchTo(IRigBehaviour* state);
    void LookAtTarget(Looking::ILookTarget* target);
    void Idle();
    void TriggerEatReaction();
    void TriggerFaceReaction(TriggerFaceReactionMessage& message);
    void TriggerSleep(const TriggerSleepMessage& message);
    bool Holds(IRigBehaviour* state);

    Engine::Ref<Engine::Component> m_IdleState;  // each an IRigBehaviour
    Engine::Ref<Engine::Component> m_LookState;
    Engine::Ref<Engine::Component> m_EatReactionState;
    Engine::Ref<Engine::Component> m_FaceReactionState;
    Engine::Ref<Engine::Component> m_SleepState;

    Engine::Ref<RigBehaviourDriver> m_BehaviourDriver;
    Engine::Ref<ILookBehaviour> m_LookBehaviour;
};

}  // namespace KavoPlayset::Rigs::Behaviours
