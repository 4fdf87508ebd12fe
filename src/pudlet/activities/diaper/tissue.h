#pragma once

#include <memory>

#include "platform/math/types.h"
#include "platform/routines/routine.h"
#include "pudlet/activities/diaper/trashable.h"

namespace Engine {
class Collider2D;
class Material;
class Renderer;
}  // namespace Engine

namespace Pudlet::Diaper {

class DiaperSceneController;
class StainController;
class TissueBox;

/// A tissue pulled from the box: it unfolds, follows the finger, wipes the stain it rubs (getting dirtier as it
/// does), crumples when let go and goes back to the box once it lands in the can or leaves the play area.
class Tissue final : public Trashable {
public:
    static void Describe(Engine::Schema<Tissue>& schema);

    static constexpr float STAIN_CAPACITY = 20.0f / 170;
    static constexpr float DIRTY_AMOUNT = 14.0f / 170;
    static constexpr float WIPE_SPEED_SCALE = 0.075f;
    static constexpr float WIPE_TIME_SCALE = 0.05f;
    static constexpr float DIRT_SHARE = 0.85f;  // of what the stain loses that the tissue takes up
    static constexpr float HANDED_OUT_DEPTH = -2;
    static constexpr float MASKED_DEPTH = -0.05f;
    static constexpr float MIN_Y = -3;
    static constexpr float MAX_Y = 5;
    static constexpr float UNFOLD_TIME = 0.5f;    // s
    static constexpr float CRUMPLE_TIME = 0.75f;  // s

    Engine::Ref<Engine::Node> TissueMesh;
    Engine::Ref<Engine::Node> CrumpleMesh;
    Engine::Ref<Engine::Renderer> TissueStain;
    Engine::Ref<Engine::Renderer> CrumpleStain;
    std::shared_ptr<Engine::Material> RegularMaterial;
    std::shared_ptr<Engine::Material> MaskedMaterial;
    std::shared_ptr<Engine::Material> RegularMaterialCrumple;
    std::shared_ptr<Engine::Material> MaskedMaterialCrumple;
    Engine::Ref<TissueBox> Box;
    Engine::Ref<Diaper::StainController> StainController;
    Engine::Ref<Engine::Collider2D> TriggerCollider;
    float StainAmount = 0;
    Engine::Color StainColor{1.0f};
    bool ChangedMaterial = false;

    const std::shared_ptr<KavoTouch::Touch>& Touch() const { return m_Touch; }
    void SupplyTouch(std::shared_ptr<KavoTouch::Touch> touch) { m_Touch = std::move(touch); }
    bool IsDirty() const { return StainAmount >= DIRTY_AMOUNT; }

    void EndTouch();
    void DestroyTissue();
    void Reactivate() { StartStep(); }

    void StartStep() override;
    void Step() override;
    void LandedInsideTrashcan() override { DestroyTissue(); }
    void ResetTrashable() override;
    void BecameEligible() override;

private:
    void OnTriggerStay2D(Engine::Collider2D& other) override;
    DiaperSceneController* Scene();
    Engine::Renderer* CrumpleRenderer() const;
    void SetDirtColour(const Engine::Color& colour);
    Engine::Routine ScaleUpAsync();
    Engine::Routine ConvertToCrumpleAsync();

    std::shared_ptr<KavoTouch::Touch> m_Touch;
    Engine::Ref<DiaperSceneController> m_SceneController;
};

}  // namespace Pudlet::Diaper
