/*
 * Collects the gift templates below its node on first request and switches them off at start.
 */
#include "pudlet/activities/birthday/gift_list.h"

#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/birthday/gift.h"

namespace Pudlet::Birthday {

ENGINE_REGISTER(GiftList, "Pudlet.Birthday.GiftList");

void GiftList::Describe(Engine::Schema<GiftList>& schema) {
    schema.Base<Engine::Component>();
}

const std::vector<Engine::Ref<Gift>>& GiftList::Gifts() {
    if (!m_Gathered) {
        for (Gift* gift : GetNode().GetComponentsInChildren<Gift>(true))
            m_Gifts.emplace_back(gift);
        m_Gathered = true;
    }
    return m_Gifts;
}

// Going through Gifts makes the order harmless: whether the supply asked before or after this,
// switched-off gifts are gathered too.
void GiftList::OnStart() {
    for (const Engine::Ref<Gift>& gift : Gifts())
        if (gift)
            gift->GetNode().SetActive(false);
}

}  // namespace Pudlet::Birthday
