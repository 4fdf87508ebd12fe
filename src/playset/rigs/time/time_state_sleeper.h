#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/rigs/time/time_state.h"

namespace KavoPlayset::Rigs::Behaviours {
class IRigBehaviourMessageDispatcher;
}

namespace KavoPlayset::Time {

/// Puts its rig to sleep at night and wakes it by day, by a sleep message at every change it is told.
class TimeStateSleeper final : public Engine::Component, public ITimeStateListener {
public:
    static void Describe(Engine::Schema<TimeStateSleeper>& schema);

    Rigs::Behaviours::IRigBehaviourMessageDispatcher* MessageDispatcher() const;
    void SetMessageDispatcher(Rigs::Behaviours::IRigBehaviourMessageDispatcher* dispatcher);

    /// Without a dispatcher it sends nothing.
    void TimeStateChanged(TimeState timeState) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Component> m_MessageDispatcher;  // an IRigBehaviourMessageDispatcher
};

}  // namespace KavoPlayset::Time
