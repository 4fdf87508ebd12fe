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

SingleTouchHandler::BindingPtr SingleTouchHandler::Find(const ISingleTouchObserver* observer) const {
    for (const auto* list : {&m_Bindings, &m_BindingsToAdd, &m_BindingsToRemove})
        for (const BindingPtr& binding : *list)
            if (binding->Observer.Get() == observer)
                return binding;
    return nullptr;
}

void SingleTouchHandler::Add(ISingleTouchObserver* observer, int priority, bool swallowsTouches) {
    if (!observer)
        return;
    BindingPtr binding = Find(observer);
    if (!binding) {
        AddBinding(std::make_shared<SingleTouchBinding>(observer, priority, swallowsTouches));
        return;
    }
    if (IsPendingRemoval(binding))
        AddBinding(binding);
    if (binding->Priority == priority && binding->SwallowsTouches == swallowsTouches)
        return;
    binding->Priority = priority;
    binding->SwallowsTouches = swallowsTouches;
    m_Dirty = true;
}

void SingleTouchHandler::Remove(ISingleTouchObserver* observer) {
    if (BindingPtr binding = Find(observer))
        RemoveBinding(binding);
}

void SingleTouchHandler::Clear() {
    if (IsLocked())
        throw Engine::InvalidOperation("Dispatcher is locked.");
    m_Bindings.clear();
    m_BindingsToAdd.clear();
    m_BindingsToRemove.clear();
    m_Dirty = false;
}

void SingleTouchHandler::AddBinding(const BindingPtr& binding) {
    if (IsLocked()) {
        Erase(m_BindingsToRemove, binding);
        if (!Contains(m_BindingsToAdd, binding))
            m_BindingsToAdd.push_back(binding);
        return;
    }
    if (!Contains(m_Bindings, binding))
        m_Bindings.push_back(binding);
    m_Dirty = true;
}

void SingleTouchHandler::RemoveBinding(const BindingPtr& binding) {
    if (IsLocked()) {
        Erase(m_BindingsToAdd, binding);
        if (!Contains(m_BindingsToRemove, binding))
            m_BindingsToRemove.push_back(binding);
        return;
    }
    Erase(m_Bindings, binding);
    m_Dirty = true;
}

bool SingleTouchHandler::IsPendingRemoval(const BindingPtr& binding) const {
    return !m_BindingsToRemove.empty() && Contains(m_BindingsToRemove, binding);
}

void SingleTouchHandler::ApplyPending() {
    for (size_t i = 0; i < m_BindingsToAdd.size(); ++i)
        AddBinding(m_BindingsToAdd[i]);
    m_BindingsToAdd.clear();
    for (size_t i = 0; i < m_BindingsToRemove.size(); ++i)
        RemoveBinding(m_BindingsToRemove[i]);
    m_BindingsToRemove.clear();
}

// Dispatch

TouchList SingleTouchHandler::Dispatch(TouchPhase phase, const TouchList& touches) {
    // A dispatch started from inside another must not clobber the outer one's list.
    TouchList nested;
    TouchList& unswallowed = IsLocked() ? nested : m_UnswallowedTouches;
    unswallowed.assign(touches.begin(), touches.end());
    if (m_Dirty && !IsLocked()) {
        std::sort(m_Bindings.begin(), m_Bindings.end(), CompareBindings<SingleTouchBinding>);
        m_Dirty = false;
    }
    // The lock comes back down however the dispatch ends, so that a failing observer blocks nobody later.
    struct Lock {
        SingleTouchHandler& handler;
        explicit Lock(SingleTouchHandler& h) : handler(h) { ++handler.m_DispatchLockCount; }
        ~Lock() {
            if (--handler.m_DispatchLockCount <= 0)
                handler.ApplyPending();
        }
    };
    {
        Lock lock(*this);
        // By index: a callback that turns touch off empties the list it came from, and nothing more is delivered.
        for (size_t i = 0; i < touches.size(); ++i) {
            std::shared_ptr<Touch> touch = touches[i];
            BoundPass(phase, touch, unswallowed);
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
    for (size_t i = 0; i < m_Bindings.size(); ++i) {
        BindingPtr binding = m_Bindings[i];
        if (IsPendingRemoval(binding) || !binding->Observer.IsAlive())
            continue;
        ISingleTouchObserver& observer = *binding->Observer.Get();
        switch (phase) {
            case TouchPhase::Began:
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

void SingleTouchHandler::UnboundPass(TouchPhase phase, const std::shared_ptr<Touch>& touch, TouchList& unswallowed) {
    for (size_t i = 0; i < m_Bindings.size(); ++i) {
        BindingPtr binding = m_Bindings[i];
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
            binding->Touches.push_back(touch);
            touch->Bind();
        }
        if (Swallow(*binding, touch, unswallowed))
            return;
    }
}

}  // namespace KavoTouch
