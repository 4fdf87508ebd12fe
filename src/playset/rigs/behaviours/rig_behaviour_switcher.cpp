/*
 * Turns each incoming message into at most one switch of the rig's behaviour. ReceiveMessage()
 * picks the case by the message's type and checks what that case needs, then a small method per
 * case calls SwitchTo(), which hands the chosen state to the driver on the same node. No state is
 * stored here: IsIdle() and IsSleeping() ask the driver what it holds, so switches made elsewhere
 * are seen too.
 */
#include "playset/rigs/behaviours/rig_behaviour_switcher.h"

#include "platform/scene/node.h"
#include "playset/rigs/behaviours/look_behaviour.h"
#include "playset/rigs/behaviours/rig_behaviour_driver.h"
#include "playset/rigs/behaviours/rig_behaviour_message.h"

namespace KavoPlayset::Rigs::Behaviours {

ENGINE_REGISTER(RigBehaviourSwitcher, "KavoPlayset.Rigs.Behaviours.RigBehaviourSwitcher");

void RigBehaviourSwitcher::Describe(Engine::Schema<RigBehaviourSwitcher>& schema) {
    schema.Field("m_IdleState", &RigBehaviourSwitcher::m_IdleState);
    schema.Field("m_LookState", &RigBehaviourSwitcher::m_LookState);
    schema.Field("m_EatReactionState", &RigBehaviourSwitcher::m_EatReactionState);
    schema.Field("m_FaceReactionState", &RigBehaviourSwitcher::m_FaceReactionState);
    schema.Field("m_SleepState", &RigBehaviourSwitcher::m_SleepState);
}

IRigBehaviour* RigBehaviourSwitcher::IdleState() const {
    return dynamic_cast<IRigBehaviour*>(m_IdleState.Get());
}

IRigBehaviour* RigBehaviourSwitcher::LookState() const {
    return dynamic_cast<IRigBehaviour*>(m_LookState.Get());
}

IRigBehaviour* RigBehaviourSwitcher::EatReactionState() const {
    return dynamic_cast<IRigBehaviour*>(m_EatReactionState.Get());
}

IRigBehaviour* RigBehaviourSwitcher::FaceReactionState() const {
    return dynamic_cast<IRigBehaviour*>(m_FaceReactionState.Get());
}

IRigBehaviour* RigBehaviourSwitcher::SleepState() const {
    return dynamic_cast<IRigBehaviour*>(m_SleepState.Get());
}

// While none is found the search is repeated at every call, so a driver added to the node later is
// still picked up.
RigBehaviourDriver* RigBehaviourSwitcher::BehaviourDriver() {
    if (!m_BehaviourDriver)
        m_BehaviourDriver = GetNode().GetComponent<RigBehaviourDriver>();
    return m_BehaviourDriver.Get();
}

ILookBehaviour* RigBehaviourSwitcher::LookBehaviour() {
    if (!m_LookBehaviour)
        m_LookBehaviour = GetNode().GetComponentInChildren<ILookBehaviour>();
    return m_LookBehaviour.Get();
}

// An unset state is never held; without the null test it would match a driver that holds no
// behaviour, and a rig with no sleep state would seem asleep.
bool RigBehaviourSwitcher::Holds(IRigBehaviour* state) {
    RigBehaviourDriver* driver = BehaviourDriver();
    return state && driver && driver->Behaviour() == state;
}

bool RigBehaviourSwitcher::IsSleeping() {
    return Holds(SleepState());
}

bool RigBehaviourSwitcher::IsIdle() {
    return Holds(IdleState()) || IsSleeping();
}

// Message kinds not named here, such as a body reaction or a completed behaviour, are ignored.
void RigBehaviourSwitcher::ReceiveMessage(RigBehaviourMessage& message) {
    if (auto* focus = dynamic_cast<LookTargetFocusMessage*>(&message)) {
        // LookAtTarget() uses the look behaviour without testing it, so the test has to stay here.
        if (LookBehaviour())
            LookAtTarget(focus->Target());
    } else if (dynamic_cast<LookTargetDefocusMessage*>(&message) || dynamic_cast<TimeoutMessage*>(&message)) {
        // The current state is not looked at, so a defocus or a timeout leads to idle from any
        // state, sleep included.
        if (IdleState())
            Idle();
    } else if (dynamic_cast<TriggerEatReactionMessage*>(&message)) {
        TriggerEatReaction();
    } else if (auto* face = dynamic_cast<TriggerFaceReactionMessage*>(&message)) {
        // A face reaction starts only from idle or sleep. In any other state the message goes back
        // with Success still false, which tells the sender to try something else.
        if (FaceReactionState() && IsIdle())
            TriggerFaceReaction(*face);
    } else if (auto* sleep = dynamic_cast<TriggerSleepMessage*>(&message)) {
        if (SleepState())
            TriggerSleep(*sleep);
    }
}

// Not forced, so a repeated message does not restart a state that is already running.
void RigBehaviourSwitcher::SwitchTo(IRigBehaviour* state) {
    if (RigBehaviourDriver* driver = BehaviourDriver())
        driver->SetBehaviour(state, false);
}

// The target is set before the switch so that it is in place when the look state activates. When
// the rig is already looking, the switch does nothing and only the target changes.
void RigBehaviourSwitcher::LookAtTarget(Looking::ILookTarget* target) {
    LookBehaviour()->SetTarget(target);
    SwitchTo(LookState());
}

void RigBehaviourSwitcher::Idle() {
    if (IRigBehaviour* idle = IdleState())
        SwitchTo(idle);
}

void RigBehaviourSwitcher::TriggerEatReaction() {
    if (IRigBehaviour* eat = EatReactionState())
        SwitchTo(eat);
    else
        Idle();
}

// The caller has checked IsIdle(), which holds only when there is a driver, so Success is not set
// for want of one.
void RigBehaviourSwitcher::TriggerFaceReaction(TriggerFaceReactionMessage& message) {
    SwitchTo(FaceReactionState());
    message.Success = true;
}

// Night replaces whatever state is running, while day acts only on a sleeping rig: one that is
// looking at something when day comes goes on looking.
void RigBehaviourSwitcher::TriggerSleep(const TriggerSleepMessage& message) {
    if (message.IsSleep())
        SwitchTo(SleepState());
    else if (IsSleeping())
        Idle();
}

}  // namespace KavoPlayset::Rigs::Behaviours
