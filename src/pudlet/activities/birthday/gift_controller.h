#pragma once

#include <optional>
#include <vector>

#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
}
namespace KavoAudio {
class AudioSet;
}

namespace Pudlet::Birthday {

class Gift;
class Giftbox;

/// The gift supply: each new gift comes from another category than the last, is another gift than the one last
/// taken from its category, is wrapped in another box than the last (food is not wrapped), appears at the
/// supply's place and is announced with a sound.
class GiftController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<GiftController>& schema);

    static constexpr int MaxDraws = 10;
    static constexpr float AnnounceDelay = 0.5f;  // s from a gift's arrival to its sound
    static constexpr const char* ANNOUNCE_ROUTINE = "AnnounceAsync";

    /// One list of gift templates per category, in hierarchy order.
    const std::vector<std::vector<Engine::Ref<Gift>>>& AllGiftTypes();
    const std::vector<Engine::Ref<Giftbox>>& Giftboxes();
    /// The template last taken from each category, by the category's index; none at first.
    const std::vector<Engine::Ref<Gift>>& SpawnedGifts();
    std::optional<int> PreviousGiftType() const { return m_PreviousGiftType; }
    Giftbox* PreviousGiftbox() const { return m_PreviousGiftbox.Get(); }
    KavoAudio::AudioSet* Sounds();

    /// A new gift at the supply's place, wrapped unless it is food; none without any gift.
    Gift* SpawnGift();
    Engine::Routine AnnounceAsync();

    /// Draws an index below count, again while it is the one to avoid, at most MaxDraws times; the last draw
    /// stands. Reports whether it got away from the one to avoid.
    static bool DrawOther(int count, std::optional<int> avoid, int& drawn);

private:
    void Gather();

    std::vector<std::vector<Engine::Ref<Gift>>> m_AllGiftTypes;
    std::vector<Engine::Ref<Giftbox>> m_Giftboxes;
    std::vector<Engine::Ref<Gift>> m_SpawnedGifts;
    bool m_Gathered = false;
    std::optional<int> m_PreviousGiftType;
    Engine::Ref<Giftbox> m_PreviousGiftbox;
    Engine::Ref<KavoAudio::AudioSet> m_Sounds;
};

}  // namespace Pudlet::Birthday
