/*
 * Keeps the queue of items waiting to be shown. Starting up gathers and shuffles them, RevealItem
 * takes one from the front, and StashItem puts a discarded one at the back, so it returns only
 * after those already waiting.
 */
#include "pudlet/activities/dress/dress_item_stash.h"

#include <algorithm>
#include <utility>

#include "foundation/touch/touch_area.h"
#include "platform/device/random.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/dress/dress_item.h"

namespace Pudlet::Dress {

ENGINE_REGISTER(DressItemStash, "Pudlet.Dress.DressItemStash");

void DressItemStash::Describe(Engine::Schema<DressItemStash>& schema) {
    schema.Base<Engine::Component>();
}

const std::vector<Engine::Ref<DressItem>>& DressItemStash::Items() {
    if (!m_ItemsGathered) {
        // Gathered once, because from here on the list is a queue whose order must last.
        m_ItemsGathered = true;
        for (DressItem* item : GetNode().GetComponentsInChildren<DressItem>())
            m_Items.emplace_back(item);
        GetNode().SetActive(false);
    }
    return m_Items;
}

void DressItemStash::OnStart() {
    InitTouchAreas();
    ShuffleItems();
}

void DressItemStash::InitTouchAreas() {
    Engine::Camera* camera = Engine::Camera::Main();
    for (KavoTouch::TouchArea* area : GetNode().GetComponentsInChildren<KavoTouch::TouchArea>(true)) {
        area->SetCamera(camera);
        area->UseUnboundTouches = true;
    }
}

void DressItemStash::ShuffleItems() {
    Items();
    int count = static_cast<int>(m_Items.size());
    for (int i = 0; i < count; ++i)
        std::swap(m_Items[static_cast<size_t>(i)], m_Items[static_cast<size_t>(Engine::Random::Range(0, count))]);
}

void DressItemStash::RevealItem() {
    Items();
    if (m_Items.empty())
        return;
    DressItem* item = m_Items.front().Get();
    // The entry goes before the null check, so a dead reference is dropped and that call reveals
    // nothing.
    m_Items.erase(m_Items.begin());
    if (!item)
        return;
    // Moves the item out from under the node that Items switched off.
    item->GetNode().SetParent(GetNode().Parent());
    item->OnReveal(*this);
    m_LatestItem = item;
}

void DressItemStash::StashItem(DressItem& item) {
    Items();
    // An item already waiting is left alone; queued twice, it would be revealed twice.
    if (std::any_of(m_Items.begin(), m_Items.end(),
                    [&](const Engine::Ref<DressItem>& waiting) { return waiting.Get() == &item; }))
        return;
    m_Items.emplace_back(&item);
    item.GetNode().SetParent(&GetNode());
    item.OnStash();
}

}  // namespace Pudlet::Dress
