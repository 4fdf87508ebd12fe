/*
 * Turns toy triggers into the baby's mood and dance. A trigger either raises the mood or, once the
 * puppet is at its highest mood, advances the current move and strengthens the pose adapter. Every
 * update compares the time since the last trigger with the cooldown time; the first lapse lowers
 * the mood a little and a second one in a row puts the dance to rest. The trigger timestamp is
 * shared by both paths, and resting clears what the steps have built up.
 */
#include "pudlet/activities/dance/dance_move_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/math/math.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/dance/dance_item.h"
#include "pudlet/activities/dance/dance_item_instrument.h"
#include "pudlet/activities/dance/dance_move.h"
#include "pudlet/activities/dance/pose.h"
#include "pudlet/activities/dance/pose_adapter.h"
#include "pudlet/puppet/face/face.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/puppet_behaviour.h"

namespace Pudlet::Dance {

ENGINE_REGISTER(DanceMoveController, "Pudlet.Dance.DanceMoveController");

void DanceMoveController::Describe(Engine::Schema<DanceMoveController>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("CurrentIndex", &DanceMoveController::CurrentIndex);
    schema.Field("IsResting", &DanceMoveController::IsResting);
}

// ---- Lookups

std::vector<DanceMove*> DanceMoveController::Moves() {
    // The moves are looked up once, and the flag keeps an empty result from being searched for
    // again.
    if (!m_MovesFound) {
        for (DanceMove* move : GetNode().GetComponentsInChildren<DanceMove>())
            m_Moves.emplace_back(move);
        m_MovesFound = true;
    }
    std::vector<DanceMove*> moves;
    for (const Engine::Ref<DanceMove>& move : m_Moves)
        if (move)
            moves.push_back(move.Get());
    return moves;
}

DanceMove* DanceMoveController::CurrentMove() {
    std::vector<DanceMove*> moves = Moves();
    if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(moves.size()))
        return nullptr;
    return moves[static_cast<size_t>(CurrentIndex)];
}

std::shared_ptr<Pose> DanceMoveController::CurrentPose() {
    DanceMove* move = CurrentMove();
    return move ? move->CurrentPose() : nullptr;
}

DanceItemInstrument* DanceMoveController::Instrument() {
    return Engine::CachedOnNode(m_Instrument, GetNode());
}

PoseAdapter* DanceMoveController::GetPoseAdapter() {
    return Engine::CachedOnNode(m_PoseAdapter, GetNode());
}

BabyPuppet::Puppet* DanceMoveController::GetPuppet() {
    return Engine::CachedInChildren(m_Puppet, GetNode().Root());
}

// ---- Derived values

void DanceMoveController::SetMood(float value) {
    m_Mood = std::clamp(value, 0.0f, static_cast<float>(BabyPuppet::Puppet::MoodCount - 1));
    // The puppet takes whole moods, so m_Mood keeps the fraction: 0.5 is passed on as 0 and 1.0 as
    // 1. Without it the half steps would never add up.
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetMood(static_cast<int>(std::floor(m_Mood)));
}

bool DanceMoveController::IsWarmedUp() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    // Asks the puppet rather than m_Mood; with no puppet each trigger stays a warm-up and no dance
    // step is taken.
    return puppet && puppet->Mood == BabyPuppet::MoodKey::VeryHigh;
}

int DanceMoveController::RandomIndex() {
    int count = static_cast<int>(Moves().size());
    return count > 0 ? Engine::Random::Range(0, count) : 0;
}

int DanceMoveController::NextIndex() {
    int count = static_cast<int>(Moves().size());
    return count > 0 ? (CurrentIndex + 1) % count : 0;
}

float DanceMoveController::NextIntensity() {
    PoseAdapter* adapter = GetPoseAdapter();
    // From 0, twelve steps reach about 0.96 and the thirteenth is clamped to exactly 1, which the
    // equality test in Step relies on.
    return Engine::Math::Clamp01((adapter ? adapter->Intensity : 0.0f) + IntensityStep);
}

float DanceMoveController::TimeSinceTrigger() const {
    return Engine::Time::Now() - TriggerTimestamp;
}

float DanceMoveController::TimeSinceStep() const {
    return Engine::Time::Now() - StepTimestamp;
}

// ---- Faces

void DanceMoveController::SetFaceState(FaceState state) {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetFaceBehaviour(GetFaceStateName(state));
}

bool DanceMoveController::CheckFaceState(FaceState state) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    BabyPuppet::PuppetBehaviour* face = puppet ? puppet->FaceBehaviour() : nullptr;
    return face && face->GetNode().Name() == GetFaceStateName(state);
}

// ---- Frame

void DanceMoveController::OnStart() {
    SetMood(0);
    Rest();
}

void DanceMoveController::OnUpdate() {
    UpdateCooldown();
}

void DanceMoveController::UpdateCooldown() {
    if (TimeSinceTrigger() > CooldownTime)
        Cooldown();
}

// ---- Triggers

void DanceMoveController::OnTriggerItem(DanceItem& item) {
    // Tested before the trigger takes effect, so the one that completes the warm-up does not dance
    // yet: from mood 0 eight triggers reach 4 and the ninth is the first step.
    if (IsWarmedUp())
        Step(item);
    else
        Warmup(item);
    // Also set when Step turns the trigger down as too early, so rapid shaking still holds off the
    // cooldown.
    TriggerTimestamp = Engine::Time::Now();
}

void DanceMoveController::Warmup(DanceItem& item) {
    SetFaceState(FaceState::Warmup);
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetTarget(&item.GetNode());
    SetMood(m_Mood + WarmupMoodStep);
}

void DanceMoveController::StartMove() {
    if (DanceMove* move = CurrentMove())
        move->ResetIndex();
    SetFaceState(FaceState::Dance);
}

void DanceMoveController::Step(DanceItem& item) {
    // A trigger less than 0.1 s after the last step is dropped whole, so a burst neither rushes
    // the poses nor raises the intensity.
    if (!HasMoves() || TimeSinceStep() < MIN_STEP_INTERVAL)
        return;
    // A rested dance opens with a random move; after that the moves follow in order. Completion is
    // checked before stepping, so a move of 4 steps gives way on the fifth. StartMove only
    // rewinds, and the step further down brings up the first pose.
    if (IsResting) {
        CurrentIndex = RandomIndex();
        StartMove();
    } else if (DanceMove* move = CurrentMove(); move && move->IsComplete()) {
        CurrentIndex = NextIndex();
        StartMove();
    }
    PoseAdapter* adapter = GetPoseAdapter();
    // The dance's own music joins once the dance is at full strength.
    if (adapter && adapter->Intensity == 1.0f)
        if (DanceItemInstrument* instrument = Instrument())
            instrument->Step();
    DanceMove* move = CurrentMove();
    move->Step();
    // Raised after the score check above, so the step that reaches 1 plays no score yet and the
    // following one does.
    float intensity = NextIntensity();
    if (adapter) {
        adapter->TargetPose = move->CurrentPose();
        adapter->Intensity = intensity;
    }
    // The toy stays the puppet's target while the dance builds up, and at full intensity the
    // target is cleared.
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetTarget(intensity < 1.0f ? &item.GetNode() : nullptr);
    StepTimestamp = Engine::Time::Now();
    IsResting = false;
}

void DanceMoveController::Cooldown() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    // The cooldown face marks the first stage as done. From mood 4.0 that stage leaves 3.5, which
    // the puppet gets as 3, so a single warm-up trigger brings the dance back. If the face is
    // still set at the next lapse, the dance rests, unless the puppet is already at its lowest
    // mood.
    if (!CheckFaceState(FaceState::Cooldown)) {
        SetMood(m_Mood - WarmupMoodStep);
        SetFaceState(FaceState::Cooldown);
    } else if (puppet && puppet->Mood > BabyPuppet::MoodKey::VeryLow) {
        Rest();
    }
    if (puppet) {
        BabyPuppet::Face* face = puppet->GetFace();
        puppet->SetTarget(face ? &face->GetNode() : nullptr);
    }
    // Restarts the clock so that the next stage comes a full cooldown time later; otherwise
    // Cooldown would run again on the next frame.
    TriggerTimestamp = Engine::Time::Now();
}

void DanceMoveController::Rest() {
    // Makes the next dance step draw a new random move instead of going on with the old one.
    IsResting = true;
    SetMood(0);
    if (PoseAdapter* adapter = GetPoseAdapter()) {
        // The strength has to be built up from nothing again, just as the mood does.
        adapter->Intensity = 0;
        adapter->Clear();
    }
    if (DanceItemInstrument* instrument = Instrument())
        instrument->Rest();
    SetFaceState(FaceState::Cooldown);
}

}  // namespace Pudlet::Dance
