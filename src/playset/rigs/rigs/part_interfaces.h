#pragma once

#include "platform/scene/event.h"

namespace Engine {
class Node;
}

namespace KavoPlayset::Rigs {

/// One mover of a rig part, run once a frame by its rig in descending priority.
class IPartDriver {
public:
    virtual ~IPartDriver() = default;
    /// Higher runs earlier in the frame.
    virtual int DriverPriority() const = 0;
    virtual void UpdateDriver() = 0;
};

/// A frame on a part that anchors of other parts follow.
class IDock {
public:
    virtual ~IDock() = default;
    /// Tells the followers that the dock has moved for this frame.
    virtual void UpdateDock() = 0;
    /// The node in whose space anchors keep their points.
    virtual Engine::Node& Transform() const = 0;
    /// (the dock) raised by UpdateDock; followers run at once, in subscription order.
    virtual Engine::Event<IDock&>& OnDidUpdate() = 0;
};

/// A part that follows a dock.
class IAnchor {
public:
    virtual ~IAnchor() = default;
    virtual IDock* Dock() const = 0;
    /// (the anchor) raised each time the anchor has placed its part, also without a dock.
    virtual Engine::Event<IAnchor&>& OnDidApplyAnchor() = 0;
};

}  // namespace KavoPlayset::Rigs
