#pragma once

#include <memory>
#include <vector>

#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/food/bowl_slot.h"
#include "pudlet/activities/food/food_scene_controller.h"
#include "pudlet/activities/food/food_types.h"
#include "pudlet/puppet/puppet_types.h"

namespace Engine {
template <class T>
class Schema;
class Material;
class Mesh;
class Template;
}  // namespace Engine
namespace KavoTouch {
class Touch;
}

namespace Pudlet::Food {

class FoodBlob;

/// A bowl of one food: it makes its blobs above itself, slides from its slot's spawn place onto the table, lets
/// the blobs drop in, counts them as they are used up, and slides out again when the set is replaced.
class BowlController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BowlController>& schema);

    /// How far above the bowl's node a lifted blob leaves the bowl, in units.
    static constexpr float RADIUS = 0.4f;
    static constexpr float SLIDE_TIME = 1.5f;      // s, in and out
    static constexpr float HIT_BOWL_DELAY = 0.5f;  // s from arriving to the sound of food landing
    static constexpr float BLOB_DROP_HEIGHT = 3;   // units above the base where the first blob is made
    static constexpr float BLOB_SPACING = 0.25f;   // units between the blobs of the column
    static constexpr float BLOB_SCATTER = 0.22f;   // units either side of the base

    FoodTypes FoodType() const { return m_FoodType; }
    const std::shared_ptr<Engine::Template>& FoodBlobPrefab() const { return m_FoodBlobPrefab; }
    void SetFoodBlobPrefab(std::shared_ptr<Engine::Template> prefab) { m_FoodBlobPrefab = std::move(prefab); }
    int FoodBlobCount() const { return m_FoodBlobCount; }
    void SetFoodBlobCount(int count) { m_FoodBlobCount = count; }
    Engine::Node* BaseBowlPosition() const { return m_BaseBowlPosition.Get(); }
    Engine::Node* BlobContainer() const { return m_BlobContainer.Get(); }
    const std::vector<std::shared_ptr<Engine::Mesh>>& BlobMeshes() const { return m_BlobMeshes; }
    const std::shared_ptr<Engine::Material>& BlobMaterial() const { return m_BlobMaterial; }
    const std::shared_ptr<Engine::Material>& FaceSplatMaterial() const { return m_FaceSplatMaterial; }

    FoodSceneController* SceneController() const { return m_SceneController.Get(); }
    const BowlSlot& Slot() const { return m_Slot; }
    const std::vector<Engine::Ref<FoodBlob>>& FoodBlobs() const { return m_FoodBlobs; }
    BabyPuppet::MoodKey FoodMood() const { return m_FoodMood; }
    void SetFoodMood(BabyPuppet::MoodKey mood) { m_FoodMood = mood; }
    int CurrentBlobCount() const { return m_CurrentBlobCount; }
    /// Told to slide out: what its blobs do from now on no longer counts toward the set on the table.
    bool IsLeaving() const { return m_IsLeaving; }

    /// Stands at the slot's spawn place, makes the blobs, and slides in after delay + 1 s.
    void Initialize(FoodSceneController& sceneController, const BowlSlot& slot, float delay);
    void SlideOut(float delay);
    /// The handler of every blob's used-up event.
    void UsedUpFoodBlob(FoodBlob& blob);
    /// Blobs that a finger holds vanish, without counting as used up.
    void ResetActiveBlobs();

    void RemoveBlob(FoodBlob& blob);
    std::shared_ptr<Engine::Mesh> GetRandomMesh() const;
    const std::shared_ptr<Engine::Material>& GetMaterial() const { return m_BlobMaterial; }
    /// A random blob, taken out of the list; nullptr when there is none.
    FoodBlob* GetRandomBlob();
    /// The blob nearest to the touch's world point among those nearer than 0.5 units, or nullptr.
    FoodBlob* GetClosestBlob(const KavoTouch::Touch& touch) const;

private:
    void CreateBlobs();
    void SlideTo(float progress, bool in);
    Engine::Routine SlideInAsync(float delay);
    Engine::Routine SlideOutAsync(float delay);
    Engine::Routine HitBowlAsync();

    FoodTypes m_FoodType = FoodTypes::Apple;
    std::shared_ptr<Engine::Template> m_FoodBlobPrefab;
    int m_FoodBlobCount = 5;
    Engine::Ref<Engine::Node> m_BaseBowlPosition;
    Engine::Ref<Engine::Node> m_BlobContainer;
    std::vector<std::shared_ptr<Engine::Mesh>> m_BlobMeshes;
    std::shared_ptr<Engine::Material> m_BlobMaterial;
    std::shared_ptr<Engine::Material> m_FaceSplatMaterial;

    Engine::Ref<FoodSceneController> m_SceneController;
    BowlSlot m_Slot;
    std::vector<Engine::Ref<FoodBlob>> m_FoodBlobs;
    BabyPuppet::MoodKey m_FoodMood = BabyPuppet::MoodKey::Neutral;
    int m_CurrentBlobCount = 0;
    bool m_IsLeaving = false;
};

}  // namespace Pudlet::Food
