#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Pudlet::Dance {

class DanceItem;

/// A set of toys of which one at a time is shown; the others wait, switched off, at the stash's place.
class DanceItemStash final : public Engine::Component {
public:
    static void Describe(Engine::Schema<DanceItemStash>& schema);

    int CurrentIndex = 0;

    /// Every active toy below the stash when first asked, in hierarchy order.
    std::vector<DanceItem*> Items();
    /// None in a stash without toys.
    DanceItem* CurrentItem();

    /// Switches the toy off at the stash's place (keeping its depth), at rest.
    void StashItem(DanceItem& item);
    void RevealItemAt(int index);
    /// Any toy of the stash, the shown one included.
    void RevealRandomItem();
    void RevealNextItem();
    void IncrementIndex();

private:
    void OnStart() override;

    std::vector<Engine::Ref<DanceItem>> m_Items;
    bool m_ItemsFound = false;
};

}  // namespace Pudlet::Dance
