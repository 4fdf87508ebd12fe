/*
 * Turns what happens to bath items into the puppet's target, mood, body behaviour and face
 * behaviour. Grabs, splashes and pokes must pass a guard that lets an expression last a minimum
 * time and keeps a wash from being interrupted; scrubbing and rinsing skip it. Each frame ends a
 * wash whose last scrub is long enough ago, and gives a bored puppet the poke reaction. The
 * current face is read back from the puppet by node name, not stored here.
 */
#include "pudlet/activities/bath/bath_behaviour_controller.h"

#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/bath/bath_item.h"
#include "pudlet/activities/bath/bath_toy.h"
#include "pudlet/puppet/body_behaviour.h"
#include "pudlet/puppet/body_part.h"
#include "pudlet/puppet/face/face_expression.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/puppet_behaviour.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(BathBehaviourController, "Pudlet.Bath.BathBehaviourController");

using BabyPuppet::MoodKey;

void BathBehaviourController::Describe(Engine::Schema<BathBehaviourController>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("MinExpressionDuration", &BathBehaviourController::MinExpressionDuration);
    schema.Field("WinceDuration", &BathBehaviourController::WinceDuration);
    schema.Field("TimeUntilBored", &BathBehaviourController::TimeUntilBored);
}

BabyPuppet::Puppet* BathBehaviourController::GetPuppet() {
    return Engine::CachedInChildren(m_Puppet, GetNode());
}

// ---- Guards

float BathBehaviourController::ExpressionAge() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    BabyPuppet::FaceExpression* expression = puppet ? puppet->GetFaceExpression() : nullptr;
    // Without a puppet or expression the age is 0, so a positive minimum duration keeps the guard
    // closed and a positive boredom time is never reached.
    return expression ? expression->TimeSinceEnabled() : 0.0f;
}

float BathBehaviourController::FaceBehaviourAge() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    BabyPuppet::PuppetBehaviour* behaviour = puppet ? puppet->FaceBehaviour() : nullptr;
    return behaviour ? behaviour->TimeSinceEnabled() : 0.0f;
}

bool BathBehaviourController::CanChangeFaceExpression() {
    return ExpressionAge() >= MinExpressionDuration;
}

bool BathBehaviourController::CanChangeFaceBehaviour() {
    // The wash face is left through UpdateWashTimer, which bypasses this guard; until then grabs,
    // splashes and pokes are refused.
    return CanChangeFaceExpression() && !IsCurrentFaceBehaviour(BathEvent::OnWash);
}

bool BathBehaviourController::IsCurrentFaceBehaviour(BathEvent event) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    BabyPuppet::PuppetBehaviour* current = puppet ? puppet->FaceBehaviour() : nullptr;
    return current && current->GetNode().Name() == BehaviourName(event);
}

void BathBehaviourController::SetFaceBehaviour(BathEvent event, bool retrigger) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    // Without retrigger, a behaviour that is already current is left running instead of being set
    // again.
    if (puppet && (retrigger || !IsCurrentFaceBehaviour(event)))
        puppet->SetFaceBehaviour(BehaviourName(event));
}

bool BathBehaviourController::IsBored() {
    // Both ages must reach the limit, so a recent change of expression postpones boredom even
    // under an old behaviour.
    return FaceBehaviourAge() >= TimeUntilBored && ExpressionAge() >= TimeUntilBored;
}

float BathBehaviourController::WashTimeElapsed() {
    // Reading 0 outside the wash face keeps an old WashTime from setting off the timer.
    return IsCurrentFaceBehaviour(BathEvent::OnWash) ? Engine::Time::Now() - WashTime : 0.0f;
}

bool BathBehaviourController::ItemIsWithinReach(BathItem& item) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    BabyPuppet::BodyPart* left = puppet ? puppet->GetBodyPart(BabyPuppet::BodyPartKey::ArmLeft) : nullptr;
    BabyPuppet::BodyPart* right = puppet ? puppet->GetBodyPart(BabyPuppet::BodyPartKey::ArmRight) : nullptr;
    if (!left || !right)
        return false;
    Engine::Bounds bounds = item.Bounds();
    // An overlap test on x alone, which expects the left arm's end at the smaller x. With arm ends
    // at -1 and 1, an item from 0.8 to 1.6 is within reach and one from 1.2 to 2 is not.
    return bounds.Max().x >= left->EndPoint().x && bounds.Min().x <= right->EndPoint().x;
}

bool BathBehaviourController::IsTarget(BathItem& item) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    return puppet && puppet->Target() == &item.GetNode();
}

void BathBehaviourController::SetTarget(BathItem* item) {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetTarget(item ? &item->GetNode() : nullptr);
}

// ---- Events

void BathBehaviourController::OnGrabItem(BathItem& item) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    // A refused grab returns before the target is set, which lets OnDragItem try again.
    if (!puppet || !CanChangeFaceBehaviour())
        return;
    SetTarget(&item);
    SetFaceBehaviour(BathEvent::OnGrabItem, true);
    // Toys lift the mood and are reached for; every other item lowers it and is avoided.
    if (dynamic_cast<BathToy*>(&item)) {
        puppet->SetRandomMood(MoodKey::High, MoodKey::VeryHigh);
        puppet->SetBodyBehaviour<BabyPuppet::ReachBodyBehaviour>();
    } else {
        puppet->SetRandomMood(MoodKey::VeryLow, MoodKey::Neutral);
        puppet->SetBodyBehaviour<BabyPuppet::AvoidBodyBehaviour>();
    }
}

void BathBehaviourController::OnDragItem(BathItem& item) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    // Dragging repeats the grab only while there is no target, so a grab that took effect is not
    // triggered again each time.
    if (puppet && !puppet->Target())
        OnGrabItem(item);
}

void BathBehaviourController::OnDiscardItem(BathItem& item) {
    // Discarding some other item must not clear the target.
    if (IsTarget(item))
        SetTarget(nullptr);
}

void BathBehaviourController::OnItemEnterTub(BathItem& item) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    if (!puppet || !CanChangeFaceBehaviour())
        return;
    bool withinReach = ItemIsWithinReach(item);
    if (dynamic_cast<BathToy*>(&item)) {
        if (withinReach) {
            puppet->Mood = MoodKey::VeryHigh;
        } else {
            puppet->FlipMood();
            // A toy that lands out of reach also resets the body to idle; the other cases keep the
            // body behaviour they find.
            puppet->SetBodyBehaviour<BabyPuppet::IdleBodyBehaviour>();
        }
    } else if (withinReach) {
        puppet->SetRandomMood(MoodKey::VeryLow, MoodKey::Low);
    } else {
        // A non-toy out of reach leaves the mood neutral while it is within the camera's width,
        // and raises it beyond that.
        puppet->Mood = item.IsWithinCameraWidth() ? MoodKey::Neutral : MoodKey::High;
    }
    SetTarget(&item);
    SetFaceBehaviour(BathEvent::OnSplashItem);
}

void BathBehaviourController::OnItemExitTub(BathItem& item) {
    // Leaving the tub counts as a new grab only while the splash face is still showing.
    if (CanChangeFaceBehaviour() && IsCurrentFaceBehaviour(BathEvent::OnSplashItem))
        OnGrabItem(item);
}

void BathBehaviourController::OnScrub(BathItem& item) {
    // Each scrub restarts the countdown. With a WinceDuration of 0.5, scrubs at 10.0 and 10.3 hold
    // the wash face until just after 10.8.
    WashTime = Engine::Time::Now();
    SetTarget(&item);
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetBodyBehaviour<BabyPuppet::AvoidBodyBehaviour>();
    SetFaceBehaviour(BathEvent::OnWash);
}

void BathBehaviourController::OnRinse(BathItem& item) {
    OnScrub(item);
    // Panic adds up over repeated rinses until UpdateWashTimer clears it; plain scrubbing adds
    // none.
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->PanicLevel += PANIC_PER_RINSE;
}

void BathBehaviourController::OnPoke() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    if (!puppet || !CanChangeFaceBehaviour())
        return;
    SetTarget(nullptr);
    puppet->SetBodyBehaviour<BabyPuppet::IdleBodyBehaviour>();
    SetFaceBehaviour(BathEvent::OnPoke, true);
}

// ---- Frame

void BathBehaviourController::OnUpdate() {
    // The wash timer runs first, so a wash that ends in this frame has already given up its face
    // when boredom is checked.
    UpdateWashTimer();
    UpdateBored();
}

void BathBehaviourController::UpdateWashTimer() {
    if (!(WashTimeElapsed() > WinceDuration))
        return;
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->PanicLevel = 0;
    // Once this face is current, WashTimeElapsed reads 0, so the block is not entered again until
    // the next wash.
    SetFaceBehaviour(BathEvent::OnWashEnd);
}

void BathBehaviourController::UpdateBored() {
    // OnPoke applies its own guard, so boredom cannot break into a wash.
    if (IsBored())
        OnPoke();
}

}  // namespace Pudlet::Bath
