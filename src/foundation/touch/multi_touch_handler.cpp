#include "foundation/touch/multi_touch_handler.h"

#include <algorithm>

#include "platform/core/log.h"

namespace KavoTouch {

using Detail::Contains;
using Detail::Erase;

MultiTouchBinding::MultiTouchBinding(IMultiTouchObserver* observer, int priority)
    : Identifier(s_UniqueIdentifier++), Observer(observer), Priority(priority) {}

MultiTouchHandler::BindingPtr MultiTouchHandler::Find(const IMultiTouchObserver* observer) const {
    for (const auto* list : {&m_Bindings, &m_BindingsToAdd, &m_BindingsToRemove})
        for (const BindingPtr& binding : *list)
            if (binding->Observer.Get() == observer)
                return binding;
    return nullptr;
}

void MultiTouchHandler::Add(IMultiTouchObserver* observer, int priority) {
    if (!observer)
        return;
    BindingPtr binding = Find(observer);
    if (!binding)
        AddBinding(std::make_shared<MultiTouchBinding>(observer, priority));
    else if (Contains(m_BindingsToRemove, binding))
        AddBinding(binding);
}

void MultiTouchHandler::Remove(IMultiTouchObserver* observer) {
    if (BindingPtr binding = Find(observer))
        RemoveBinding(binding);
}

void MultiTouchHandler::Clear() {
    if (m_Locked)
        throw Engine::InvalidOperation("Handler is locked.");
    m_Bindings.clear();
    m_BindingsToAdd.clear();
    m_BindingsToRemove.clear();
    m_Dirty = false;
}

void MultiTouchHandler::AddBinding(const BindingPtr& binding) {
    if (m_Locked) {
        Erase(m_BindingsToRemove, binding);
        if (!Contains(m_BindingsToAdd, binding))
            m_BindingsToAdd.push_back(binding);
        return;
    }
    if (!Contains(m_Bindings, binding))
        m_Bindings.push_back(binding);
    m_Dirty = true;
}

void MultiTouchHandler::RemoveBinding(const BindingPtr& binding) {
    if (m_Locked) {
        Erase(m_BindingsToAdd, binding);
        if (!Contains(m_BindingsToRemove, binding))
            m_BindingsToRemove.push_back(binding);
        return;
    }
    Erase(m_Bindings, binding);
    m_Dirty = true;
}

void MultiTouchHandler::ApplyPending() {
    for (size_t i = 0; i < m_BindingsToAdd.size(); ++i)
        AddBinding(m_BindingsToAdd[i]);
    m_BindingsToAdd.clear();
    for (size_t i = 0; i < m_BindingsToRemove.size(); ++i)
        RemoveBinding(m_BindingsToRemove[i]);
    m_BindingsToRemove.clear();
}

const TouchList& MultiTouchHandler::Dispatch(TouchPhase phase, const TouchList& touches) {
    if (touches.empty())
        return touches;
    // A plain flag, not a count: a nested dispatch clears it early, as the single-touch handler's count would not.
    struct Lock {
        MultiTouchHandler& handler;
        explicit Lock(MultiTouchHandler& h) : handler(h) { handler.m_Locked = true; }
        ~Lock() {
            handler.m_Locked = false;
            handler.ApplyPending();
        }
    } lock(*this);
    if (m_Dirty) {
        std::sort(m_Bindings.begin(), m_Bindings.end(), CompareBindings<MultiTouchBinding>);
        m_Dirty = false;
    }
    for (size_t i = 0; i < m_Bindings.size(); ++i) {
        BindingPtr binding = m_Bindings[i];
        IMultiTouchObserver* observer = binding->Observer.Get();
        if (!observer || !binding->Observer.IsActive())
            continue;
        switch (phase) {
            case TouchPhase::Began:
                observer->OnTouchesBegan(touches);
                break;
            case TouchPhase::Moved:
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
