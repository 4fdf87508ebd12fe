#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/touch/touch_binding.h"
#include "foundation/touch/touch_observers.h"

namespace KavoTouch {

/// One single-touch registration and the touches its observer holds.
class SingleTouchBinding {
public:
    SingleTouchBinding(ISingleTouchObserver* observer, int priority, bool swallowsTouches);

    const int32_t Identifier;
    ObserverHandle<ISingleTouchObserver> Observer;
    IUnboundSingleTouchObserver* const Unbound;  // the same observer when it takes unbound touches
    int32_t Priority = 0;
    bool SwallowsTouches = true;
    TouchList Touches;

    bool Holds(const std::shared_ptr<Touch>& touch) const;
    void Release(const std::shared_ptr<Touch>& touch);

private:
    static inline int32_t s_UniqueIdentifier = 0;
};

/// Hands single touches to registered observers by priority, binding takers to their touches and hiding
/// swallowed touches from everyone after them. Registrations changed during a dispatch apply when the
/// outermost dispatch ends.
class SingleTouchHandler {
public:
    void Add(ISingleTouchObserver* observer, int priority, bool swallowsTouches);
    void Remove(ISingleTouchObserver* observer);
    /// Fails with Engine::InvalidOperation while a dispatch runs.
    void Clear();
    /// Returns the touches that no taker swallowed, in their given order.
    TouchList Dispatch(TouchPhase phase, const TouchList& touches);

    bool IsLocked() const { return m_DispatchLockCount > 0; }
    size_t BindingCount() const { return m_Bindings.Items().size(); }

private:
    using BindingPtr = std::shared_ptr<SingleTouchBinding>;

    void BoundPass(TouchPhase phase, const std::shared_ptr<Touch>& touch, TouchList& unswallowed);
    void UnboundPass(TouchPhase phase, const std::shared_ptr<Touch>& touch, TouchList& unswallowed);
    /// True ends the pass: the binding swallowed the touch.
    static bool Swallow(const SingleTouchBinding& binding, const std::shared_ptr<Touch>& touch, TouchList& unswallowed);

    int32_t m_DispatchLockCount = 0;
    TouchList m_UnswallowedTouches;  // the outermost dispatch's; nested ones keep their own
    BindingList<SingleTouchBinding> m_Bindings;
};

}  // namespace KavoTouch
