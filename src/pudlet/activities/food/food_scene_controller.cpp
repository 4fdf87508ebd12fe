/*
 * Deals bowls and moods, replaces the set on the table, and passes on what happens to the food to
 * the puppet and the sounds. OnStart lays out the first set and starts the clocks. When the bowls
 * are empty, or too much time passes after a grab, ReplaceAllBowls sends them out; ReplaceBowl
 * puts a new bowl in an old one's slot. Two lists carry the dealing across these calls:
 * m_UsedBowls holds the templates already dealt, but m_UsedMoods holds the mood cards still to be
 * dealt.
 */
#include "pudlet/activities/food/food_scene_controller.h"

#include <algorithm>
#include <set>
#include <string>

#include "platform/assets/template.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/food/bowl_controller.h"
#include "pudlet/activities/food/face_food_overlay.h"
#include "pudlet/activities/food/food_blob.h"
#include "pudlet/activities/food/food_crumbs.h"
#include "pudlet/activities/food/food_sound_controller.h"
#include "pudlet/activities/food/food_splats_controller.h"
#include "pudlet/activities/food/puppet_master.h"
#include "pudlet/activities/food/towel.h"
#include "pudlet/puppet/face/face_part.h"

namespace Pudlet::Food {

ENGINE_REGISTER(FoodSceneController, "Pudlet.Food.FoodSceneController");

using BabyPuppet::MoodKey;

void FoodSceneController::Describe(Engine::Schema<FoodSceneController>& schema) {
    schema.Base<Activity::ActivitySceneController>();
    schema.Field("BowlParent", &FoodSceneController::m_BowlParent);
    schema.Field("BowlSlots", &FoodSceneController::m_BowlSlots);
    schema.Field("BowlPrefabs", &FoodSceneController::m_BowlPrefabs);
    schema.Operation("ReplaceAllBowls", &FoodSceneController::ReplaceAllBowls);
}

FoodSceneController* FoodSceneController::Current() {
    // Gives nullptr when the current activity scene is of another kind.
    return dynamic_cast<FoodSceneController*>(Activity::ActivitySceneController::Current());
}

PuppetMaster* FoodSceneController::GetPuppetMaster() {
    // The puppet is looked up below this node and may be absent, so each use here tests for null.
    return Engine::CachedInChildren(m_PuppetMaster, GetNode());
}

FaceFoodOverlay* FoodSceneController::GetFaceFoodOverlay() {
    return Engine::CachedInChildren(m_FaceFoodOverlay, GetNode());
}

FoodSplatsController* FoodSceneController::GetFoodSplatsController() {
    return Engine::CachedInChildren(m_FoodSplatsController, GetNode());
}

// ---- Dealing

void FoodSceneController::OnStart() {
    m_NewBowlCount = 0;
    m_Bowls.clear();
    m_UsedBowls.clear();
    m_UsedMoods = {DISLIKED, NEUTRAL, WANTED};
    // Tested before a bowl is made, because the loop below indexes the slots up to BOWLS_PER_SET.
    if (m_BowlSlots.size() < BOWLS_PER_SET)
        throw Engine::InvalidOperation("The food scene needs " + std::to_string(BOWLS_PER_SET) +
                                       " bowl slots, and has " + std::to_string(m_BowlSlots.size()));
    for (int i = 0; i < BOWLS_PER_SET; ++i) {
        // The index doubles as the delay in seconds, so the bowls set off one second apart.
        BowlController& bowl = CreateBowl(m_BowlSlots[static_cast<size_t>(i)], static_cast<float>(i));
        DealMood(bowl);
        ++m_BowlCount;
    }
    // Fills the deck for the first replacements: ReplaceBowl itself puts cards back only once a
    // full set of new bowls has been counted.
    PutMoodCardsBack();
    StartRoutine(IdleAsync(START_IDLE_TIME));
    StartRoutine(BowlTimeoutAsync(), "BowlTimeoutAsync");
}

// A template is dealt once until the whole set is replaced. With fewer distinct templates than a set holds the
// deal could never finish, so that is a fault of the scene, said as such.
std::shared_ptr<Engine::Template> FoodSceneController::DealBowlTemplate() {
    // This list only proves that the draw below can end; the draw itself goes over all of
    // m_BowlPrefabs.
    std::vector<std::shared_ptr<Engine::Template>> unused;
    for (const std::shared_ptr<Engine::Template>& prefab : m_BowlPrefabs)
        if (prefab && std::find(m_UsedBowls.begin(), m_UsedBowls.end(), prefab) == m_UsedBowls.end())
            unused.push_back(prefab);
    if (unused.empty()) {
        std::set<const Engine::Template*> distinct;
        for (const std::shared_ptr<Engine::Template>& prefab : m_BowlPrefabs)
            if (prefab)
                distinct.insert(prefab.get());
        throw Engine::InvalidOperation("The food scene needs at least " + std::to_string(BOWLS_PER_SET) +
                                       " different bowl templates, and has " + std::to_string(distinct.size()));
    }
    // Drawing among all templates and drawing again on a dealt one picks each unused one equally often.
    std::shared_ptr<Engine::Template> prefab;
    // Null entries and dealt templates are drawn again. In a list of A, A and B, A comes up twice
    // as often as B, but dealing it once spends both of its entries.
    do {
        prefab = m_BowlPrefabs[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(m_BowlPrefabs.size())))];
    } while (!prefab || std::find(m_UsedBowls.begin(), m_UsedBowls.end(), prefab) != m_UsedBowls.end());
    m_UsedBowls.push_back(prefab);
    return prefab;
}

BowlController& FoodSceneController::CreateBowl(const BowlSlot& slot, float delay) {
    std::shared_ptr<Engine::Template> prefab = DealBowlTemplate();
    Engine::Node& node = prefab->Instantiate(m_BowlParent ? m_BowlParent.Get() : &GetNode());
    BowlController* bowl = node.GetComponent<BowlController>();
    if (!bowl)
        throw Engine::InvalidOperation("A bowl template of the food scene has no Pudlet.Food.BowlController");
    // The bowl is listed before Initialize runs, but its mood is not dealt yet: callers do that
    // with DealMood once this returns.
    m_Bowls.emplace_back(bowl);
    bowl->Initialize(*this, slot, delay);
    return *bowl;
}

void FoodSceneController::DealMood(BowlController& bowl) {
    if (m_UsedMoods.empty())
        PutMoodCardsBack();
    // The upper end is left out of the draw, so the deck's size yields a valid index. Taking the
    // card out is what keeps a mood from being dealt twice from one deck.
    size_t index = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(m_UsedMoods.size())));
    int card = m_UsedMoods[index];
    m_UsedMoods.erase(m_UsedMoods.begin() + static_cast<std::ptrdiff_t>(index));
    switch (card) {
        case WANTED:
            // The + 1 lets VeryHigh come up, as the upper end is left out; the same goes for Low
            // in the default case.
            bowl.SetFoodMood(static_cast<MoodKey>(
                Engine::Random::Range(static_cast<int>(MoodKey::High), static_cast<int>(MoodKey::VeryHigh) + 1)));
            // The wish follows the card: each time the wanted card is dealt, the puppet is pointed
            // at the bowl that got it.
            if (PuppetMaster* driver = GetPuppetMaster())
                driver->SetWantedBowl(&bowl);
            break;
        case NEUTRAL:
            bowl.SetFoodMood(MoodKey::Neutral);
            break;
        default:
            bowl.SetFoodMood(static_cast<MoodKey>(
                Engine::Random::Range(static_cast<int>(MoodKey::VeryLow), static_cast<int>(MoodKey::Low) + 1)));
            break;
    }
}

void FoodSceneController::PutMoodCardsBack() {
    // Adds to whatever is left and does not clear it first, so called on a deck that is not empty
    // it would put some moods in twice.
    for (int card : {DISLIKED, NEUTRAL, WANTED})
        m_UsedMoods.push_back(card);
}

// ---- Replacing

void FoodSceneController::ReplaceAllBowls() {
    m_BowlTimeoutTimer = 0;
    // Stops the timeout until food is next grabbed.
    m_ShouldCountDown = false;
    for (int i = 0; i < m_BowlCount && static_cast<size_t>(i) < m_Bowls.size(); ++i) {
        BowlController* bowl = m_Bowls[static_cast<size_t>(i)].Get();
        if (!bowl)
            continue;
        // Food held by a finger goes first, so that nobody keeps hold of a blob whose bowl is
        // leaving. The bowls then go one after another, SLIDE_OUT_STAGGER apart by their place in
        // the list.
        bowl->ResetActiveBlobs();
        bowl->SlideOut(SLIDE_OUT_DELAY + SLIDE_OUT_STAGGER * static_cast<float>(i));
    }
    // Counting and dealing start afresh here, before the new bowls are made. With m_UsedBowls
    // empty, templates of the leaving set may be dealt again.
    m_EmptyBowlCount = 0;
    m_UsedBowls.clear();
    if (PuppetMaster* driver = GetPuppetMaster())
        driver->FinishedFood();
}

// The deck holds each card once per set, so a set on the table is always one wanted, one neutral and one
// disliked bowl.
void FoodSceneController::ReplaceBowl(BowlController& oldBowl, float delay) {
    // Counts the new bowls of a set. The one after a full set is the first of the next: it sets
    // the count back to 1 and refills the deck before its mood is dealt.
    ++m_NewBowlCount;
    if (m_NewBowlCount > BOWLS_PER_SET) {
        m_NewBowlCount = 1;
        PutMoodCardsBack();
    }
    // Copied, because Slot() refers into the bowl that is destroyed at the end.
    BowlSlot slot = oldBowl.Slot();
    BowlController& bowl = CreateBowl(slot, delay);
    DealMood(bowl);
    // The entry is taken out while the old bowl still exists to compare with. After this function
    // the caller must not use oldBowl again.
    std::erase_if(m_Bowls, [&oldBowl](const Engine::Ref<BowlController>& entry) { return entry.Get() == &oldBowl; });
    Engine::Node::Destroy(oldBowl.GetNode());
}

void FoodSceneController::EmptiedBowl(BowlController& bowl) {
    // A bowl emptied on its way out would count toward the next set, which would then leave a bowl unfinished.
    if (bowl.IsLeaving())
        return;
    ++m_EmptyBowlCount;
    if (m_EmptyBowlCount >= m_BowlCount)
        ReplaceAllBowls();
}

// ---- Reports

void FoodSceneController::StartedPlayingWithFood(FoodBlob& blob) {
    // Each grab starts the timeout over, so it measures the time since the last grab and not since
    // the bowls came in.
    m_BowlTimeoutTimer = 0;
    m_ShouldCountDown = true;
    if (FoodSoundController* sounds = FoodSoundController::Instance())
        sounds->GrabBlob();
    if (PuppetMaster* driver = GetPuppetMaster())
        driver->Interested(blob);
}

void FoodSceneController::PickedUpFood(FoodBlob& blob) {
    if (PuppetMaster* driver = GetPuppetMaster())
        driver->ReactToFood(blob);
}

void FoodSceneController::FoodGoingInMouth(FoodBlob&) {
    if (PuppetMaster* driver = GetPuppetMaster())
        driver->Chew();
}

void FoodSceneController::MovedFood(FoodBlob& blob) {
    if (PuppetMaster* driver = GetPuppetMaster())
        driver->ReactToMovedFood(blob);
}

void FoodSceneController::PutBackFood(FoodBlob&) {
    if (PuppetMaster* driver = GetPuppetMaster())
        driver->Idle();
}

void FoodSceneController::BowlSlidIn(BowlController& bowl) {
    if (PuppetMaster* driver = GetPuppetMaster())
        driver->Interested(bowl);
}

void FoodSceneController::DiscardedBlob(FoodBlob& blob) {
    if (PuppetMaster* driver = GetPuppetMaster())
        driver->OnBlobDiscard(blob);
}

void FoodSceneController::CleanedFace() {
    if (PuppetMaster* driver = GetPuppetMaster())
        driver->CleanedFace();
}

void FoodSceneController::GotTowel(Towel& towel) {
    if (FoodSoundController* sounds = FoodSoundController::Instance())
        sounds->GrabTowel();
    if (PuppetMaster* driver = GetPuppetMaster())
        driver->OnGetTowel(towel.GetNode());
}

void FoodSceneController::OnPokePuppet(BabyPuppet::Puppet& puppet) {
    ActivitySceneController::OnPokePuppet(puppet);
    if (PuppetMaster* driver = GetPuppetMaster())
        driver->PokePuppet();
}

// ---- Splats and crumbs

void FoodSceneController::SplatOnFace(FoodBlob& blob) {
    SplatOnFace(blob, true);
}

// Scatters small splats at random round the blob and leaves out those that miss the face, so their
// number varies and can be none. A full splat adds the main one at the blob's own place and the
// spray of crumbs. The sound and the puppet's reaction follow in either case, even when there is
// no overlay to stick to.
void FoodSceneController::SplatOnFace(FoodBlob& blob, bool fullSplat) {
    FaceFoodOverlay* overlay = GetFaceFoodOverlay();
    FoodSplatsController* splats = GetFoodSplatsController();
    Engine::Vector3 p = blob.GetNode().Position();
    if (overlay && splats) {
        if (fullSplat) {
            splats->CreateFoodSplats(overlay->CreateSocket(p), blob, true);
            CreateFoodSpray(blob);
        }
        for (int i = 0; i < SECONDARY_SPLATS; ++i) {
            Engine::Vector3 q = p + Engine::Vector3(Engine::Random::InsideUnitCircle() * SECONDARY_SPREAD, 0);
            if (overlay->IsPointOnFace(q))
                splats->CreateFoodSplats(overlay->CreateSocket(q), blob, false);
        }
    }
    if (FoodSoundController* sounds = FoodSoundController::Instance())
        sounds->SplatOnFace();
    if (PuppetMaster* driver = GetPuppetMaster())
        driver->OnFaceSplat();
}

void FoodSceneController::CreateFoodSpray(FoodBlob& blob) {
    FoodSplatsController* splats = GetFoodSplatsController();
    BowlController* bowl = blob.GetBowlController();
    // The crumbs borrow the first of the secondary splat meshes and the material of the blob's
    // bowl; where either is not to be had, nullptr is passed on.
    std::shared_ptr<Engine::Mesh> mesh =
        splats && !splats->SecondarySplatMeshes().empty() ? splats->SecondarySplatMeshes().front() : nullptr;
    std::shared_ptr<Engine::Material> material = bowl ? bowl->BlobMaterial() : nullptr;
    Engine::Camera* camera = Engine::Camera::Main();
    Engine::Vector3 towardCamera = camera ? -camera->GetNode().Forward() : Engine::Vector3(0, 0, -1);
    // The spray starts nearer to the camera than the blob itself. Without a main camera, negative
    // z is taken as the way toward it.
    Engine::Vector3 centre = blob.GetNode().Position() + towardCamera * SPRAY_LIFT;
    for (int i = 0; i < SPRAY_CRUMBS; ++i) {
        Engine::Vector3 at = centre + Engine::Vector3(Engine::Random::InsideUnitCircle() * SPRAY_SPREAD, 0);
        // The parent is this node and not the blob, so the crumbs fly on after the blob is
        // switched off. Each gets its own routine, which destroys it.
        Engine::Node& crumb = FoodCrumbs::Spawn(GetNode(), at, Engine::Vector3(1.0f), mesh, material);
        StartRoutine(ScaleOverTimeAsync(&crumb));
    }
}

// ---- Clocks

Engine::Routine FoodSceneController::ScaleOverTimeAsync(Engine::Ref<Engine::Node> node) {
    return FoodCrumbs::ShrinkAsync(std::move(node));
}

Engine::Routine FoodSceneController::IdleAsync(float seconds) {
    float timer = 0;
    // The time is tested before a frame is added, so at least one frame passes even for 0 seconds.
    // The puppet is looked up only after the wait.
    while (timer <= seconds) {
        co_await Engine::NextFrame();
        timer += Engine::Time::DeltaTime();
    }
    if (PuppetMaster* driver = GetPuppetMaster())
        driver->Idle();
}

Engine::Routine FoodSceneController::BowlTimeoutAsync() {
    m_BowlTimeoutTimer = 0;
    while (true) {
        // Time runs only once food has been grabbed. ReplaceAllBowls clears the flag, so a new set
        // that nobody touches stays on the table without limit.
        if (m_ShouldCountDown)
            m_BowlTimeoutTimer += Engine::Time::DeltaTime();
        if (m_BowlTimeoutTimer >= BOWL_TIMEOUT) {
            ReplaceAllBowls();
            m_BowlTimeoutTimer = 0;
        }
        co_await Engine::NextFrame();
    }
}

// ---- Touch: one touch at a time that nothing above took is held here and goes no further.

bool FoodSceneController::OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // While one finger is held a second is turned down; the first must end before another is
    // taken.
    if (m_Touch)
        return false;
    m_Touch = touch;
    return true;
}

void FoodSceneController::OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>&) {}

void FoodSceneController::OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // The end of another touch must not free the place, so the two are compared first.
    if (touch == m_Touch)
        m_Touch.reset();
}

}  // namespace Pudlet::Food
