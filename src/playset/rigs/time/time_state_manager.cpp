/*
 * Keeps the current time of day and passes each new setting to the listeners that have joined.
 * Instance gives callers the manager through a shared reference, which waking sets and destruction
 * clears. SetTime walks a copy of the list, since a listener may join or leave while being told.
 */
#include "playset/rigs/time/time_state_manager.h"

#include <algorithm>

#include "platform/scene/world.h"

namespace KavoPlayset::Time {

ENGINE_REGISTER(TimeStateManager, "KavoPlayset.Time.TimeStateManager");

void TimeStateManager::Describe(Engine::Schema<TimeStateManager>&) {}

TimeStateManager* TimeStateManager::Instance() {
    if (TimeStateManager* alive = s_Instance.Get())
        return alive;
    s_Instance = Engine::World::Get().FindComponent<TimeStateManager>();
    return s_Instance.Get();
}

void TimeStateManager::OnWake() {
    s_Instance = this;
    m_TimeState = TimeState::Day;
}

void TimeStateManager::OnDestroy() {
    // A manager that woke later may hold the reference by now, and it must keep it.
    if (s_Instance.Get() == this)
        s_Instance.Reset();
}

void TimeStateManager::Add(ITimeStateListener* listener) {
    if (listener)
        m_Listeners.emplace_back(listener);
}

void TimeStateManager::Remove(ITimeStateListener* listener) {
    auto found = std::find(m_Listeners.begin(), m_Listeners.end(), listener);
    if (found != m_Listeners.end())
        m_Listeners.erase(found);
}

void TimeStateManager::SetTime(TimeState state) {
    m_TimeState = state;
    std::vector<Engine::Ref<ITimeStateListener>> snapshot = m_Listeners;
    for (const Engine::Ref<ITimeStateListener>& listener : snapshot) {
        // If A, B and C are listed and A removes C when told, C is still in the snapshot but fails
        // this check.
        bool stillListed = std::find(m_Listeners.begin(), m_Listeners.end(), listener) != m_Listeners.end();
        if (ITimeStateListener* alive = listener.Get(); alive && stillListed)
            alive->TimeStateChanged(state);
    }
}

}  // namespace KavoPlayset::Time
