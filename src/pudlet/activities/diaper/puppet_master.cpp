/*
 * Translates events of the diaper change into face names, a gaze target and a few routines that
 * run beside them. The target is the shared signal: the reaction routines keep going while the
 * baby still looks at their object, and end by themselves once it changes or is cleared.
 * MoodDecreaseTimer is the other shared state; reactions refill it, and the boredom routine,
 * running from OnPostDiaperFill to OnClean, drains it.
 */
#include "pudlet/activities/diaper/puppet_master.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/render/particle_system.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/diaper/timer_start.h"
#include "pudlet/activities/diaper/tissue.h"
#include "pudlet/puppet/body_behaviour.h"
#include "pudlet/puppet/face/face.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/puppet_behaviour.h"

namespace Pudlet::Diaper {

ENGINE_REGISTER(PuppetMaster, "Pudlet.Diaper.PuppetMaster");

constexpr const char* DECREASE_MOOD = "DecreaseMoodOverTimeAsync";
constexpr const char* POKE_TIMER = "PokeTimerAsync";
constexpr const char* REACT_TO_DIRTY_DIAPER = "ReactToDirtyDiaperAsync";
constexpr const char* REACT_TO_TISSUE = "ReactToTissueAsync";

namespace {

// In 2D, from the face, or from the puppet's own place when it has none.
float DistanceToFace(BabyPuppet::Puppet* puppet, const Engine::Node& node) {
    // Zero would read as touching the face, so both reaction routines test for a puppet before
    // they ask.
    if (!puppet)
        return 0;
    BabyPuppet::Face* face = puppet->GetFace();
    Engine::Vector2 from = face ? face->Position() : Engine::Vector2(puppet->Transform().Position());
    return glm::distance(Engine::Vector2(node.Position()), from);
}

}  // namespace

void PuppetMaster::Describe(Engine::Schema<PuppetMaster>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("Puppet", &PuppetMaster::m_Puppet);
}

BabyPuppet::Puppet* PuppetMaster::GetPuppet() {
    return Engine::CachedInChildren(m_Puppet, GetNode());
}

Engine::ParticleSystem* PuppetMaster::GetSparkle() {
    return Engine::CachedInChildren(m_Sparkle, GetNode(), true);
}

void PuppetMaster::SetFace(const std::string& name) {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetFaceBehaviour(name);
}

void PuppetMaster::SetTarget(Engine::Node* node) {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetTarget(node);
}

std::string PuppetMaster::CurrentFace() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    BabyPuppet::PuppetBehaviour* face = puppet ? puppet->FaceBehaviour() : nullptr;
    return face ? face->GetNode().Name() : std::string();
}

// ---- Reactions

void PuppetMaster::OnSceneEnter() {
    SetFace("OnSceneEnter");
}

void PuppetMaster::OnDiaperFill() {
    // The cool-down has to be stopped before poking is barred, as its last step would set CanPoke
    // to true again during the filling.
    StopRoutines(POKE_TIMER);
    CanPoke = false;
    SetFace("OnDiaperFill");
}

void PuppetMaster::OnPostDiaperFill() {
    SetFace("OnPostDiaperFill");
    CanPoke = true;
    ResetTimer();
    StartRoutine(DecreaseMoodOverTimeAsync(), DECREASE_MOOD);
}

void PuppetMaster::OnDirtyDiaperRemove(Engine::Node& diaper) {
    // The target must be set before the routine starts, because the routine takes the object it
    // watches from the puppet's target.
    SetTarget(&diaper);
    SetFace("AvoidDiaper");
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetBodyBehaviour<BabyPuppet::AvoidBodyBehaviour>();
    StartRoutine(ReactToDirtyDiaperAsync(), REACT_TO_DIRTY_DIAPER);
}

void PuppetMaster::OnDisposeDiaper() {
    ResetTimer();
    SetFace("OnDisposeDiaper");
}

void PuppetMaster::OnGetTissue(Tissue& tissue) {
    if (!CanBeDistracted)
        return;
    ResetTimer();
    SetTarget(&tissue.GetNode());
    m_HeldTissue = &tissue;
    SetFace("OnGetTissue");
    StartRoutine(ReactToTissueAsync(), REACT_TO_TISSUE);
}

void PuppetMaster::CleanStep() {
    ResetTimer();
    SetFace("OnWipe");
}

void PuppetMaster::OnDisposeTissue(Tissue& tissue) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    // A tissue the baby no longer looks at is disposed of without a reaction.
    if (!CanBeDistracted || !puppet || puppet->Target() != &tissue.GetNode())
        return;
    ResetTimer();
    SetFace("OnTissueDispose");
}

void PuppetMaster::OnClean() {
    // The boredom loop has no end of its own and would go on showing the neglected face after the
    // cleaning.
    StopRoutines(DECREASE_MOOD);
    SetFace("OnClean");
    if (Engine::ParticleSystem* sparkle = GetSparkle())
        sparkle->Play();
}

void PuppetMaster::OnNewDiaper() {
    // Clearing the target also ends a running diaper or tissue reaction at its next check.
    SetTarget(nullptr);
    SetFace("OnNewDiaper");
}

void PuppetMaster::PokePuppet() {
    if (!CanPoke)
        return;
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->ApplyMoodChange(BabyPuppet::MoodChange::StepUp);
    SetFace("OnPoke");
    StartRoutine(PokeTimerAsync(), POKE_TIMER);
    ResetTimer();
}

// ---- Per frame

void PuppetMaster::OnUpdate() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    // An object that was switched off, such as a diaper that left play, must not hold the gaze.
    // Dropping it here is also what lets the diaper reaction end and the body return to idle.
    if (puppet && puppet->Target() && !puppet->Target()->ActiveInHierarchy())
        puppet->SetTarget(nullptr);
}

Engine::Routine PuppetMaster::DecreaseMoodOverTimeAsync() {
    for (;;) {
        MoodDecreaseTimer -= Engine::Time::DeltaTime();
        // Refilled after each neglect, so an undisturbed baby shows that face again every 5 s.
        if (MoodDecreaseTimer <= 0) {
            SetFace("OnNeglect");
            ResetTimer();
        }
        co_await Engine::NextFrame();
    }
}

Engine::Routine PuppetMaster::PokeTimerAsync() {
    CanPoke = false;
    float timer = TIMER_START;
    while (timer < POKE_COOL_DOWN) {
        timer += Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
    }
    CanPoke = true;
}

Engine::Routine PuppetMaster::ReactToDirtyDiaperAsync() {
    BabyPuppet::Puppet* start = GetPuppet();
    // Remembered at the start, so that a later target, for example a tissue, counts as a change
    // and ends this reaction.
    Engine::Ref<Engine::Node> diaper = start ? start->Target() : nullptr;
    for (;;) {
        BabyPuppet::Puppet* puppet = GetPuppet();
        if (!puppet || !diaper || puppet->Target() != diaper.Get()) {
            if (puppet)
                puppet->SetBodyBehaviour<BabyPuppet::IdleBodyBehaviour>();
            co_return;
        }
        // Refilled each frame, which keeps boredom away for as long as the baby watches the
        // diaper.
        ResetTimer();
        // Panic rises as the diaper nears the face: 0.5 units away gives 1, and at 1.5 units or
        // more it is 0.
        puppet->PanicLevel = std::max(0.0f, PANIC_DISTANCE - DistanceToFace(puppet, *diaper));
        co_await Engine::NextFrame();
    }
}

Engine::Routine PuppetMaster::ReactToTissueAsync() {
    bool close = false;
    for (;;) {
        BabyPuppet::Puppet* puppet = GetPuppet();
        Tissue* tissue = m_HeldTissue.Get();
        if (!puppet || !tissue || tissue->Tossed || !puppet->Target() || puppet->Target() != &tissue->GetNode())
            co_return;
        float d = DistanceToFace(puppet, tissue->GetNode());
        // Two thresholds keep the face from flickering at the border. A dirty tissue at 0.9 makes
        // the baby shy away, at 1.2 nothing changes, and at 1.6 it looks again. A clean tissue
        // leaves close unset, so one that gets dirty while near is still noticed.
        if (d <= TISSUE_NEAR && !close) {
            if (tissue->IsDirty()) {
                ResetTimer();
                SetFace("AvoidDiaper");
                close = true;
            }
        } else if (d > TISSUE_FAR && close) {
            ResetTimer();
            SetFace("LookAtDirtyDiaper");
            close = false;
        }
        co_await Engine::NextFrame();
    }
}

}  // namespace Pudlet::Diaper
