/*
 * Offers each touch to the observers in up to two passes. The bound pass asks them at Began and
 * afterwards reports only to those that hold the touch; the unbound pass follows for a touch that
 * nobody has ever taken and lets an observer claim it in a later phase as well. A taker that
 * swallows ends the pass and removes the touch from the list that Dispatch returns. Held touches
 * stay in the bindings between dispatches, which is how a later phase finds its observer.
 */
#include "foundation/touch/single_touch_handler.h"

#include <algorithm>

#include "platform/core/log.h"

namespace KavoTouch {

using Detail::Contains;
using Detail::Erase;

SingleTouchBinding::SingleTouchBinding(ISingleTouchObserver* observer, int priority, bool swallowsTouches)
    : Identifier(s_UniqueIdentifier++),
      Observer(observer),
      Unbound(dynamic_cast<IUnboundSingleTouchObserver*>(observer)),
      Priority(priority),
      SwallowsTouches(swallowsTouches) {}

bool SingleTouchBinding::Holds(const std::shared_ptr<Touch>& touch) const {
    return Contains(Touches, touch);
}

void SingleTouchBinding::Release(const std::shared_ptr<Touch>& touch) {
    Erase(Touches, touch);
}

// Registration

void SingleTouchHandler::Add(ISingleTouchObserver* observer, int priority, bool swallowsTouches) {
    if (!observer)
        return;
    BindingPtr binding = m_Bindings.Find(observer);
    if (!binding) {
        m_Bindings.Add(std::make_shared<SingleTouchBinding>(observer, priority, swallowsTouches), IsLocked());
        return;
    }
    // The same binding object returns, so touches it still holds are not lost when an observer is
    // removed and added within one dispatch.
    if (m_Bindings.IsPendingRemoval(binding))
        m_Bindings.Add(binding, IsLocked());
    if (binding->Priority == priority && binding->SwallowsTouches == swallowsTouches)
        return;
    binding->Priority = priority;
    binding->SwallowsTouches = swallowsTouches;
    // The new swallowing flag counts at once, but the new priority only shows after the next sort,
    // which a running dispatch does not do.
    m_Bindings.MarkUnsorted();
}

void SingleTouchHandler::Remove(ISingleTouchObserver* observer) {
    if (BindingPtr binding = m_Bindings.Find(observer))
        m_Bindings.Remove(binding, IsLocked());
}

void SingleTouchHandler::Clear() {
    if (IsLocked())
        throw Engine::InvalidOperation("Dispatcher is locked.");
    m_Bindings.Clear();
}

// Dispatch

TouchList SingleTouchHandler::Dispatch(TouchPhase phase, const TouchList& touches) {
    // A dispatch started from inside another must not clobber the outer one's list.
    TouchList nested;
    TouchList& unswallowed = IsLocked() ? nested : m_UnswallowedTouches;
    // Starts with every touch and loses the swallowed ones: given A, B and C with B swallowed, the
    // caller gets A and C.
    unswallowed.assign(touches.begin(), touches.end());
    // A nested dispatch must not sort, since that would move bindings under the index of the outer
    // loop.
    if (!IsLocked())
        m_Bindings.Sort();
    // The lock comes back down however the dispatch ends, so that a failing observer blocks nobody later.
    struct Lock {
        SingleTouchHandler& handler;
        explicit Lock(SingleTouchHandler& h) : handler(h) { ++handler.m_DispatchLockCount; }
        ~Lock() {
            // With one dispatch inside another the count goes from 2 to 1 first and nothing is
            // applied; only the outer one reaches 0.
            if (--handler.m_DispatchLockCount <= 0)
                handler.m_Bindings.ApplyPending();
        }
    };
    {
        Lock lock(*this);
        // By index: a callback that turns touch off empties the list it came from, and nothing more is delivered.
        for (size_t i = 0; i < touches.size(); ++i) {
            // A copy of the pointer, so the touch outlives a callback that empties the list.
            std::shared_ptr<Touch> touch = touches[i];
            BoundPass(phase, touch, unswallowed);
            // Read after the bound pass, so a touch taken there a moment ago is not offered a
            // second time.
            if (!touch->HasEverBeenBound())
                UnboundPass(phase, touch, unswallowed);
        }
    }
    TouchList result;
    if (!unswallowed.empty())
        result.assign(unswallowed.begin(), unswallowed.end());
    return result;
}

bool SingleTouchHandler::Swallow(const SingleTouchBinding& binding, const std::shared_ptr<Touch>& touch,
                                 TouchList& unswallowed) {
    if (!binding.SwallowsTouches)
        return false;
    Erase(unswallowed, touch);
    return true;
}

void SingleTouchHandler::BoundPass(TouchPhase phase, const std::shared_ptr<Touch>& touch, TouchList& unswallowed) {
    // Bindings are only appended to while locked, so indices stay valid.
    for (size_t i = 0; i < m_Bindings.Items().size(); ++i) {
        BindingPtr binding = m_Bindings.Items()[i];
        // Being alive is enough for a touch already held; only Began also asks for an active
        // observer. One that goes inactive in the middle of a touch still hears how it ends.
        if (m_Bindings.IsPendingRemoval(binding) || !binding->Observer.IsAlive())
            continue;
        ISingleTouchObserver& observer = *binding->Observer.Get();
        switch (phase) {
            case TouchPhase::Began:
                // Here continue moves on to the next binding and skips the swallowing below, so an
                // observer that declines never hides the touch from others.
                if (!binding->Observer.IsActive() || !observer.OnTouchBegan(touch))
                    continue;
                binding->Touches.push_back(touch);
                touch->Bind();
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (!binding->Holds(touch))
                    continue;
                observer.OnTouchMoved(touch);
                break;
            case TouchPhase::Ended:
                if (!binding->Holds(touch))
                    continue;
                // Told before the release, so the touch still counts as held during the callback.
                observer.OnTouchEnded(touch);
                binding->Release(touch);
                touch->Unbind();
                break;
            case TouchPhase::Cancelled:
                if (!binding->Holds(touch))
                    continue;
                observer.OnTouchCancelled(touch);
                binding->Release(touch);
                touch->Unbind();
                break;
        }
        if (Swallow(*binding, touch, unswallowed))
            return;
    }
}

// Lets an observer take a touch that began elsewhere, such as a finger sliding onto it. No check
// for held touches is needed, because Dispatch comes here only while the touch has never been
// bound.
void SingleTouchHandler::UnboundPass(TouchPhase phase, const std::shared_ptr<Touch>& touch, TouchList& unswallowed) {
    for (size_t i = 0; i < m_Bindings.Items().size(); ++i) {
        BindingPtr binding = m_Bindings.Items()[i];
        IUnboundSingleTouchObserver* observer = binding->Unbound;
        if (!observer || !binding->Observer.IsActive())
            continue;
        bool claimed = false;
        switch (phase) {
            case TouchPhase::Began:
                claimed = observer->OnUnboundTouchBegan(touch);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                claimed = observer->OnUnboundTouchMoved(touch);
                break;
            case TouchPhase::Ended:
                claimed = observer->OnUnboundTouchEnded(touch);
                break;
            case TouchPhase::Cancelled:
                claimed = observer->OnUnboundTouchCancelled(touch);
                break;
        }
        if (!claimed)
            continue;
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
            // Claimed at its end: nothing is left to hold.
            touch->MarkEverBound();
            touch->Unbind();
        } else {
            // Binding also sets the mark that Dispatch checks, so from the next phase on this
            // touch reaches the observer through BoundPass.
            binding->Touches.push_back(touch);
            touch->Bind();
        }
        // A claim without swallowing lets the loop go on, and bindings further down may claim the
        // same touch too.
        if (Swallow(*binding, touch, unswallowed))
            return;
    }
}

}  // namespace KavoTouch
