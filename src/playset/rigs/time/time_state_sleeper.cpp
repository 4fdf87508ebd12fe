/*
 * Turns each time-of-day change into a sleep message for a rig. While enabled, the component is
 * listed with the manager, whose SetTime calls TimeStateChanged, and that hands the message to the
 * dispatcher. Joining sends nothing by itself, so a sleeper enabled at night stays quiet until the
 * next SetTime.
 */
#include "playset/rigs/time/time_state_sleeper.h"

#include "playset/rigs/behaviours/rig_behaviour.h"
#include "playset/rigs/behaviours/rig_behaviour_message.h"
#include "playset/rigs/time/time_state_manager.h"

namespace KavoPlayset::Time {

ENGINE_REGISTER(TimeStateSleeper, "KavoPlayset.Time.TimeStateSleeper");

void TimeStateSleeper::Describe(Engine::Schema<TimeStateSleeper>& schema) {
    schema.Field("m_MessageDispatcher", &TimeStateSleeper::m_MessageDispatcher);
}

Rigs::Behaviours::IRigBehaviourMessageDispatcher* TimeStateSleeper::MessageDispatcher() const {
    // The reference holds a plain component, so the interface is recovered by a cast, which gives
    // null for a component that does not implement it.
    return dynamic_cast<Rigs::Behaviours::IRigBehaviourMessageDispatcher*>(m_MessageDispatcher.Get());
}

void TimeStateSleeper::SetMessageDispatcher(Rigs::Behaviours::IRigBehaviourMessageDispatcher* dispatcher) {
    m_MessageDispatcher = dynamic_cast<Engine::Component*>(dispatcher);
}

void TimeStateSleeper::OnEnable() {
    if (TimeStateManager* manager = TimeStateManager::Instance())
        manager->Add(this);
}

void TimeStateSleeper::OnDisable() {
    if (TimeStateManager* manager = TimeStateManager::Instance())
        manager->Remove(this);
}

void TimeStateSleeper::TimeStateChanged(TimeState timeState) {
    Rigs::Behaviours::IRigBehaviourMessageDispatcher* dispatcher = MessageDispatcher();
    if (!dispatcher)
        return;
    Rigs::Behaviours::TriggerSleepMessage message(timeState == TimeState::Night);
    dispatcher->DispatchMessage(message);
}

}  // namespace KavoPlayset::Time
