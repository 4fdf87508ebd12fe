/*
 * Sets the scene's time of day when its grabbable is released after a tap. Enabling subscribes to
 * the grab and release events, disabling drops both, and a qualifying release goes to the
 * manager's SetTime.
 */
#include "playset/rigs/time/time_state_switcher.h"

#include "foundation/touch/touch.h"
#include "playset/rigs/time/time_state_manager.h"

namespace KavoPlayset::Time {

ENGINE_REGISTER(TimeStateSwitcher, "KavoPlayset.Time.TimeStateSwitcher");

void TimeStateSwitcher::Describe(Engine::Schema<TimeStateSwitcher>& schema) {
    schema.Field("TimeState", &TimeStateSwitcher::m_TimeState);
    schema.Field("Grabbable", &TimeStateSwitcher::m_Grabbable);
}

void TimeStateSwitcher::OnEnable() {
    Unsubscribe();
    Core::Grabbable* grabbable = m_Grabbable.Get();
    if (!grabbable)
        return;
    // Remembered apart from m_Grabbable, which SetGrabbable can change while the subscriptions
    // live; Unsubscribe must reach the object that holds them.
    m_Listened = grabbable;
    m_GrabConnection = grabbable->OnGrab.Subscribe(this, &TimeStateSwitcher::OnGrab);
    m_ReleaseConnection = grabbable->OnRelease.Subscribe(this, &TimeStateSwitcher::OnRelease);
}

void TimeStateSwitcher::OnDisable() {
    Unsubscribe();
}

void TimeStateSwitcher::Unsubscribe() {
    if (Core::Grabbable* grabbable = m_Listened.Get()) {
        grabbable->OnGrab.Unsubscribe(m_GrabConnection);
        grabbable->OnRelease.Unsubscribe(m_ReleaseConnection);
    }
    m_Listened.Reset();
}

void TimeStateSwitcher::OnGrab(Core::Grabbable&, const Core::Grabbable::TouchPointer&) {}

void TimeStateSwitcher::OnRelease(Core::Grabbable&, const Core::Grabbable::TouchPointer& touch) {
    // The touch is tested for null before it is asked whether it was a tap.
    if (!touch || !touch->IsTap())
        return;
    if (TimeStateManager* manager = TimeStateManager::Instance())
        manager->SetTime(m_TimeState);
}

}  // namespace KavoPlayset::Time
