/*
 * Hands out gifts by cloning templates found below its node. Gather collects the templates and box
 * designs once, on first need, and the accessors and SpawnGift go through it. SpawnGift then draws
 * a category, a template and, for a gift that starts wrapped, a box, each time steering away from
 * the last choice through DrawOther. What it remembers are the templates, not the clones, since
 * those are what the next draw is compared with.
 */
#include "pudlet/activities/birthday/gift_controller.h"

#include "foundation/audio/audio_set.h"
#include "platform/core/log.h"
#include "platform/device/random.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/birthday/box_list.h"
#include "pudlet/activities/birthday/gift.h"
#include "pudlet/activities/birthday/gift_list.h"
#include "pudlet/activities/birthday/giftbox.h"

namespace Pudlet::Birthday {

ENGINE_REGISTER(GiftController, "Pudlet.Birthday.GiftController");

void GiftController::Describe(Engine::Schema<GiftController>& schema) {
    schema.Base<Engine::Component>();
}

void GiftController::Gather() {
    if (m_Gathered)
        return;
    m_Gathered = true;
    for (GiftList* list : GetNode().GetComponentsInChildren<GiftList>())
        m_AllGiftTypes.push_back(list->Gifts());
    // One empty slot per category, so that a category's index is valid in both lists.
    m_SpawnedGifts.assign(m_AllGiftTypes.size(), Engine::Ref<Gift>());
    if (BoxList* boxes = GetNode().GetComponentInChildren<BoxList>(true))
        m_Giftboxes = boxes->Boxes();
}

const std::vector<std::vector<Engine::Ref<Gift>>>& GiftController::AllGiftTypes() {
    Gather();
    return m_AllGiftTypes;
}

const std::vector<Engine::Ref<Giftbox>>& GiftController::Giftboxes() {
    Gather();
    return m_Giftboxes;
}

const std::vector<Engine::Ref<Gift>>& GiftController::SpawnedGifts() {
    Gather();
    return m_SpawnedGifts;
}

KavoAudio::AudioSet* GiftController::Sounds() {
    return Engine::CachedInChildren(m_Sounds, GetNode());
}

// Count must be above zero, so callers rule out empty lists first. With a count of 1 and 0 to
// avoid, all ten draws give 0 and the result is false, yet drawn is still a usable index.
bool GiftController::DrawOther(int count, std::optional<int> avoid, int& drawn) {
    for (int draw = 0; draw < MaxDraws; ++draw) {
        drawn = Engine::Random::Range(0, count);
        if (!avoid || drawn != *avoid)
            return true;
    }
    return false;
}

Gift* GiftController::SpawnGift() {
    Gather();
    if (m_AllGiftTypes.empty())
        return nullptr;

    int category = 0;
    if (!DrawOther(static_cast<int>(m_AllGiftTypes.size()), m_PreviousGiftType, category))
        Engine::Log::Write(Engine::LogType::Log, this, "{0}", {"Can not get a new Gift category! Is there only one?"});
    // Remembered even if the category proves empty and no gift comes, so the next call tries to
    // draw another one.
    m_PreviousGiftType = category;

    const std::vector<Engine::Ref<Gift>>& gifts = m_AllGiftTypes[static_cast<size_t>(category)];
    if (gifts.empty())
        return nullptr;
    std::optional<int> last;
    for (size_t i = 0; i < gifts.size(); ++i)
        if (gifts[i] == m_SpawnedGifts[static_cast<size_t>(category)])
            last = static_cast<int>(i);
    int index = 0;
    if (!DrawOther(static_cast<int>(gifts.size()), last, index))
        Engine::Log::Write(Engine::LogType::Log, this, "{0}",
                           {"Can not get a different gift than last time. Is there only one gift for this category?"});
    Gift* original = gifts[static_cast<size_t>(index)].Get();
    if (!original)
        return nullptr;
    m_SpawnedGifts[static_cast<size_t>(category)] = original;

    // The copy goes beside the supply, under its parent. GiftList switches its templates off, so
    // the copy has to be switched on.
    Engine::Node& copy = Engine::Node::Clone(original->GetNode(), GetNode().Parent());
    copy.SetPosition(GetNode().Position());
    copy.SetActive(true);
    Gift* gift = copy.GetComponent<Gift>();

    if (gift && !gift->StartUnwrapped() && !m_Giftboxes.empty()) {
        std::optional<int> lastBox;
        for (size_t i = 0; i < m_Giftboxes.size(); ++i)
            if (m_Giftboxes[i] == m_PreviousGiftbox)
                lastBox = static_cast<int>(i);
        int boxIndex = 0;
        // The result is ignored: with a single design the same box simply comes again.
        DrawOther(static_cast<int>(m_Giftboxes.size()), lastBox, boxIndex);
        if (Giftbox* design = m_Giftboxes[static_cast<size_t>(boxIndex)].Get()) {
            m_PreviousGiftbox = design;
            Engine::Node& boxCopy = Engine::Node::Clone(design->GetNode(), &copy);
            if (Giftbox* box = boxCopy.GetComponent<Giftbox>())
                gift->Wrap(*box);
        }
    }
    // Runs on its own, so the gift is returned before its sound plays.
    StartRoutine(AnnounceAsync(), ANNOUNCE_ROUTINE);
    return gift;
}

Engine::Routine GiftController::AnnounceAsync() {
    co_await Engine::Seconds(AnnounceDelay);
    if (KavoAudio::AudioSet* sounds = Sounds())
        sounds->Play("New Gift");
}

}  // namespace Pudlet::Birthday
