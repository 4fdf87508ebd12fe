#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/types.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/drink/milk_material_set.h"
#include "pudlet/activities/drink/random_array_index.h"
#include "pudlet/activity/activity_scene_controller.h"
#include "pudlet/puppet/puppet_types.h"

namespace Engine {
template <class T>
class Schema;
class Camera;
class Template;
}  // namespace Engine
namespace KavoUtils {
class DepthGroup;
}

namespace Pudlet::Drink {

class PuppetMaster;

/// The drink scene's controller: the settings bottles read, new bottles and non-bottle items on request, milk
/// colours with the baby's liking for each, the lending of milk materials, and the puppet's events and bottle
/// drags passed on to the behaviour driver. It has no per-frame work of its own.
class DrinkSceneController final : public Activity::ActivitySceneController {
public:
    static void Describe(Engine::Schema<DrinkSceneController>& schema);

    static constexpr float DEFAULT_FLOOR_Y = -1.25f;
    static constexpr float DEFAULT_DRINKING_ANGLE = 240;

    /// The current scene's controller when it is the drink's, else none.
    static DrinkSceneController* Current();

    float FloorY() const { return m_FloorY; }
    float DrinkingAngle() const { return m_DrinkingAngle; }
    KavoUtils::DepthGroup* DepthGroupDropped() const { return m_DepthGroupDropped.Get(); }
    KavoUtils::DepthGroup* DepthGroupDragging() const { return m_DepthGroupDragging.Get(); }
    Engine::Camera* GetCamera();
    PuppetMaster* GetPuppetMaster();
    int RealBottlesSinceNonBottle() const { return m_RealBottlesSinceNonBottle; }
    const std::vector<const MilkMaterialSet*>& AvailableMilkMaterialSets() const { return m_AvailableMilkMaterialSets; }

    void SetBottlePrefabs(std::vector<std::shared_ptr<Engine::Template>> prefabs) {
        m_BottlePrefabs = std::move(prefabs);
    }
    void SetNonBottlePrefabs(std::vector<std::shared_ptr<Engine::Template>> prefabs) {
        m_NonBottlePrefabs = std::move(prefabs);
    }

    void SetNonBottleChance(int minRealBottles, float probability) {
        m_MinRealBottlesBeforeNon = minRealBottles;
        m_NonBottleProbability = probability;
    }

    virtual int MinRealBottlesBeforeNon() const { return m_MinRealBottlesBeforeNon; }
    virtual Engine::Color NextMilkColour();
    virtual float NonBottleProbability() const { return m_NonBottleProbability; }
    /// The baby's liking for the colour drawn last; fixed per colour for the life of the scene.
    virtual BabyPuppet::MoodKey CurrentMilkColorAppeal();
    virtual const MilkMaterialSet* ReserveMilkMaterialSet();
    virtual void ReturnMilkMaterialSet(const MilkMaterialSet* set);
    virtual void OnDragBottle(class Bottle& bottle);
    /// A new bottle or non-bottle item, made at its template's own place without a parent.
    virtual Engine::Node* SpawnBottle();

    void OnBodyBehaviourComplete(BabyPuppet::BodyBehaviour& behaviour) override;
    void OnFaceBehaviourComplete(BabyPuppet::FaceBehaviour& behaviour) override;
    void OnPokePuppet(BabyPuppet::Puppet& puppet) override;

protected:
    virtual std::shared_ptr<Engine::Template> NextBottlePrefab();
    virtual std::shared_ptr<Engine::Template> NextNonBottlePrefab();

private:
    void Reset() override;
    void OnStart() override;
    void TakeMilkMaterialSets();
    static int Draw(std::optional<RandomArrayIndex>& bag, size_t count);

    float m_FloorY = DEFAULT_FLOOR_Y;
    float m_DrinkingAngle = DEFAULT_DRINKING_ANGLE;  // degrees
    std::vector<std::shared_ptr<Engine::Template>> m_BottlePrefabs;
    std::vector<std::shared_ptr<Engine::Template>> m_NonBottlePrefabs;
    float m_NonBottleProbability = 0;
    int m_MinRealBottlesBeforeNon = 0;
    std::vector<Engine::Color> m_MilkColours;
    std::vector<MilkMaterialSet> m_MilkMaterialSets;
    Engine::Ref<KavoUtils::DepthGroup> m_DepthGroupDropped;
    Engine::Ref<KavoUtils::DepthGroup> m_DepthGroupDragging;
    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<PuppetMaster> m_PuppetMaster;

    std::optional<RandomArrayIndex> m_RandomBottleIndex;
    std::optional<RandomArrayIndex> m_RandomNonBottleIndex;
    std::optional<RandomArrayIndex> m_RandomMilkColourIndex;
    std::vector<BabyPuppet::MoodKey> m_MilkColourAppeals;
    std::vector<const MilkMaterialSet*> m_AvailableMilkMaterialSets;
    int m_RealBottlesSinceNonBottle = 0;
    bool m_MilkMaterialSetsTaken = false;
};

}  // namespace Pudlet::Drink
