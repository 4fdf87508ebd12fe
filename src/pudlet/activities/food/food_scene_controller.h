#pragma once

#include <memory>
#include <vector>

#include "platform/routines/routine.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/food/bowl_slot.h"
#include "pudlet/activities/food/food_types.h"
#include "pudlet/activity/activity_scene_controller.h"

namespace Engine {
template <class T>
class Schema;
class Node;
class Template;
}  // namespace Engine

namespace Pudlet::Food {

class BowlController;
class FaceFoodOverlay;
class FoodBlob;
class FoodSplatsController;
class PuppetMaster;
class Towel;

/// The food scene's controller: it deals the sets of three bowls (one wanted, one neutral, one disliked food),
/// replaces a set when it is eaten up or left alone, splats food on the face and sprays crumbs, and passes what
/// the props report on to the behaviour driver.
class FoodSceneController final : public Activity::ActivitySceneController {
public:
    using FoodTypes = Food::FoodTypes;

    static void Describe(Engine::Schema<FoodSceneController>& schema);

    static constexpr int BOWLS_PER_SET = 3;
    static constexpr float START_IDLE_TIME = 5;        // s from the start to the baby's first rest
    static constexpr float BOWL_TIMEOUT = 15;          // s after the last scoop that a set is replaced
    static constexpr float SLIDE_OUT_DELAY = 1;        // s before the first bowl of a set slides out
    static constexpr float SLIDE_OUT_STAGGER = 0.15f;  // s between the bowls of a set
    static constexpr int SECONDARY_SPLATS = 8;
    static constexpr float SECONDARY_SPREAD = 0.15f;  // units round the hit
    static constexpr int SPRAY_CRUMBS = 9;
    static constexpr float SPRAY_LIFT = 0.5f;    // units toward the camera
    static constexpr float SPRAY_SPREAD = 0.1f;  // units round the blob

    /// Mood cards: how the baby feels about a bowl of the current set.
    static constexpr int DISLIKED = 0;
    static constexpr int NEUTRAL = 1;
    static constexpr int WANTED = 2;

    /// The current scene's controller when it is the food's, else none.
    static FoodSceneController* Current();

    Engine::Node* BowlParent() const { return m_BowlParent.Get(); }
    const std::vector<BowlSlot>& BowlSlots() const { return m_BowlSlots; }
    const std::vector<std::shared_ptr<Engine::Template>>& BowlPrefabs() const { return m_BowlPrefabs; }
    void SetBowlPrefabs(std::vector<std::shared_ptr<Engine::Template>> prefabs) { m_BowlPrefabs = std::move(prefabs); }
    const std::vector<Engine::Ref<BowlController>>& Bowls() const { return m_Bowls; }
    const std::vector<std::shared_ptr<Engine::Template>>& UsedBowls() const { return m_UsedBowls; }
    const std::vector<int>& UsedMoods() const { return m_UsedMoods; }
    const std::shared_ptr<KavoTouch::Touch>& Touch() const { return m_Touch; }
    int BowlCount() const { return m_BowlCount; }
    int EmptyBowlCount() const { return m_EmptyBowlCount; }
    int NewBowlCount() const { return m_NewBowlCount; }
    float BowlTimeoutTimer() const { return m_BowlTimeoutTimer; }
    bool ShouldCountDown() const { return m_ShouldCountDown; }

    PuppetMaster* GetPuppetMaster();
    FaceFoodOverlay* GetFaceFoodOverlay();
    FoodSplatsController* GetFoodSplatsController();

    // What the blobs report (bound by each bowl).
    void StartedPlayingWithFood(FoodBlob& blob);
    void PickedUpFood(FoodBlob& blob);
    void FoodGoingInMouth(FoodBlob& blob);
    void CreateFoodSpray(FoodBlob& blob);
    void SplatOnFace(FoodBlob& blob);
    void SplatOnFace(FoodBlob& blob, bool fullSplat);
    void MovedFood(FoodBlob& blob);
    void PutBackFood(FoodBlob& blob);

    // What the bowls, the splats and the dispenser report.
    void BowlSlidIn(BowlController& bowl);
    void DiscardedBlob(FoodBlob& blob);
    /// A bowl of the set on the table is empty; a bowl already leaving is no longer part of the set.
    void EmptiedBowl(BowlController& bowl);
    void ReplaceBowl(BowlController& oldBowl, float delay);
    void CleanedFace();
    void GotTowel(Towel& towel);

    void ReplaceAllBowls();

    bool OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnPokePuppet(BabyPuppet::Puppet& puppet) override;

private:
    void OnStart() override;

    std::shared_ptr<Engine::Template> DealBowlTemplate();
    BowlController& CreateBowl(const BowlSlot& slot, float delay);
    void DealMood(BowlController& bowl);
    void PutMoodCardsBack();

    Engine::Routine IdleAsync(float seconds);
    Engine::Routine BowlTimeoutAsync();
    Engine::Routine ScaleOverTimeAsync(Engine::Ref<Engine::Node> node);

    Engine::Ref<Engine::Node> m_BowlParent;
    std::vector<BowlSlot> m_BowlSlots;
    std::vector<std::shared_ptr<Engine::Template>> m_BowlPrefabs;

    std::vector<Engine::Ref<BowlController>> m_Bowls;
    std::vector<std::shared_ptr<Engine::Template>> m_UsedBowls;
    std::vector<int> m_UsedMoods;
    std::shared_ptr<KavoTouch::Touch> m_Touch;
    int m_BowlCount = 0;
    int m_EmptyBowlCount = 0;
    int m_NewBowlCount = 0;
    float m_BowlTimeoutTimer = 0;  // s
    bool m_ShouldCountDown = false;
    Engine::Ref<PuppetMaster> m_PuppetMaster;
    Engine::Ref<FaceFoodOverlay> m_FaceFoodOverlay;
    Engine::Ref<FoodSplatsController> m_FoodSplatsController;
};

}  // namespace Pudlet::Food
