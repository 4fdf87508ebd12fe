/*
 * Collects the box templates below its node on first use and switches them off at the start.
 */
#include "pudlet/activities/birthday/box_list.h"

#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/birthday/giftbox.h"

namespace Pudlet::Birthday {

ENGINE_REGISTER(BoxList, "Pudlet.Birthday.BoxList");

void BoxList::Describe(Engine::Schema<BoxList>& schema) {
    schema.Base<Engine::Component>();
}

const std::vector<Engine::Ref<Giftbox>>& BoxList::Boxes() {
    // The flag, not an empty list, tells that the search was done, so a list without boxes is not
    // searched again.
    if (!m_Gathered) {
        for (Giftbox* box : GetNode().GetComponentsInChildren<Giftbox>(true))
            m_Boxes.emplace_back(box);
        m_Gathered = true;
    }
    return m_Boxes;
}

void BoxList::OnStart() {
    for (const Engine::Ref<Giftbox>& box : Boxes())
        if (box)
            box->GetNode().SetActive(false);
}

}  // namespace Pudlet::Birthday
