/*
 * Runs one bowl of food from its arrival to its replacement. Initialize places it at its slot's
 * spawn point, fills it with hidden blobs and starts the slide to the table, after which the blobs
 * are activated. The blobs report back through callbacks, most of which go straight to the scene,
 * while Deactivated lowers m_CurrentBlobCount here until the scene is told that the bowl is empty.
 * SlideOut later takes the bowl back to the spawn point and asks the scene for a successor.
 */
#include "pudlet/activities/food/bowl_controller.h"

#include "foundation/math/easing.h"
#include "foundation/touch/touch.h"
#include "platform/assets/template.h"
#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/food/food_blob.h"
#include "pudlet/activities/food/food_scene_controller.h"
#include "pudlet/activities/food/food_sound_controller.h"

namespace Pudlet::Food {

ENGINE_REGISTER(BowlController, "Pudlet.Food.BowlController");

// The slides start just above zero, so the first frame already moves the bowl a little.
constexpr float SLIDE_START = 0.0001f;
// Bowl i of a set slides out 1 + 0.15 i s after the replacement starts; its successor waits 5.5 times the
// extra part of that, so the new set arrives more spread out than the old one left.
constexpr float SLIDE_OUT_BASE_DELAY = 1;
constexpr float SUCCESSOR_DELAY_FACTOR = 5.5f;
constexpr float CLOSEST_BLOB_RANGE = 0.5f;  // units

void BowlController::Describe(Engine::Schema<BowlController>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("FoodType", &BowlController::m_FoodType);
    schema.Field("FoodBlobPrefab", &BowlController::m_FoodBlobPrefab);
    schema.Field("FoodBlobCount", &BowlController::m_FoodBlobCount);
    schema.Field("BaseBowlPosition", &BowlController::m_BaseBowlPosition);
    schema.Field("BlobContainer", &BowlController::m_BlobContainer);
    schema.Field("BlobMeshes", &BowlController::m_BlobMeshes);
    schema.Field("BlobMaterial", &BowlController::m_BlobMaterial);
    schema.Field("FaceSplatMaterial", &BowlController::m_FaceSplatMaterial);
}

// The order matters: CreateBlobs wires the scene callbacks only if m_SceneController is set, and
// it places the blobs relative to the bowl, which must already stand at its spawn point. The slide
// starts one second later than the given delay.
void BowlController::Initialize(FoodSceneController& sceneController, const BowlSlot& slot, float delay) {
    m_SceneController = &sceneController;
    m_Slot = slot;
    if (Engine::Node* spawn = slot.SpawnPosition.Get())
        GetNode().SetPosition(spawn->Position());
    CreateBlobs();
    StartRoutine(SlideInAsync(delay + 1));
}

void BowlController::CreateBlobs() {
    m_FoodBlobs.clear();
    // Both nodes are optional: without a base position the blobs are placed relative to the bowl's
    // own position, and without a container they are instantiated under the bowl's own node.
    Engine::Node* base = m_BaseBowlPosition.Get();
    Engine::Node* container = m_BlobContainer ? m_BlobContainer.Get() : &GetNode();
    Engine::Vector3 origin = base ? base->Position() : GetNode().Position();
    FoodSceneController* scene = m_SceneController.Get();
    for (int i = 0; i < m_FoodBlobCount && m_FoodBlobPrefab; ++i) {
        Engine::Node& node = m_FoodBlobPrefab->Instantiate(container);
        node.SetLayer(GetNode().Layer());
        // Blobs stay hidden until SlideInAsync has brought the bowl to the table. Deactivated is
        // not wired yet, so hiding a blob here cannot count it as used up.
        node.SetActive(false);
        // Stacks the blobs in a loose column: blob 3 starts three spacings above blob 0, with a
        // random sideways shift.
        float up = BLOB_DROP_HEIGHT + BLOB_SPACING * static_cast<float>(i);
        float right = Engine::Random::Range(-BLOB_SCATTER, BLOB_SCATTER);
        node.SetPosition(origin + Engine::Vector3(right, up, 0));
        FoodBlob* blob = node.GetComponent<FoodBlob>();
        // An instance without a FoodBlob stays inactive and is not counted, so it cannot keep the
        // bowl from becoming empty.
        if (!blob)
            continue;
        blob->SetBowlController(this);
        blob->SetBlobMesh(GetRandomMesh());
        blob->SetBlobMaterial(m_BlobMaterial);
        blob->SetFaceOverlay(scene ? scene->GetFaceFoodOverlay() : nullptr);
        m_FoodBlobs.emplace_back(blob);
        if (scene) {
            // The callbacks hold a Ref and look the scene up on each call, so a scene that is gone
            // is skipped instead of being reached through a stale pointer.
            Engine::Ref<FoodSceneController> owner = scene;
            blob->Grabbed = [owner](FoodBlob& b) {
                if (FoodSceneController* s = owner.Get())
                    s->StartedPlayingWithFood(b);
            };
            blob->PickedUp = [owner](FoodBlob& b) {
                if (FoodSceneController* s = owner.Get())
                    s->PickedUpFood(b);
            };
            blob->TargetAcquired = [owner](FoodBlob& b) {
                if (FoodSceneController* s = owner.Get())
                    s->FoodGoingInMouth(b);
            };
            blob->InMouth = [owner](FoodBlob& b) {
                if (FoodSceneController* s = owner.Get())
                    s->CreateFoodSpray(b);
            };
            // The one-argument splat: a blob that hits the face always makes its main splat.
            blob->DroppedOnFace = [owner](FoodBlob& b) {
                if (FoodSceneController* s = owner.Get())
                    s->SplatOnFace(b);
            };
        }
        // Wired even without a scene, so the blob count still falls as blobs are used up.
        Engine::Ref<BowlController> self = this;
        blob->Deactivated = [self](FoodBlob& b) {
            if (BowlController* bowl = self.Get())
                bowl->UsedUpFoodBlob(b);
        };
        ++m_CurrentBlobCount;
    }
}

void BowlController::SlideOut(float delay) {
    // Set before the delay runs, so the bowl already counts as leaving while it still waits on the
    // table.
    m_IsLeaving = true;
    StartRoutine(SlideOutAsync(delay));
}

// The Back easing overshoots, so the bowl first draws back a little and then runs past its target
// before settling. If either slot node is missing the bowl stays put, but the calling routine
// still runs its full time and makes its scene and sound calls.
void BowlController::SlideTo(float progress, bool in) {
    Engine::Node* spawn = m_Slot.SpawnPosition.Get();
    Engine::Node* table = m_Slot.TablePosition.Get();
    if (!spawn || !table)
        return;
    Engine::Vector3 from = in ? spawn->Position() : table->Position();
    Engine::Vector3 to = in ? table->Position() : spawn->Position();
    GetNode().SetPosition(KavoEasing::Back::EaseInOut(from, to, progress));
}

Engine::Routine BowlController::SlideInAsync(float delay) {
    co_await Engine::Seconds(delay);
    for (float timer = SLIDE_START; timer <= SLIDE_TIME; timer += Engine::Time::DeltaTime()) {
        SlideTo(timer / SLIDE_TIME, true);
        co_await Engine::NextFrame();
    }
    // The scene hears of the arrival before the blobs become active.
    if (FoodSceneController* scene = m_SceneController.Get())
        scene->BowlSlidIn(*this);
    if (FoodSoundController* sounds = FoodSoundController::Instance())
        sounds->BowlSlideIn();
    // Runs as a routine of its own so that the wait for the impact sound does not hold back the
    // blobs, which are activated in this same step.
    StartRoutine(HitBowlAsync());
    for (const Engine::Ref<FoodBlob>& blob : m_FoodBlobs)
        if (FoodBlob* alive = blob.Get())
            alive->GetNode().SetActive(true);
}

Engine::Routine BowlController::HitBowlAsync() {
    co_await Engine::Seconds(HIT_BOWL_DELAY);
    if (FoodSoundController* sounds = FoodSoundController::Instance())
        sounds->FoodHitBowl();
}

// The delay serves twice: it holds the bowl back, and its part above the base delay sets the
// successor's wait. A bowl with a delay of 1.3 s passes (1.3 - 1) * 5.5 = 1.65 s to ReplaceBowl.
Engine::Routine BowlController::SlideOutAsync(float delay) {
    co_await Engine::Seconds(delay);
    if (FoodSoundController* sounds = FoodSoundController::Instance())
        sounds->BowlSlideOut();
    for (float timer = SLIDE_START; timer <= SLIDE_TIME; timer += Engine::Time::DeltaTime()) {
        SlideTo(timer / SLIDE_TIME, false);
        co_await Engine::NextFrame();
    }
    // The scene destroys this bowl here; the destruction waits for the frame's end, so this step finishes.
    if (FoodSceneController* scene = m_SceneController.Get())
        scene->ReplaceBowl(*this, (delay - SLIDE_OUT_BASE_DELAY) * SUCCESSOR_DELAY_FACTOR);
}

// Reports the blob before lowering the count, so the scene has dealt with the last blob when
// EmptiedBowl arrives. With three blobs, the third call brings the count to 0 and triggers it.
void BowlController::UsedUpFoodBlob(FoodBlob& blob) {
    FoodSceneController* scene = m_SceneController.Get();
    if (scene)
        scene->DiscardedBlob(blob);
    --m_CurrentBlobCount;
    if (m_CurrentBlobCount <= 0 && scene)
        scene->EmptiedBowl(*this);
}

// Reaches only blobs still listed in m_FoodBlobs; one handed out by GetRandomBlob is no longer
// found here, even if it is grabbed.
void BowlController::ResetActiveBlobs() {
    for (const Engine::Ref<FoodBlob>& blob : m_FoodBlobs)
        if (FoodBlob* alive = blob.Get(); alive && alive->IsGrabbed())
            alive->GetNode().SetActive(false);
}

// Takes the blob off the list only. m_CurrentBlobCount is left alone, since it falls when a blob
// is deactivated.
void BowlController::RemoveBlob(FoodBlob& blob) {
    std::erase_if(m_FoodBlobs, [&blob](const Engine::Ref<FoodBlob>& entry) { return entry.Get() == &blob; });
}

std::shared_ptr<Engine::Mesh> BowlController::GetRandomMesh() const {
    if (m_BlobMeshes.empty())
        return nullptr;
    // Relies on the integer Range excluding its upper bound: three meshes give an index from 0 to
    // 2.
    return m_BlobMeshes[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(m_BlobMeshes.size())))];
}

// Hands the blob out and drops it from the list, so it cannot be drawn twice. The result is also
// null when the chosen entry's blob no longer exists; that entry is removed all the same.
FoodBlob* BowlController::GetRandomBlob() {
    if (m_FoodBlobs.empty())
        return nullptr;
    size_t index = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(m_FoodBlobs.size())));
    FoodBlob* blob = m_FoodBlobs[index].Get();
    m_FoodBlobs.erase(m_FoodBlobs.begin() + static_cast<std::ptrdiff_t>(index));
    return blob;
}

FoodBlob* BowlController::GetClosestBlob(const KavoTouch::Touch& touch) const {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return nullptr;
    // Drops the depth, so distances are measured in the x-y plane only.
    Engine::Vector2 point(camera->ScreenToWorldPoint(Engine::Vector3(touch.Position(), 0)));
    FoodBlob* closest = nullptr;
    // Starting from the range limit makes one comparison do both jobs: distances of 0.6, 0.4 and
    // 0.3 pick the third blob, and a blob at exactly 0.5 is not picked. On a tie the earlier entry
    // wins.
    float best = CLOSEST_BLOB_RANGE;
    for (const Engine::Ref<FoodBlob>& entry : m_FoodBlobs) {
        FoodBlob* blob = entry.Get();
        if (!blob)
            continue;
        float distance = glm::distance(point, Engine::Vector2(blob->GetNode().Position()));
        if (distance < best) {
            best = distance;
            closest = blob;
        }
    }
    return closest;
}

}  // namespace Pudlet::Food
