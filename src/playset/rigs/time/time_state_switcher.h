#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/motion/grabbable.h"
#include "playset/rigs/time/time_state.h"

namespace KavoPlayset::Time {

/// A sun, a moon or a lamp: a tap on its grabbable sets the scene's time of day; a drag sets nothing.
class TimeStateSwitcher final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TimeStateSwitcher>& schema);

    TimeState GetTimeState() const { return m_TimeState; }
    void SetTimeState(TimeState state) { m_TimeState = state; }
    Core::Grabbable* GetGrabbable() const { return m_Grabbable.Get(); }
    void SetGrabbable(Core::Grabbable* grabbable) { m_Grabbable = grabbable; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Unsubscribe();
    void OnGrab(Core::Grabbable& grabbable, const Core::Grabbable::TouchPointer& touch);
    void OnRelease(Core::Grabbable& grabbable, const Core::Grabbable::TouchPointer& touch);

    TimeState m_TimeState = TimeState::Day;
    Engine::Ref<Core::Grabbable> m_Grabbable;
    Engine::Ref<Core::Grabbable> m_Listened;
    Engine::Connection m_GrabConnection;
    Engine::Connection m_ReleaseConnection;
};

}  // namespace KavoPlayset::Time
