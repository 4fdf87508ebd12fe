#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Pudlet::Dress {

class DressItem;

/// Where the items of one kind wait, hidden below it: it shows them one at a time beside itself, front first,
/// and takes back the lost ones at the end of its line.
class DressItemStash final : public Engine::Component {
public:
    static void Describe(Engine::Schema<DressItemStash>& schema);

    /// The waiting items. On first use: the items among the stash's active children, in hierarchy order; the
    /// stash's own object then goes inactive, hiding them.
    const std::vector<Engine::Ref<DressItem>>& Items();
    DressItem* LatestItem() const { return m_LatestItem.Get(); }
    Engine::Node& Transform() const { return GetNode(); }

    /// Shows the first waiting item beside the stash; nothing when none waits.
    void RevealItem();
    /// Takes an item back at the end of the line, unless it waits already.
    void StashItem(DressItem& item);
    void ShuffleItems();
    /// Every touch area below (inactive ones too) takes the main camera and touches that slide onto it.
    void InitTouchAreas();

private:
    void OnStart() override;

    std::vector<Engine::Ref<DressItem>> m_Items;
    bool m_ItemsGathered = false;
    Engine::Ref<DressItem> m_LatestItem;
};

}  // namespace Pudlet::Dress
