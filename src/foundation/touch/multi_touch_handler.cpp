/*
 * Passes a phase's entire touch list to each active observer in turn. Add and Remove look a
 * binding up by its observer and tell the binding list whether a dispatch is running; the guard in
 * Dispatch applies what is still pending when it ends.
 */
#include "foundation/touch/multi_touch_handler.h"

#include <algorithm>

#include "platform/core/log.h"

namespace KavoTouch {

MultiTouchBinding::MultiTouchBinding(IMultiTouchObserver* observer, int priority)
    : Identifier(s_UniqueIdentifier++), Observer(observer), Priority(priority) {}

void MultiTouchHandler::Add(IMultiTouchObserver* observer, int priority) {
    if (!observer)
        return;
    BindingPtr binding = m_Bindings.Find(observer);
    // An observer whose removal is still pending gets its old binding back, with the old
    // identifier and priority; one already in place is left alone.
    if (!binding)
        m_Bindings.Add(std::make_shared<MultiTouchBinding>(observer, priority), m_Locked);
    else if (m_Bindings.IsPendingRemoval(binding))
        m_Bindings.Add(binding, m_Locked);
}

void MultiTouchHandler::Remove(IMultiTouchObserver* observer) {
    if (BindingPtr binding = m_Bindings.Find(observer))
        m_Bindings.Remove(binding, m_Locked);
}

void MultiTouchHandler::Clear() {
    if (m_Locked)
        throw Engine::InvalidOperation("Handler is locked.");
    m_Bindings.Clear();
}

const TouchList& MultiTouchHandler::Dispatch(TouchPhase phase, const TouchList& touches) {
    if (touches.empty())
        return touches;
    // A plain flag, not a count: a nested dispatch clears it early, as the single-touch handler's count would not.
    struct Lock {
        MultiTouchHandler& handler;
        explicit Lock(MultiTouchHandler& h) : handler(h) { handler.m_Locked = true; }
        // Runs on an exception too, so a throwing observer cannot leave the handler locked.
        ~Lock() {
            handler.m_Locked = false;
            handler.m_Bindings.ApplyPending();
        }
    } lock(*this);
    m_Bindings.Sort();
    for (size_t i = 0; i < m_Bindings.Items().size(); ++i) {
        // The copied pointer keeps the binding alive during the callback, and the index stays
        // usable if that callback adds observers.
        BindingPtr binding = m_Bindings.Items()[i];
        IMultiTouchObserver* observer = binding->Observer.Get();
        if (!observer || !binding->Observer.IsActive())
            continue;
        switch (phase) {
            case TouchPhase::Began:
                observer->OnTouchesBegan(touches);
                break;
            case TouchPhase::Moved:
            // Observers get no separate notice for resting touches: they arrive as moves.
            case TouchPhase::Stationary:
                observer->OnTouchesMoved(touches);
                break;
            case TouchPhase::Ended:
                observer->OnTouchesEnded(touches);
                break;
            case TouchPhase::Cancelled:
                observer->OnTouchesCancelled(touches);
                break;
        }
    }
    return touches;
}

}  // namespace KavoTouch
