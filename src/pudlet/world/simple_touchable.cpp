/*
 * Steps through a list of scene events, one per trigger, for touched props and for trigger areas.
 * The touch dispatcher feeds SimpleTouchable between enable and disable, and its mode decides
 * whether the start or the end of a touch invokes an event. SimpleSensor does the same for bodies
 * crossing its area, with a minimum time between events. Both keep an index that wraps round the
 * list, and SimpleTouchable can also save its last event to the world state when destroyed and
 * replay it at start.
 */
#include "pudlet/world/simple_touchable.h"

#include "foundation/touch/camera_utils.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/core/time.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/node.h"
#include "pudlet/world/world_state.h"

namespace Pudlet::World {

ENGINE_REGISTER(SimpleTouchable, "Pudlet.World.SimpleTouchable");
ENGINE_REGISTER(SimpleSensor, "Pudlet.World.SimpleSensor");

namespace {

// The next index of a list that wraps round; an empty list stays at 0.
int Wrapped(int index, size_t count) {
    if (count == 0)
        return 0;
    int n = static_cast<int>(count);
    // The remainder of a negative index is negative in C++, so the count is added before the
    // second remainder. For a count of 3, -1 gives -1 + 3 = 2, and 4 gives 1 + 3 = 4, then 1.
    return (index % n + n) % n;
}

}  // namespace

void SimpleTouchable::Describe(Engine::Schema<SimpleTouchable>& schema) {
    schema.Field("m_Priority", &SimpleTouchable::m_Priority);
    schema.Field("m_TouchesPassThrough", &SimpleTouchable::m_TouchesPassThrough);
    schema.Field("m_UseWorldState", &SimpleTouchable::m_UseWorldState);
    schema.Field("m_DoEventsAtStartup", &SimpleTouchable::m_DoEventsAtStartup);
    schema.Field("m_EventTrigger", &SimpleTouchable::m_EventTrigger);
    schema.Field("m_TouchEvents", &SimpleTouchable::m_TouchEvents);
}

void SimpleTouchable::Reset() {
    // The event list and the running state, such as the held touch and the indexes, are left as
    // they are.
    m_Priority = 0;
    m_TouchesPassThrough = false;
    m_UseWorldState = false;
    m_DoEventsAtStartup = false;
    m_EventTrigger = EventTriggerMode::Tap;
}

void SimpleTouchable::SetNextEventIndex(int index) {
    m_NextEventIndex = Wrapped(index, m_TouchEvents.size());
}

bool SimpleTouchable::TriggersOnTouchBegin() const {
    return m_EventTrigger == EventTriggerMode::TouchBegin || m_EventTrigger == EventTriggerMode::TouchBeginAndEnd;
}

bool SimpleTouchable::TriggersOnTouchEnd() const {
    return m_EventTrigger == EventTriggerMode::TouchEnd || m_EventTrigger == EventTriggerMode::TouchBeginAndEnd;
}

void SimpleTouchable::InvokeTouchEvents() {
    // An empty list has nothing to invoke and nothing to remember.
    if (m_TouchEvents.empty())
        return;
    // The index is wrapped again here because SetTouchEvents can swap in a shorter list without
    // adjusting it.
    int index = Wrapped(m_NextEventIndex, m_TouchEvents.size());
    m_TouchEvents[static_cast<size_t>(index)].Invoke();
    m_HasInvoked = true;
    m_LastInvokedEventIndex = index;
    // Counted from the local index, so a next index set by the event's own handler is overwritten
    // here.
    m_NextEventIndex = Wrapped(index + 1, m_TouchEvents.size());
}

bool SimpleTouchable::OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // One touch is held at a time, and a second finger is refused until the first ends.
    if (m_Touch)
        return false;
    Engine::Vector2 point(KavoTouch::CameraUtils::TouchToWorldPoint(*touch, GetNode()));
    for (Engine::Collider2D* collider : GetNode().GetComponentsInChildren<Engine::Collider2D>()) {
        if (!collider->OverlapPoint(point))
            continue;
        // Stored before the events run, so a handler that asks for Touch() already gets this one.
        m_Touch = touch;
        if (TriggersOnTouchBegin())
            InvokeTouchEvents();
        return true;
    }
    return false;
}

void SimpleTouchable::OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // Tap mode needs a touch that counts as a tap, while the end modes accept one of any length,
    // wherever it was lifted.
    if ((touch->IsTap() && TriggersOnTap()) || TriggersOnTouchEnd())
        InvokeTouchEvents();
    m_Touch.reset();
}

void SimpleTouchable::OnEnable() {
    if (auto* dispatcher = KavoTouch::TouchDispatcher::Instance())
        dispatcher->Add(this, m_Priority, !m_TouchesPassThrough);
}

void SimpleTouchable::OnDisable() {
    if (auto* dispatcher = KavoTouch::TouchDispatcher::ExistingInstance())
        dispatcher->Remove(this);
    // The dispatcher no longer tells it how a held touch ends: forget it, or no later touch is ever taken.
    m_Touch.reset();
}

void SimpleTouchable::OnStart() {
    // Restoring comes first because it replays the saved event, and the startup event must not
    // then run on top of it.
    if (m_UseWorldState)
        RestoreFromWorldState();
    if (m_DoEventsAtStartup && !m_DidRestoreEvents)
        InvokeTouchEvents();
}

void SimpleTouchable::OnDestroy() {
    if (m_UseWorldState)
        SaveToWorldState();
}

void SimpleTouchable::RestoreFromWorldState() {
    WorldState* state = WorldState::Current();
    if (!state)
        return;
    auto value = state->Restore(WorldState::MakePathKey(*this), true);
    if (!value)
        return;
    // A saved value of another type is ignored, and the prop then starts as if nothing had been
    // saved.
    const auto* index = std::get_if<int32_t>(&*value);
    if (!index)
        return;
    // The saved index is wrapped to the present list, so a saved 4 in a list of 3 replays event 1
    // and leaves 2 as the next.
    SetNextEventIndex(*index);
    InvokeTouchEvents();
    m_DidRestoreEvents = true;
}

void SimpleTouchable::SaveToWorldState() {
    WorldState* state = WorldState::Current();
    // The last event invoked is saved, not the next one, since restoring invokes it again to bring
    // back what it showed. A prop that has invoked nothing writes no entry.
    if (state && m_HasInvoked)
        state->Save(WorldState::MakePathKey(*this), static_cast<int32_t>(m_LastInvokedEventIndex));
}

void SimpleSensor::Describe(Engine::Schema<SimpleSensor>& schema) {
    schema.Field("m_DoEventsAtStartup", &SimpleSensor::m_DoEventsAtStartup);
    schema.Field("m_EventTrigger", &SimpleSensor::m_EventTrigger);
    schema.Field("m_MinTimeInterval", &SimpleSensor::m_MinTimeInterval);
    schema.Field("m_Events", &SimpleSensor::m_Events);
}

void SimpleSensor::Reset() {
    m_DoEventsAtStartup = false;
    m_EventTrigger = EventTriggerMode::OnEnter;
    m_MinTimeInterval = 0.0f;
}

void SimpleSensor::SetCurrentEventIndex(int index) {
    m_CurrentEventIndex = Wrapped(index, m_Events.size());
}

bool SimpleSensor::TriggersOnEnter() const {
    return m_EventTrigger == EventTriggerMode::OnEnter || m_EventTrigger == EventTriggerMode::OnEnterAndExit;
}

bool SimpleSensor::TriggersOnExit() const {
    return m_EventTrigger == EventTriggerMode::OnExit || m_EventTrigger == EventTriggerMode::OnEnterAndExit;
}

void SimpleSensor::InvokeEvents() {
    float now = Engine::Time::Now();
    // A call that comes too soon is dropped, not queued, and leaves the index and the time alone.
    // With an interval of 2 and a last invoke at 10, a call at 11.5 is dropped and one at 12 goes
    // through.
    if (now - m_LastInvokeTime < m_MinTimeInterval || m_Events.empty())
        return;
    int index = Wrapped(m_CurrentEventIndex, m_Events.size());
    m_Events[static_cast<size_t>(index)].Invoke();
    m_CurrentEventIndex = Wrapped(index + 1, m_Events.size());
    m_LastInvokeTime = now;
}

void SimpleSensor::OnStart() {
    if (m_DoEventsAtStartup)
        InvokeEvents();
}

void SimpleSensor::OnTriggerEnter2D(Engine::Collider2D&) {
    if (TriggersOnEnter())
        InvokeEvents();
}

void SimpleSensor::OnTriggerStay2D(Engine::Collider2D&) {
    // In WhileIn mode the minimum interval sets the pace; at 0, each stay callback moves on to
    // another event.
    if (TriggersOnStay())
        InvokeEvents();
}

void SimpleSensor::OnTriggerExit2D(Engine::Collider2D&) {
    if (TriggersOnExit())
        InvokeEvents();
}

}  // namespace Pudlet::World
