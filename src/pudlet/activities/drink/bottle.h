#pragma once

#include <cstdint>
#include <memory>

#include "foundation/depth/depth_group.h"
#include "foundation/touch/touch_observers.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/drink/bottle_state.h"
#include "pudlet/puppet/puppet_types.h"

namespace Engine {
template <class T>
class Schema;
class Collider2D;
class MeshRenderer;
class Renderer;
class Rigidbody2D;
}  // namespace Engine

namespace Pudlet::Drink {

class DrinkSceneController;
class Milk;
class MilkParticles;
class PuppetMaster;
class Tentacle;
struct MilkMaterialSet;

/// One milk bottle, or one bottle-like thing without milk. Quombo's arms hold it out; a finger drags it to the
/// baby's mouth, onto a free arm, or drops and throws it. A bottle on the floor is fetched after 2 s, an empty
/// one is fetched and replaced, and one out of view for more than 2 s is replaced at once.
class Bottle final : public Engine::Component,
                     public KavoTouch::ISingleTouchObserver,
                     public KavoUtils::IDepthGroupElement {
public:
    static void Describe(Engine::Schema<Bottle>& schema);

    BabyPuppet::MoodKey Appeal() const { return m_Appeal; }
    void SetAppeal(BabyPuppet::MoodKey appeal) { m_Appeal = appeal; }
    float BottleRotation() const;
    void SetBottleRotation(float degrees);
    Engine::Node* BottleTransform() const { return m_BottleTransform.Get(); }
    KavoUtils::DepthGroup* GetDepthGroup() const override { return m_DepthGroup.Get(); }
    void SetDepthGroup(KavoUtils::DepthGroup* group) override { m_DepthGroup = group; }
    Engine::Node& DrinkTarget();
    float FillPercent() const { return m_FillPercent; }
    void SetFillPercent(float fill) { m_FillPercent = fill; }
    float FloorY() const;
    bool IsEmpty() const { return m_FillPercent <= 0; }
    bool IsDrinkable() const { return m_IsDrinkable; }
    void SetIsDrinkable(bool drinkable) { m_IsDrinkable = drinkable; }
    Engine::MeshRenderer* MeshRenderer();
    Engine::Collider2D* MilkCollider();
    float MilkLevelMax() const { return m_MilkLevelMax; }
    float MilkLevelMin() const { return m_MilkLevelMin; }
    Engine::Node* Nipple() const { return m_Nipple.Get(); }
    Engine::Collider2D* PhysicsCollider();
    Engine::Rigidbody2D* Rigidbody();
    DrinkSceneController* Scene() const;
    BottleState State() const { return m_State; }
    void SetState(BottleState state);
    float StateTime() const;
    float StateStartTime() const { return m_StateStartTime; }
    void SetStateStartTime(float seconds) { m_StateStartTime = seconds; }
    bool StateFlag() const { return m_StateFlag; }
    Engine::MeshRenderer* StencilRenderer() const { return m_StencilRenderer.Get(); }
    Tentacle* GetTentacle() const;
    void SetTentacle(Tentacle* tentacle);
    const std::shared_ptr<KavoTouch::Touch>& Touch() const { return m_Touch; }
    void SetTouch(std::shared_ptr<KavoTouch::Touch> touch) { m_Touch = std::move(touch); }
    Engine::Collider2D* TouchCollider();
    Engine::Vector2 TouchOffset() const { return m_TouchOffset; }
    void SetTouchOffset(Engine::Vector2 offset) { m_TouchOffset = offset; }
    int TouchPriority() const { return m_TouchPriority; }
    Engine::Node& Transform() override { return GetNode(); }
    Engine::Vector3 Velocity();
    void SetVelocity(Engine::Vector3 velocity);
    float MilkDisturbanceLevel() const { return m_MilkDisturbanceLevel; }
    float MaxWidth() const { return m_MaxWidth; }
    const MilkMaterialSet* GetMilkMaterialSet() const { return m_MilkMaterialSet; }

    void Attach(Tentacle& tentacle, bool snap);
    void Detach();
    /// Cleans up at once (material set, arm, depth group), then destroys the bottle's object.
    void Die();
    /// Joins a depth group at its front (leaving it first when already a member), or with none leaves the
    /// current one.
    void JoinDepthGroup(KavoUtils::DepthGroup* group);
    void UpdatePosition(Engine::Vector3 position, float rotation, bool animated);
    void UpdateTentaclePosition(bool animated);
    void UpdateDrinkingPosition(bool animated);
    Engine::Vector3 TargetDrinkingPosition();
    float TargetDrinkingRotation();
    bool IsInTargetDrinkingPosition();
    /// The line across the bottle at the milk's height, long enough to cross it at any tilt.
    std::pair<Engine::Vector2, Engine::Vector2> GetPenetrationLine();
    /// The z rotation of a dragged bottle: leaning toward the baby, by up to 30 degrees either way.
    float GetRotationTowardsPuppet();
    void DebugOnGUI();

    bool OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) override;

private:
    void Reset() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

    void OnStateWillChange(BottleState from, BottleState to);
    void OnStateDidChange(BottleState from, BottleState to);
    void UpdateKinematicVelocity();
    bool FindTentacleToPickMeUp();
    void UpdateVisibility();
    void InitializeMaterials();
    void CleanUp();
    PuppetMaster* Driver();
    Engine::Node* MouthTransform();
    Engine::Vector3 TouchWorldPoint(const KavoTouch::Touch& touch);
    Engine::Node* DetachParent();

    // The milk's five steps, every frame after the state's own work.
    void UpdateMilk();
    void CheckIfShouldPlayParticles();
    void SetMilkSurfaceLine();
    void DecayDisturbanceLevel();
    void SetMilkDisturbance();
    void StabilizeMilk();

    Engine::Ref<Engine::Collider2D> m_TouchCollider;
    int m_TouchPriority = 20;
    Engine::Ref<Engine::Node> m_Nipple;
    uint32_t m_MilkMask = 0;
    Engine::Ref<Engine::Collider2D> m_MilkCollider;
    Engine::Ref<Engine::Node> m_BottleTransform;
    Engine::Ref<Engine::Collider2D> m_PhysicsCollider;
    Engine::Ref<Engine::MeshRenderer> m_StencilRenderer;
    float m_FillPercent = 1;        // 0..1
    float m_MilkLevelMin = -0.42f;  // of the milk collider's height, from the root, when empty
    float m_MilkLevelMax = -0.35f;  // the same when full

    BabyPuppet::MoodKey m_Appeal = BabyPuppet::MoodKey::Neutral;
    bool m_IsDrinkable = false;
    BottleState m_State = BottleState::Unknown;
    float m_StateStartTime = 0;  // s
    bool m_StateFlag = false;
    Engine::Ref<Tentacle> m_Tentacle;
    std::shared_ptr<KavoTouch::Touch> m_Touch;
    Engine::Vector2 m_TouchOffset{0.0f};
    float m_AngularVelocity = 0;  // degrees per second, of the rotation smoothing
    Engine::Ref<KavoUtils::DepthGroup> m_DepthGroup;
    Engine::Ref<Engine::Node> m_DrinkTarget;
    Engine::Vector3 m_LastPosition{0.0f};
    float m_LastVisible = 0;  // s
    float m_MaxWidth = 0;
    float m_MilkDisturbanceLevel = 0;
    const MilkMaterialSet* m_MilkMaterialSet = nullptr;
    Engine::Vector3 m_MilkToBottleOffset{0.0f};

    Engine::Ref<Engine::MeshRenderer> m_MeshRenderer;
    Engine::Ref<Engine::Rigidbody2D> m_Rigidbody;
    Engine::Ref<Milk> m_Milk;
    Engine::Ref<MilkParticles> m_MilkParticles;
    Engine::Ref<PuppetMaster> m_Driver;
    bool m_CleanedUp = false;
};

}  // namespace Pudlet::Drink
