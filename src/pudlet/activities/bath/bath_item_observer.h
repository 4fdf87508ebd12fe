#pragma once

namespace Pudlet::Bath {

class BathItem;
class Tub;

/// Told what happens to a bath item; the item finds the first one among its parents.
class IBathItemObserver {
public:
    virtual ~IBathItemObserver() = default;
    virtual void OnGrabItem(BathItem& item) = 0;
    /// Every frame while the item is held.
    virtual void OnDragItem(BathItem& item) = 0;
    virtual void OnReleaseItem(BathItem& item) = 0;
    virtual void OnItemEnterTub(BathItem& item, Tub& tub) = 0;
    virtual void OnItemExitTub(BathItem& item, Tub& tub) = 0;
    /// Every frame while the item lies wholly below the screen and off to its side.
    virtual void OnDiscardItem(BathItem& item) = 0;
};

}  // namespace Pudlet::Bath
