#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/drink/drink_event.h"
#include "pudlet/puppet/puppet_types.h"

namespace Engine {
template <class T>
class Schema;
class Collider2D;
}  // namespace Engine
namespace Pudlet::BabyPuppet {
class Puppet;
}

namespace Pudlet::Drink {

class Bottle;
class DrinkSceneController;

/// How much one drink takes, by how much the baby likes the milk.
struct DrinkAppealData {
    BabyPuppet::MoodKey Mood = BabyPuppet::MoodKey::Neutral;
    float Amount = 0.35f;  // of a full bottle
    float Time = 5;        // s

    static void Describe(Engine::Schema<DrinkAppealData>& schema);
};

/// Where one baby's mouth takes the teat.
struct CustomPuppetData {
    BabyPuppet::BabyName Baby = BabyPuppet::BabyName::Wubbin;
    Engine::Vector2 MouthOffset{0.0f};  // units added to the mouth's position

    static void Describe(Engine::Schema<CustomPuppetData>& schema);
};

/// The drink's behaviour driver: turns what happens to the bottles into the baby's gaze, body, mood, face,
/// panic and boredom, and holds the drinking rules. It alone drives the puppet.
class PuppetMaster final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PuppetMaster>& schema);

    static constexpr const char* IDLE = "Idle";

    const std::map<BabyPuppet::BabyName, CustomPuppetData>& CustomPuppetSettings();
    Engine::Vector2 CustomMouthOffset();
    const std::map<BabyPuppet::MoodKey, DrinkAppealData>& DrinkAmounts();
    DrinkAppealData DrinkAmountFor(BabyPuppet::MoodKey mood);
    Engine::Node* DrinkFocus() const { return m_DrinkFocus.Get(); }
    Engine::Collider2D* GiveBottleCollider();
    bool IsDrinking() const { return m_IsDrinking; }
    void SetIsDrinking(bool drinking) { m_IsDrinking = drinking; }
    float MinExpressionDuration() const { return m_MinExpressionDuration; }
    float PanicFalloff() const { return m_PanicFalloff; }
    float PanicResponse() const { return m_PanicResponse; }
    float PanicTarget() const { return m_PanicTarget; }
    BabyPuppet::Puppet* GetPuppet();
    DrinkSceneController* Scene() const;
    float TimeUntilBored() const { return m_TimeUntilBored; }
    Engine::Node& Transform() const { return GetNode(); }
    /// The puppet's mouth, where the teat goes.
    Engine::Node* MouthTransform();
    Engine::Vector3 PuppetPosition();

    void OnPickupBottle(Bottle& bottle);
    void OnDragBottle(Bottle& bottle);
    void OnDropBottle(Bottle& bottle);
    void OnGiveBottle(Bottle& bottle);
    void OnDrink();
    void OnDrinkEndByBaby(Bottle& bottle);
    void OnDrinkEndByPlayer(Bottle& bottle);
    void OnPoke();
    void FinishedSingleTakeAnim();

    void SetTarget(Bottle* bottle);
    bool IsTargetBottle(Bottle* bottle);
    void SetMood(BabyPuppet::MoodKey mood);
    void SetBodyBehaviourByItem(Bottle& bottle);
    void SetFaceBehaviour(DrinkEvent event, bool retrigger = false);
    void SetFaceBehaviour(const std::string& name, bool retrigger = false);
    bool IsCurrentFaceBehaviour(const std::string& name);
    bool CanChangeFaceBehaviour();
    bool IsBored();
    Bottle* GetRandomBottle();

private:
    void Reset() override;
    void OnUpdate() override;
    void UpdatePanic();
    void UpdateBored();
    void SetIdleBody();
    /// A face change is too early while the expression is young and a new bottle has been eyed; nothing in the
    /// activity sets that flag, so this never blocks.
    bool IsTooEarlyForFaceChange();

    Engine::Ref<Engine::Node> m_DrinkFocus;
    float m_MinExpressionDuration = 0.5f;  // s
    float m_TimeUntilBored = 6;            // s
    float m_PanicResponse = 0.1f;          // of the gap closed per frame
    float m_PanicFalloff = 0.5f;           // per unit of distance
    std::vector<DrinkAppealData> m_DrinkAmounts;
    std::vector<CustomPuppetData> m_CustomPuppetSettings;
    Engine::Ref<Engine::Collider2D> m_GiveBottleCollider;
    Engine::Ref<BabyPuppet::Puppet> m_Puppet;

    bool m_IsDrinking = false;
    float m_PanicTarget = 0;
    bool m_NewBottleHasBeenTargeted = false;
    std::map<BabyPuppet::MoodKey, DrinkAppealData> m_DrinkAmountsByMood;
    std::map<BabyPuppet::BabyName, CustomPuppetData> m_CustomPuppetSettingsByBaby;
};

}  // namespace Pudlet::Drink
