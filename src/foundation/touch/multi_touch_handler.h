#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/touch/touch_binding.h"
#include "foundation/touch/touch_observers.h"

namespace KavoTouch {

/// One multi-touch registration.
class MultiTouchBinding {
public:
    MultiTouchBinding(IMultiTouchObserver* observer, int priority);

    const int32_t Identifier;
    ObserverHandle<IMultiTouchObserver> Observer;
    int32_t Priority = 0;

private:
    static inline int32_t s_UniqueIdentifier = 0;
};

/// Hands each phase's whole list of touches to every registered multi-touch observer, by priority, with no
/// binding and no swallowing.
class MultiTouchHandler {
public:
    /// An observer already registered keeps its priority.
    void Add(IMultiTouchObserver* observer, int priority);
    void Remove(IMultiTouchObserver* observer);
    /// Fails with Engine::InvalidOperation while a dispatch runs.
    void Clear();
    /// Returns the given list.
    const TouchList& Dispatch(TouchPhase phase, const TouchList& touches);

    bool IsLocked() const { return m_Locked; }

private:
    using BindingPtr = std::shared_ptr<MultiTouchBinding>;

    BindingList<MultiTouchBinding> m_Bindings;
    bool m_Locked = false;
};

}  // namespace KavoTouch
