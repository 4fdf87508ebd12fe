/*
 * Shows one toy of a set by switching its node on and the previous one's off. The toys are
 * searched for once and remembered, and CurrentIndex counts within that list. At start all of them
 * are stashed, so none shows until a reveal is asked for.
 */
#include "pudlet/activities/dance/dance_item_stash.h"

#include "platform/device/random.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/dance/dance_item.h"

namespace Pudlet::Dance {

ENGINE_REGISTER(DanceItemStash, "Pudlet.Dance.DanceItemStash");

void DanceItemStash::Describe(Engine::Schema<DanceItemStash>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("CurrentIndex", &DanceItemStash::CurrentIndex);
}

std::vector<DanceItem*> DanceItemStash::Items() {
    // The search finds active toys only, so it has to come before stashing switches them off; a
    // later search would miss them.
    if (!m_ItemsFound) {
        for (DanceItem* item : GetNode().GetComponentsInChildren<DanceItem>())
            m_Items.emplace_back(item);
        m_ItemsFound = true;
    }
    std::vector<DanceItem*> items;
    // Empty references are left out, which moves the toys after them down one index.
    for (const Engine::Ref<DanceItem>& item : m_Items)
        if (item)
            items.push_back(item.Get());
    return items;
}

DanceItem* DanceItemStash::CurrentItem() {
    std::vector<DanceItem*> items = Items();
    if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(items.size()))
        return nullptr;
    return items[static_cast<size_t>(CurrentIndex)];
}

void DanceItemStash::StashItem(DanceItem& item) {
    item.GetNode().SetActive(false);
    Engine::Vector3 here = GetNode().Position();
    item.SetPosition({here.x, here.y});
    // Without this the toy would go on with its old slide when next revealed.
    item.Velocity = {0, 0};
}

void DanceItemStash::RevealItemAt(int index) {
    // The index is kept even when out of range; then no toy is switched on.
    CurrentIndex = index;
    if (DanceItem* item = CurrentItem()) {
        item->GetNode().SetActive(true);
        item->OnReveal();
    }
}

void DanceItemStash::RevealRandomItem() {
    int count = static_cast<int>(Items().size());
    if (count == 0)
        return;
    // Stashed before the draw, so if the same toy comes up again it still restarts from the
    // stash's place.
    if (DanceItem* item = CurrentItem())
        StashItem(*item);
    RevealItemAt(Engine::Random::Range(0, count));
}

void DanceItemStash::IncrementIndex() {
    int count = static_cast<int>(Items().size());
    CurrentIndex = count > 0 ? (CurrentIndex + 1) % count : 0;
}

void DanceItemStash::RevealNextItem() {
    if (Items().empty())
        return;
    if (DanceItem* item = CurrentItem())
        StashItem(*item);
    // Wraps round: with 3 toys index 2 is followed by 0, and a lone toy follows itself.
    IncrementIndex();
    RevealItemAt(CurrentIndex);
}

void DanceItemStash::OnStart() {
    for (DanceItem* item : Items())
        StashItem(*item);
}

}  // namespace Pudlet::Dance
