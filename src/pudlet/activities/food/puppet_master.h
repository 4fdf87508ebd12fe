#pragma once

#include <string>

#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/food/bowl_controller.h"
#include "pudlet/puppet/puppet_types.h"

namespace Engine {
template <class T>
class Schema;
class Node;
}  // namespace Engine
namespace Pudlet::BabyPuppet {
class Puppet;
}

namespace Pudlet::Food {

class FoodBlob;

/// The food's behaviour driver: turns what happens to bowls, blobs, splats and towels into the baby's gaze,
/// reach, face and mood, and keeps the small clocks of neglect, pokes, splats, chewing and the towel.
class PuppetMaster final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PuppetMaster>& schema);

    static constexpr float MOOD_CHANGE_TIME = 5;   // s of idleness before the baby feels neglected
    static constexpr float POKE_LOCK_TIME = 2.5f;  // s during which a second poke is ignored
    static constexpr float SPLAT_TIMEOUT = 1.5f;   // s of the splat reaction
    static constexpr float FED_IDLE_DELAY = 1.5f;  // s from the fed reaction back to idle
    static constexpr float TOWEL_NEAR = 1;         // units from the face at which the towel is noticed
    static constexpr float TOWEL_FAR = 1.5f;       // units at which it is forgotten again

    BabyPuppet::Puppet* GetPuppet();
    BowlController* WantedBowl() const { return m_WantedBowl.Get(); }
    void SetWantedBowl(BowlController* bowl) { m_WantedBowl = bowl; }
    bool CanPoke() const { return m_CanPoke; }
    float MoodDecreaseTimer() const { return m_MoodDecreaseTimer; }
    void SetMoodDecreaseTimer(float seconds) { m_MoodDecreaseTimer = seconds; }

    void Idle();
    void Interested(BowlController& bowl);
    void Interested(FoodBlob& blob);
    void ReactToFood(FoodBlob& blob);
    void Wary(Engine::Node* target);
    void Hungry(Engine::Node* target);
    void ReactToMovedFood(FoodBlob& blob);
    void Chew();
    void ReactToFeeding();
    void OnFaceSplat();
    void OnBlobDiscard(FoodBlob& blob);
    void OnGetTowel(Engine::Node& towel);
    void CleanedFace();
    void FinishedFood();
    void PokePuppet();

    /// Questions about the active face behaviour.
    bool IsIdle();
    bool WillEatFood();
    bool IsMouthOpen();
    bool IsWary();
    bool IsChewing();
    bool IsFace(const std::string& name);

private:
    void OnStart() override;
    void OnUpdate() override;

    void SetFace(const std::string& name);
    void SetIdleBody();
    void SetReachBody();
    void SetTarget(Engine::Node* target);
    void StepMoodUp();

    Engine::Routine DecreaseMoodOverTimeAsync();
    Engine::Routine PokeTimerAsync();
    Engine::Routine ReactToFoodAfterChewAsync();
    Engine::Routine SetIdleAsync(float delay);
    Engine::Routine SplatTimeoutAsync();
    Engine::Routine ReactToTowelAsync();

    Engine::Ref<BabyPuppet::Puppet> m_Puppet;
    Engine::Ref<BowlController> m_WantedBowl;
    bool m_CanPoke = true;
    float m_MoodDecreaseTimer = MOOD_CHANGE_TIME;  // s
};

}  // namespace Pudlet::Food
