#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/dance/dance_face_state.h"

namespace Engine {
template <class T>
class Schema;
}
namespace Pudlet::BabyPuppet {
class Puppet;
}

namespace Pudlet::Dance {

class DanceItem;
class DanceItemInstrument;
class DanceMove;
class Pose;
class PoseAdapter;

/// The dance's behaviour driver. Toy triggers first warm the baby up, half a mood step each; once it is at its
/// happiest each trigger is a dance step: the current move shows its next pose a little stronger, and at full
/// strength the dance's own score joins in. Left alone the baby cools down, and after a longer pause rests.
class DanceMoveController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<DanceMoveController>& schema);

    using FaceState = Dance::FaceState;

    static constexpr float IntensityStep = 0.08f;     // added to the pose intensity each step
    static constexpr float WarmupMoodStep = 0.5f;     // mood added by each warm-up trigger
    static constexpr float CooldownTime = 1.66f;      // s without a trigger before each cooldown step
    static constexpr float MIN_STEP_INTERVAL = 0.1f;  // s between two dance steps

    int CurrentIndex = 0;  // of the current move
    bool IsResting = false;
    float TriggerTimestamp = 0;  // game time of the last trigger or cooldown step
    float StepTimestamp = 0;     // game time of the last dance step

    float Mood() const { return m_Mood; }
    void SetMood(float value);
    std::vector<DanceMove*> Moves();
    bool HasMoves() { return !Moves().empty(); }
    DanceMove* CurrentMove();
    std::shared_ptr<Pose> CurrentPose();
    bool IsWarmedUp();
    int RandomIndex();
    int NextIndex();
    float NextIntensity();
    float TimeSinceTrigger() const;
    float TimeSinceStep() const;

    DanceItemInstrument* Instrument();
    PoseAdapter* GetPoseAdapter();
    /// The first active puppet below this object's root.
    BabyPuppet::Puppet* GetPuppet();

    void OnTriggerItem(DanceItem& item);
    void Warmup(DanceItem& item);
    void Step(DanceItem& item);
    void Cooldown();
    void Rest();

    void SetFaceState(FaceState state);
    bool CheckFaceState(FaceState state);

private:
    void OnStart() override;
    void OnUpdate() override;
    void UpdateCooldown();
    /// Starts the current move afresh with the dance face.
    void StartMove();

    float m_Mood = 0;  // the warm-up level, 0 to 4
    std::vector<Engine::Ref<DanceMove>> m_Moves;
    bool m_MovesFound = false;
    Engine::Ref<DanceItemInstrument> m_Instrument;
    Engine::Ref<PoseAdapter> m_PoseAdapter;
    Engine::Ref<BabyPuppet::Puppet> m_Puppet;
};

}  // namespace Pudlet::Dance
