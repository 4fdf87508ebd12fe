/*
 * Declares two components that invoke scene events in turn, one driven by touches and the other by
 * bodies in a trigger area. Each holds its settings, its event list and a running index, and
 * funnels its triggers through one virtual invoke method. The mode enums decide which callbacks
 * reach that method. They are registered by name at the end, outside the namespace.
 */
#pragma once

#include <memory>
#include <vector>

#include "foundation/touch/touch_observers.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_event.h"
#include "platform/scene/schema.h"

namespace Pudlet::World {

/// A prop that invokes the next of its scene events each time it is touched in the configured way, and can
/// remember through the world state which one it showed last.
class SimpleTouchable : public Engine::Component, public KavoTouch::ISingleTouchObserver {
public:
    // TouchBeginAndEnd invokes twice for one touch, so a list of two events shows event 0 while
    // the finger is down and event 1 once it lifts.
    enum class EventTriggerMode : int32_t { Tap = 0, TouchBegin = 1, TouchEnd = 2, TouchBeginAndEnd = 3 };

    static void Describe(Engine::Schema<SimpleTouchable>& schema);

    bool DoEventsAtStartup() const { return m_DoEventsAtStartup; }
    EventTriggerMode EventTrigger() const { return m_EventTrigger; }
    int Priority() const { return m_Priority; }
    bool TouchesPassThrough() const { return m_TouchesPassThrough; }
    bool UseWorldState() const { return m_UseWorldState; }
    const std::vector<Engine::SceneEvent>& TouchEvents() const { return m_TouchEvents; }
    // The next index is kept as it is and is wrapped to the new list at the next invoke.
    void SetTouchEvents(std::vector<Engine::SceneEvent> events) { m_TouchEvents = std::move(events); }
    void SetUseWorldState(bool use) { m_UseWorldState = use; }
    const std::shared_ptr<KavoTouch::Touch>& Touch() const { return m_Touch; }
    void SetTouch(std::shared_ptr<KavoTouch::Touch> touch) { m_Touch = std::move(touch); }
    int NextEventIndex() const { return m_NextEventIndex; }
    // Accepts any index, negative ones included, and wraps it to the current list. Set the events
    // first, because with an empty list the index becomes 0.
    void SetNextEventIndex(int index);
    bool HasInvoked() const { return m_HasInvoked; }
    bool DidRestoreEvents() const { return m_DidRestoreEvents; }
    int LastInvokedEventIndex() const { return m_LastInvokedEventIndex; }
    bool TriggersOnTap() const { return m_EventTrigger == EventTriggerMode::Tap; }
    bool TriggersOnTouchBegin() const;
    bool TriggersOnTouchEnd() const;

    // Touches, the startup event and restoring all go through here. An override that does not call
    // this version leaves HasInvoked false, and then nothing is saved to the world state.
    virtual void InvokeTouchEvents();
    void SaveToWorldState();
    void RestoreFromWorldState();

    bool OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) override {}
    void OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    // A cancelled touch is handled as an ended one, so it can still invoke events in the end
    // modes.
    void OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) override { OnTouchEnded(touch); }

    void Reset() override;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Read when the component is enabled, as is the pass-through flag; a later change has no
    // effect until it is enabled again.
    int m_Priority = 0;
    bool m_TouchesPassThrough = false;
    bool m_UseWorldState = false;
    bool m_DoEventsAtStartup = false;
    EventTriggerMode m_EventTrigger = EventTriggerMode::Tap;
    std::vector<Engine::SceneEvent> m_TouchEvents;

    // The touch being held, or null. While it is set, OnTouchBegan refuses others.
    std::shared_ptr<KavoTouch::Touch> m_Touch;
    int m_NextEventIndex = 0;
    bool m_HasInvoked = false;
    // Set once a saved index has been replayed, which makes OnStart skip the startup event.
    bool m_DidRestoreEvents = false;
    // Means something only when m_HasInvoked is true, since 0 is also the first event's index.
    int m_LastInvokedEventIndex = 0;
};

/// A trigger area that invokes the next of its scene events when a body enters, stays in or leaves it.
class SimpleSensor : public Engine::Component {
public:
    // WhileIn reacts to stay callbacks alone, so entering and leaving invoke nothing by themselves
    // in that mode.
    enum class EventTriggerMode : int32_t { OnEnter = 0, OnExit = 1, OnEnterAndExit = 2, WhileIn = 3 };

    static void Describe(Engine::Schema<SimpleSensor>& schema);

    bool DoEventsAtStartup() const { return m_DoEventsAtStartup; }
    const std::vector<Engine::SceneEvent>& Events() const { return m_Events; }
    EventTriggerMode EventTrigger() const { return m_EventTrigger; }
    float LastInvokeTime() const { return m_LastInvokeTime; }
    void SetLastInvokeTime(float time) { m_LastInvokeTime = time; }
    float MinTimeInterval() const { return m_MinTimeInterval; }
    int CurrentEventIndex() const { return m_CurrentEventIndex; }
    void SetCurrentEventIndex(int index);
    bool TriggersOnEnter() const;
    bool TriggersOnStay() const { return m_EventTrigger == EventTriggerMode::WhileIn; }
    bool TriggersOnExit() const;

    // Enter, stay, exit and startup all pass through here, so the minimum interval covers them
    // together: an exit soon after an enter can be dropped.
    virtual void InvokeEvents();

    void Reset() override;

protected:
    void OnStart() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerStay2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

private:
    bool m_DoEventsAtStartup = false;
    EventTriggerMode m_EventTrigger = EventTriggerMode::OnEnter;
    // In seconds; 0 sets no limit.
    float m_MinTimeInterval = 0.0f;
    std::vector<Engine::SceneEvent> m_Events;
    // The time of the last event that really ran; dropped calls do not move it.
    float m_LastInvokeTime = 0.0f;
    int m_CurrentEventIndex = 0;
};

}  // namespace Pudlet::World

// Pairs each value with its name. Keep this list and the one below in step with the enums.
ENGINE_ENUM(Pudlet::World::SimpleTouchable::EventTriggerMode,
            {{"Tap", Pudlet::World::SimpleTouchable::EventTriggerMode::Tap},
             {"TouchBegin", Pudlet::World::SimpleTouchable::EventTriggerMode::TouchBegin},
             {"TouchEnd", Pudlet::World::SimpleTouchable::EventTriggerMode::TouchEnd},
             {"TouchBeginAndEnd", Pudlet::World::SimpleTouchable::EventTriggerMode::TouchBeginAndEnd}});
ENGINE_ENUM(Pudlet::World::SimpleSensor::EventTriggerMode,
            {{"OnEnter", Pudlet::World::SimpleSensor::EventTriggerMode::OnEnter},
             {"OnExit", Pudlet::World::SimpleSensor::EventTriggerMode::OnExit},
             {"OnEnterAndExit", Pudlet::World::SimpleSensor::EventTriggerMode::OnEnterAndExit},
             {"WhileIn", Pudlet::World::SimpleSensor::EventTriggerMode::WhileIn}});
