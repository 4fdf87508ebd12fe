#pragma once

namespace Pudlet::Dress {

class DressItem;

/// Told what the child does with a dress item; the item finds the first one among its parents.
class IDressItemObserver {
public:
    virtual ~IDressItemObserver() = default;
    virtual void OnGrabItem(DressItem& item) = 0;
    /// Every frame while the item is held.
    virtual void OnDragItem(DressItem& item) = 0;
    virtual void OnReleaseItem(DressItem& item) = 0;
    /// The item has left the view and is back in its stash.
    virtual void OnDiscardItem(DressItem& item) = 0;
};

}  // namespace Pudlet::Dress
