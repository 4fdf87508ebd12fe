#pragma once

namespace Pudlet::Dance {

class DanceItem;

/// Told what a toy does; the toy finds the first one among its parents.
class IDanceItemObserver {
public:
    virtual ~IDanceItemObserver() = default;
    /// The toy was grabbed, shaken or landed hard.
    virtual void OnTriggerItem(DanceItem& item) = 0;
    /// Every frame while the toy lies on its floor line wholly out of view.
    virtual void OnDiscardItem(DanceItem& item) = 0;
};

}  // namespace Pudlet::Dance
