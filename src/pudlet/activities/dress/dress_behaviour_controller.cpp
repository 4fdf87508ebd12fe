/*
 * Turns what happens to dress items into the baby's mood, gaze target, body and face behaviour,
 * and panic. Item events call the setters, which do nothing without a puppet; the puppet itself
 * holds the current target and behaviours, so the checks read them back from it. Grab, discard and
 * reveal hold back some of their reaction until the playing expression has lasted
 * MinExpressionDuration, while apply and remove react at once. OnUpdate eases panic towards
 * PanicTarget and, after a quiet spell, moves between noticing a free item and looking at nothing.
 */
#include "pudlet/activities/dress/dress_behaviour_controller.h"

#include <algorithm>
#include <vector>

#include "foundation/math/easing.h"
#include "platform/device/random.h"
#include "platform/math/math.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/dress/dress_item.h"
#include "pudlet/puppet/face/face_expression.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/puppet_behaviour.h"
#include "pudlet/puppet/torso.h"

namespace Pudlet::Dress {

ENGINE_REGISTER(DressBehaviourController, "Pudlet.Dress.DressBehaviourController");

void DressBehaviourController::Describe(Engine::Schema<DressBehaviourController>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("MinExpressionDuration", &DressBehaviourController::MinExpressionDuration);
    schema.Field("TimeUntilBored", &DressBehaviourController::TimeUntilBored);
    schema.Field("PanicResponse", &DressBehaviourController::PanicResponse);
    schema.Field("PanicFalloff", &DressBehaviourController::PanicFalloff);
}

BabyPuppet::Puppet* DressBehaviourController::GetPuppet() {
    return Engine::CachedInChildren(m_Puppet, GetNode());
}

// ---- Guards and setters

void DressBehaviourController::SetMood(BabyPuppet::MoodKey mood) {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetMood(mood);
}

void DressBehaviourController::SetTarget(DressItem* item) {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetTarget(item ? &item->GetNode() : nullptr);
}

// A null item asks whether there is no target; this also holds when there is no puppet.
bool DressBehaviourController::IsCurrentTarget(DressItem* item) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    Engine::Node* target = puppet ? puppet->Target() : nullptr;
    return item ? target == &item->GetNode() : target == nullptr;
}

std::string DressBehaviourController::BehaviourName(DressEvent dressEvent) {
    return DressEventName(dressEvent);
}

bool DressBehaviourController::IsCurrentBodyBehaviour(const std::string& name) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    BabyPuppet::PuppetBehaviour* body = puppet ? puppet->BodyBehaviour() : nullptr;
    return body && body->GetNode().Name() == name;
}

bool DressBehaviourController::IsCurrentFaceBehaviour(DressEvent dressEvent) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    BabyPuppet::PuppetBehaviour* face = puppet ? puppet->FaceBehaviour() : nullptr;
    return face && face->GetNode().Name() == BehaviourName(dressEvent);
}

// Behaviours are told apart by their node's name. Without retrigger, asking for the one already
// running leaves it to play on.
void DressBehaviourController::SetBodyBehaviour(const std::string& name, bool retrigger) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    if (puppet && (retrigger || !IsCurrentBodyBehaviour(name)))
        puppet->SetBodyBehaviour(name);
}

void DressBehaviourController::SetBodyBehaviourByItem(DressItem& item) {
    switch (item.Appeal) {
        case BabyPuppet::MoodKey::VeryLow:
        case BabyPuppet::MoodKey::Low:
            SetBodyBehaviour(AVOID);
            break;
        case BabyPuppet::MoodKey::High:
        case BabyPuppet::MoodKey::VeryHigh:
            SetBodyBehaviour(REACH);
            break;
        case BabyPuppet::MoodKey::Neutral:
            SetBodyBehaviour(IDLE);
            break;
    }
}

void DressBehaviourController::SetFaceBehaviour(DressEvent dressEvent, bool retrigger) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    if (puppet && (retrigger || !IsCurrentFaceBehaviour(dressEvent)))
        puppet->SetFaceBehaviour(BehaviourName(dressEvent));
}

bool DressBehaviourController::CanChangeFaceExpression() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    BabyPuppet::FaceExpression* expression = puppet ? puppet->GetFaceExpression() : nullptr;
    // No expression playing is nothing to wait for.
    return !expression || expression->TimeSinceEnabled() >= MinExpressionDuration;
}

// ---- Item events

void DressBehaviourController::OnGrabItem(DressItem& item) {
    // Returning here leaves the target as it was; if that is none, OnDragItem tries the grab again
    // until the expression is old enough.
    if (!CanChangeFaceExpression())
        return;
    SetMood(item.Appeal);
    SetTarget(&item);
    SetBodyBehaviourByItem(item);
    SetFaceBehaviour(DressEvent::OnGrabItem);
}

void DressBehaviourController::OnDragItem(DressItem& item) {
    if (IsCurrentTarget(nullptr))
        OnGrabItem(item);
    if (!IsCurrentTarget(&item))
        return;
    BabyPuppet::Puppet* puppet = GetPuppet();
    BabyPuppet::Torso* torso = puppet ? puppet->GetTorso() : nullptr;
    if (!torso)
        return;
    float d = glm::distance(item.Position(), torso->RestingEndPoint());
    // Panic is 1 at the torso's end point and falls to 0 at a distance of 1 / PanicFalloff: with a
    // falloff of 0.5, a distance of 1 gives 0.5 and 2 or more gives 0.
    PanicTarget = KavoEasing::Sine::EaseInOut(1, 0, Engine::Math::Clamp01(d * PanicFalloff));
}

void DressBehaviourController::OnDiscardItem(DressItem& item) {
    if (!IsCurrentTarget(&item))
        return;
    PanicTarget = 0;
    SetTarget(nullptr);
    if (CanChangeFaceExpression()) {
        // An appeal below Neutral is raised to Neutral before the flip; this needs the values of
        // MoodKey to rise from VeryLow to VeryHigh.
        SetMood(std::max(BabyPuppet::MoodKey::Neutral, item.Appeal));
        if (BabyPuppet::Puppet* puppet = GetPuppet())
            puppet->FlipMood();
        SetFaceBehaviour(DressEvent::OnDiscardItem);
    }
    SetBodyBehaviour(IDLE);
}

void DressBehaviourController::OnApplyItem(DressItem& item) {
    if (IsCurrentTarget(&item)) {
        PanicTarget = 0;
        SetTarget(nullptr);
    }
    SetMood(item.Appeal);
    SetBodyBehaviour(IDLE);
    // Retriggering replays the face when two items are put on in a row.
    SetFaceBehaviour(DressEvent::OnAttachItem, true);
}

void DressBehaviourController::OnRemoveItem(DressItem& item) {
    SetMood(item.Appeal);
    SetTarget(&item);
    SetBodyBehaviourByItem(item);
    SetFaceBehaviour(DressEvent::OnRemoveItem);
}

void DressBehaviourController::OnPoke() {
    SetTarget(nullptr);
    SetFaceBehaviour(DressEvent::OnPoke, true);
}

void DressBehaviourController::OnNoticeRevealItem(DressItem& item) {
    // The gaze turns at once; only the mood step waits for the expression.
    SetTarget(&item);
    if (!CanChangeFaceExpression())
        return;
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->ApplyMoodChange(BabyPuppet::MoodChange::StepUp);
}

// ---- Boredom

bool DressBehaviourController::IsBored() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    if (!puppet)
        return false;
    // With a target, boredom needs the bored face to be on, as it is once OnUpdate has noticed a
    // random item; the face of a grab keeps the baby attentive.
    if (!IsCurrentTarget(nullptr) && !IsCurrentFaceBehaviour(DressEvent::OnBored))
        return false;
    BabyPuppet::PuppetBehaviour* face = puppet->FaceBehaviour();
    if (!face || face->TimeSinceEnabled() < TimeUntilBored)
        return false;
    BabyPuppet::FaceExpression* expression = puppet->GetFaceExpression();
    return !expression || expression->TimeSinceEnabled() >= TimeUntilBored;
}

DressItem* DressBehaviourController::GetRandomItem() {
    std::vector<DressItem*> free;
    for (DressItem* item : GetNode().GetComponentsInChildren<DressItem>())
        if (!item->IsGrabbed() && !item->IsAttached())
            free.push_back(item);
    if (free.empty())
        return nullptr;
    // Relies on Range leaving out its upper bound: three free items need an index of 0, 1 or 2.
    return free[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(free.size())))];
}

void DressBehaviourController::NoticeRandomItem() {
    DressItem* item = GetRandomItem();
    if (!item)
        return;
    SetMood(item->Appeal);
    SetTarget(item);
    SetBodyBehaviourByItem(*item);
}

void DressBehaviourController::OnUpdate() {
    // Closes a fixed share of the gap per update: with PanicResponse 0.1 and a target of 1, the
    // level goes 0, 0.1, 0.19.
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->PanicLevel += PanicResponse * (PanicTarget - puppet->PanicLevel);
    if (!IsBored())
        return;
    if (IsCurrentTarget(nullptr)) {
        NoticeRandomItem();
    } else {
        SetMood(BabyPuppet::MoodKey::Neutral);
        SetTarget(nullptr);
        SetBodyBehaviour(IDLE);
    }
    // Without the retrigger a bored face already on would keep its age, IsBored would stay true,
    // and the target could change on each update.
    SetFaceBehaviour(DressEvent::OnBored, true);
}

}  // namespace Pudlet::Dress
