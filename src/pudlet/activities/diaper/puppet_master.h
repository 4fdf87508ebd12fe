#pragma once

#include <string>

#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
class ParticleSystem;
}  // namespace Engine
namespace Pudlet::BabyPuppet {
class Puppet;
}

namespace Pudlet::Diaper {

class Tissue;

/// The diaper's behaviour driver: turns what happens along the cycle into the baby's faces, body, gaze, panic
/// and boredom. It alone drives the puppet; the face names are those of the scene's face behaviours.
class PuppetMaster final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PuppetMaster>& schema);

    static constexpr float MOOD_CHANGE_TIME = 5;   // s without a reaction before the baby gets bored
    static constexpr float POKE_COOL_DOWN = 1.2f;  // s
    static constexpr float PANIC_DISTANCE = 1.5f;  // units from the face at which panic begins
    static constexpr float TISSUE_NEAR = 1;        // units: a dirty tissue this close makes the baby shy away
    static constexpr float TISSUE_FAR = 1.5f;      // units: beyond this the baby looks at it again

    BabyPuppet::Puppet* GetPuppet();
    Engine::ParticleSystem* GetSparkle();
    Tissue* HeldTissue() const { return m_HeldTissue.Get(); }
    bool CanBeDistracted = false;
    bool CanPoke = true;
    float MoodDecreaseTimer = MOOD_CHANGE_TIME;

    void OnSceneEnter();
    void OnDiaperFill();
    void OnPostDiaperFill();
    void OnDirtyDiaperRemove(Engine::Node& diaper);
    void OnDisposeDiaper();
    void OnGetTissue(Tissue& tissue);
    void CleanStep();
    void OnDisposeTissue(Tissue& tissue);
    void OnClean();
    void OnNewDiaper();
    void PokePuppet();
    void SetTarget(Engine::Node* node);
    /// The name of the puppet's current face behaviour, or "" without one.
    std::string CurrentFace();

private:
    void OnUpdate() override;
    void SetFace(const std::string& name);
    void ResetTimer() { MoodDecreaseTimer = MOOD_CHANGE_TIME; }
    Engine::Routine DecreaseMoodOverTimeAsync();
    Engine::Routine PokeTimerAsync();
    Engine::Routine ReactToDirtyDiaperAsync();
    Engine::Routine ReactToTissueAsync();

    Engine::Ref<BabyPuppet::Puppet> m_Puppet;
    Engine::Ref<Engine::ParticleSystem> m_Sparkle;
    Engine::Ref<Tissue> m_HeldTissue;
};

}  // namespace Pudlet::Diaper
