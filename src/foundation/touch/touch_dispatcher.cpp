/*
 * Turns finger and mouse state into touch records that last from first contact to release, and
 * delivers them to the registered observers. Each step updates the known records, adds new ones,
 * sorts them all by phase and dispatches phase by phase; the multi-touch handler gets what the
 * single-touch handler left unswallowed. A callback may switch the component off midway, so
 * disabling empties the shared phase lists and the dispatch loop checks the enabled state after
 * each handler.
 */
#include "foundation/touch/touch_dispatcher.h"

#include "foundation/core/persistent_singleton.h"
#include "platform/core/time.h"
#include "platform/scene/node.h"

namespace KavoTouch {

ENGINE_REGISTER(TouchDispatcher, "KavoTouch.TouchDispatcher");

/// Endings before beginnings, so that a finger lifted and another put down in one frame reach observers
/// in that order.
constexpr TouchPhase DISPATCH_ORDER[] = {TouchPhase::Cancelled, TouchPhase::Ended, TouchPhase::Stationary,
                                         TouchPhase::Moved, TouchPhase::Began};

void TouchDispatcher::Describe(Engine::Schema<TouchDispatcher>&) {}

TouchDispatcher* TouchDispatcher::Instance() {
    if (s_State == TouchDispatcherState::Quit)
        return s_Instance.Get();
    return KavoUtils::FindOrCreatePersistent(s_Instance, "TouchDispatcher");
}

void TouchDispatcher::OnWake() {
    // Instance() may settle on this component or on another one; a duplicate removes its whole
    // node, not just itself.
    if (Instance() != this)
        Engine::Node::Destroy(GetNode());
}

void TouchDispatcher::OnQuit() {
    s_State = TouchDispatcherState::Quit;
}

void TouchDispatcher::Add(ISingleTouchObserver* observer, int priority, bool swallowsTouches) {
    m_SingleTouchHandler.Add(observer, priority, swallowsTouches);
}

void TouchDispatcher::Remove(ISingleTouchObserver* observer) {
    m_SingleTouchHandler.Remove(observer);
}

void TouchDispatcher::Add(IMultiTouchObserver* observer, int priority) {
    m_MultiTouchHandler.Add(observer, priority);
}

void TouchDispatcher::Remove(IMultiTouchObserver* observer) {
    m_MultiTouchHandler.Remove(observer);
}

void TouchDispatcher::Clear() {
    m_MultiTouchHandler.Clear();
    for (TouchList& list : m_Phases)
        list.clear();
    m_SingleTouchHandler.Clear();
    m_Touches.clear();
}

void TouchDispatcher::OnDisable() {
    // A copy, because the member list is emptied before the observers are told and these records
    // must outlast that.
    TouchList cancelled = m_Touches;
    for (const auto& touch : cancelled)
        touch->SetPhase(TouchPhase::Cancelled);
    m_Touches.clear();
    // Emptied so that a dispatch under way, whose callback turned touch off, delivers nothing more.
    for (TouchList& list : m_Phases)
        list.clear();
    TouchList unswallowed = m_SingleTouchHandler.Dispatch(TouchPhase::Cancelled, cancelled);
    m_MultiTouchHandler.Dispatch(TouchPhase::Cancelled, unswallowed);
}

void TouchDispatcher::OnUpdate() {
    DeviceTouches device;
    device.Fingers = Engine::Input::Touches();
    device.MouseHeld = Engine::Input::MousePresent() && Engine::Input::GetMouseButton(0);
    // True just in the frame where the button goes from up to down: held as no, yes, yes gives no,
    // yes, no.
    device.MouseWentDown = device.MouseHeld && !m_MouseWasHeld;
    device.MousePosition = Engine::Input::MousePosition();
    m_MouseWasHeld = device.MouseHeld;
    Step(device);
}

void TouchDispatcher::Step(const DeviceTouches& device) {
    // This method is public, so the check stands here and covers callers other than the per-frame
    // update.
    if (!IsActiveAndEnabled())
        return;
    // Known records are updated before new ones are added. The other way round, a fresh mouse
    // record would go from Began to Moved within the same step, and no observer would see it
    // begin.
    UpdateRecords(device);
    AddNewRecords(device);
    SortIntoPhases();
    DispatchPhases();
}

void TouchDispatcher::UpdateRecords(const DeviceTouches& device) {
    float deltaTime = Engine::Time::DeltaTime();
    for (size_t i = 0; i < m_Touches.size();) {
        Touch& touch = *m_Touches[i];
        const Engine::TouchState* finger = nullptr;
        if (touch.Identifier() >= 0) {
            for (const Engine::TouchState& state : device.Fingers)
                if (state.FingerId == touch.Identifier()) {
                    finger = &state;
                    break;
                }
        }
        bool isMouse = touch.Identifier() < 0;
        bool present = isMouse ? device.MouseHeld : finger != nullptr;
        // A record is kept through the step that reports its end and dropped in a later one. A
        // mouse released in frame 5 is marked Ended there and, if the button is still up, erased
        // in frame 6.
        if (!present && touch.IsCancelledOrEnded()) {
            m_Touches.erase(m_Touches.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Advanced only after the erase branch, since erasing already moves the next record into
        // slot i.
        ++i;
        if (!present && !isMouse) {
            // Gone without an end: cancelled where it was last seen.
            touch.SetPhase(TouchPhase::Cancelled);
            continue;
        }
        // The mouse has no phase of its own: held counts as Moved, even at rest, and released as
        // Ended. A finger's phase is cast by number, so the two enums must keep matching values.
        if (isMouse)
            touch.SetPhase(present ? TouchPhase::Moved : TouchPhase::Ended);
        else
            touch.SetPhase(static_cast<TouchPhase>(finger->Phase));
        // The finger pointer cannot be null here, as a finger record without a match has already
        // left this pass.
        touch.UpdatePosition(isMouse ? device.MousePosition : finger->Position);
        touch.UpdateVelocity(deltaTime);
    }
}

void TouchDispatcher::AddNewRecords(const DeviceTouches& device) {
    for (const Engine::TouchState& state : device.Fingers)
        if (!FindRecord(state.FingerId))
            m_Touches.push_back(NewRecord(state.FingerId, state.Position));
    // No mouse record starts while fingers are reported, so where a touch also shows up as a mouse
    // press it yields one record, not two.
    if (device.MouseWentDown && device.Fingers.empty() && !FindRecord(Touch::MOUSE_IDENTIFIER))
        m_Touches.push_back(NewRecord(Touch::MOUSE_IDENTIFIER, device.MousePosition));
}

std::shared_ptr<Touch> TouchDispatcher::NewRecord(int identifier, Engine::Vector2 position) const {
    auto touch = std::make_shared<Touch>(identifier, Engine::Time::Now());
    // Set whatever phase the device reports, so a finger first seen while already moving still
    // begins for observers.
    touch->SetPhase(TouchPhase::Began);
    touch->UpdatePosition(position);
    return touch;
}

std::shared_ptr<Touch> TouchDispatcher::FindRecord(int identifier) const {
    for (const auto& touch : m_Touches)
        if (touch->Identifier() == identifier)
            return touch;
    return nullptr;
}

void TouchDispatcher::SortIntoPhases() {
    for (TouchList& list : m_Phases)
        list.clear();
    // The phase's number is the index, so each phase value must stay below TOUCH_PHASE_COUNT.
    for (const auto& touch : m_Touches)
        m_Phases[static_cast<size_t>(touch->Phase())].push_back(touch);
}

void TouchDispatcher::DispatchPhases() {
    for (TouchPhase phase : DISPATCH_ORDER) {
        TouchList unswallowed = m_SingleTouchHandler.Dispatch(phase, m_Phases[static_cast<size_t>(phase)]);
        // A callback that turned touch off (a navigation begun by a tap) ends this update: what is left
        // would be bound to observers and never end.
        if (!IsActiveAndEnabled())
            return;
        m_MultiTouchHandler.Dispatch(phase, unswallowed);
        if (!IsActiveAndEnabled())
            return;
    }
}

}  // namespace KavoTouch
