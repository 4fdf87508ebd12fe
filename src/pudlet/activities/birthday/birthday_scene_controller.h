#pragma once

#include "platform/routines/routine.h"
#include "platform/scene/ref.h"
#include "pudlet/activity/activity_scene_controller.h"

namespace Engine {
template <class T>
class Schema;
}
namespace KavoAudio {
class AudioSet;
}
namespace Pudlet::Dress {
class DressItemSocket;
class Hat;
}  // namespace Pudlet::Dress

namespace Pudlet::Birthday {

class CloudController;
class Gift;
class GiftController;
class OpenGiftAnimator;
class PuppetMaster;
class Table;

/// The party: the baby wears its hat, gifts come one at a time onto the table, and each given gift is unwrapped
/// behind a cloud while the baby dances, then opens. The next gift comes once the last one was opened and has
/// finished, eaten or thrown away.
class BirthdaySceneController final : public Activity::ActivitySceneController {
public:
    static void Describe(Engine::Schema<BirthdaySceneController>& schema);

    static constexpr float FirstGiftDelay = 2;    // s from the start to the first gift
    static constexpr float AfterOpenDelay = 1;    // s from an opened gift's end to the next
    static constexpr float AfterGoneDelay = 2;    // s from a feeding or a discard to the next gift
    static constexpr float UnwrapTime = 3.5f;     // s of dancing behind the cloud
    static constexpr float PoseInterval = 0.25f;  // s a pose
    static constexpr float UnwrapSoundDelay = 0.6f;
    static constexpr int LookUpChance = 4;  // in ten
    static constexpr const char* LOOK_UP_MOVE = "OneAtATimeLookUp";
    static constexpr const char* MOVE = "OneAtATime";

    /// The current scene's controller when it is the party's, else none.
    static BirthdaySceneController* Current();

    PuppetMaster* GetPuppetMaster();
    GiftController* GetGiftController();
    CloudController* GetCloudController();
    OpenGiftAnimator* GetOpenGiftAnimator();
    Table* GetTable();
    Dress::DressItemSocket* HatSocket();
    Dress::Hat* GetHat();
    KavoAudio::AudioSet* Sounds();
    const Engine::RoutineHandle& GiftYield() const { return m_GiftYield; }

    void PutOnHat(Dress::Hat& hat);
    /// A new gift in play, its events wired to the party; none without gifts.
    Gift* BringInGift();
    Engine::Routine BringInGiftAsync(float delay);
    void PickedUpGift(Gift& gift);
    void DroppedGift(Gift& gift);
    void DiscardedGift(Gift& gift);
    void UnwrapGift(Gift& gift);
    void OpenGift(Gift& gift);
    void FeedPuppet(Gift& gift);
    Engine::Routine UnwrapGiftAsync(Engine::Ref<Gift> gift);
    Engine::Routine UnwrapSound();

    void OnPokePuppet(BabyPuppet::Puppet& puppet) override;

private:
    void OnStart() override;

    Engine::Ref<PuppetMaster> m_PuppetMaster;
    Engine::Ref<GiftController> m_GiftController;
    Engine::Ref<CloudController> m_CloudController;
    Engine::Ref<OpenGiftAnimator> m_OpenGiftAnimator;
    Engine::Ref<Table> m_Table;
    Engine::Ref<Dress::DressItemSocket> m_HatSocket;
    Engine::Ref<Dress::Hat> m_Hat;
    Engine::Ref<KavoAudio::AudioSet> m_Sounds;
    Engine::RoutineHandle m_GiftYield;
};

}  // namespace Pudlet::Birthday
