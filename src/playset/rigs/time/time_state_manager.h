#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/rigs/time/time_state.h"

namespace KavoPlayset::Time {

/// Holds the scene's time of day and tells its listeners, in the order they joined, when it is set.
class TimeStateManager final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TimeStateManager>& schema);

    /// The manager that woke last, else the first found in the loaded scenes.
    static TimeStateManager* Instance();

    TimeState GetTimeState() const { return m_TimeState; }
    std::vector<Engine::Ref<ITimeStateListener>>& Listeners() { return m_Listeners; }

    /// Appends, also a listener already listed.
    void Add(ITimeStateListener* listener);
    /// Removes the first occurrence.
    void Remove(ITimeStateListener* listener);
    /// Tells every listener, also when the state is unchanged. Listeners that join during the walk are told
    /// from the next change on; those that leave before their turn are skipped.
    void SetTime(TimeState state);

private:
    void OnWake() override;
    void OnDestroy() override;

    static inline Engine::Ref<TimeStateManager> s_Instance;

    TimeState m_TimeState = TimeState::Day;
    std::vector<Engine::Ref<ITimeStateListener>> m_Listeners;
};

}  // namespace KavoPlayset::Time
