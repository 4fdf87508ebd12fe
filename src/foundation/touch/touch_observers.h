#pragma once

#include <memory>
#include <span>

#include "foundation/touch/touch.h"

namespace KavoTouch {

using TouchList = std::vector<std::shared_ptr<Touch>>;

/// Asked about single touches by priority; an observer that takes a touch receives its later phases.
class ISingleTouchObserver {
public:
    virtual ~ISingleTouchObserver() = default;
    /// True takes the touch.
    virtual bool OnTouchBegan(const std::shared_ptr<Touch>& touch) = 0;
    virtual void OnTouchMoved(const std::shared_ptr<Touch>& touch) = 0;
    virtual void OnTouchEnded(const std::shared_ptr<Touch>& touch) = 0;
    virtual void OnTouchCancelled(const std::shared_ptr<Touch>& touch) = 0;
};

/// Also offered touches that nobody has ever taken; true claims one.
class IUnboundSingleTouchObserver : public ISingleTouchObserver {
public:
    virtual bool OnUnboundTouchBegan(const std::shared_ptr<Touch>& touch) = 0;
    virtual bool OnUnboundTouchMoved(const std::shared_ptr<Touch>& touch) = 0;
    virtual bool OnUnboundTouchEnded(const std::shared_ptr<Touch>& touch) = 0;
    virtual bool OnUnboundTouchCancelled(const std::shared_ptr<Touch>& touch) = 0;
};

/// Handed every phase's touches that no single-touch taker swallowed, each call with its own copy.
class IMultiTouchObserver {
public:
    virtual ~IMultiTouchObserver() = default;
    virtual void OnTouchesBegan(TouchList touches) = 0;
    virtual void OnTouchesMoved(TouchList touches) = 0;
    virtual void OnTouchesEnded(TouchList touches) = 0;
    virtual void OnTouchesCancelled(TouchList touches) = 0;
};

}  // namespace KavoTouch
