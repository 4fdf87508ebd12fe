/*
 * Turns bottle events into what the puppet shows: its target, mood, body and face. The handlers go
 * through a few shared setters, which look the puppet up and do nothing without one. The puppet's
 * target is the central state: it decides which bottle the drag and drop handlers answer to, and
 * once it is empty OnUpdate puts the body back to idle. Handlers set only a panic target; OnUpdate
 * moves the puppet's panic level towards it and then checks for boredom, which picks or drops a
 * bottle without any event.
 */
#include "pudlet/activities/drink/puppet_master.h"

#include <algorithm>

#include "foundation/math/easing.h"
#include "platform/device/random.h"
#include "platform/math/math.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/drink/bottle.h"
#include "pudlet/activities/drink/drink_scene_controller.h"
#include "pudlet/activity/activity_baby_chooser.h"
#include "pudlet/puppet/body_behaviour.h"
#include "pudlet/puppet/face/face.h"
#include "pudlet/puppet/face/face_behaviour.h"
#include "pudlet/puppet/face/face_expression.h"
#include "pudlet/puppet/face/face_part.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/torso.h"

namespace Pudlet::Drink {

ENGINE_REGISTER(DrinkAppealData, "Pudlet.Drink.DrinkAppealData");
ENGINE_REGISTER(CustomPuppetData, "Pudlet.Drink.CustomPuppetData");
ENGINE_REGISTER(PuppetMaster, "Pudlet.Drink.PuppetMaster");

using BabyPuppet::MoodKey;

void DrinkAppealData::Describe(Engine::Schema<DrinkAppealData>& schema) {
    schema.Field("Mood", &DrinkAppealData::Mood);
    schema.Field("Amount", &DrinkAppealData::Amount);
    schema.Field("Time", &DrinkAppealData::Time);
}

void CustomPuppetData::Describe(Engine::Schema<CustomPuppetData>& schema) {
    schema.Field("Baby", &CustomPuppetData::Baby);
    schema.Field("MouthOffset", &CustomPuppetData::MouthOffset);
}

void PuppetMaster::Describe(Engine::Schema<PuppetMaster>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("DrinkFocus", &PuppetMaster::m_DrinkFocus);
    schema.Field("MinExpressionDuration", &PuppetMaster::m_MinExpressionDuration);
    schema.Field("TimeUntilBored", &PuppetMaster::m_TimeUntilBored);
    schema.Field("PanicResponse", &PuppetMaster::m_PanicResponse);
    schema.Field("PanicFalloff", &PuppetMaster::m_PanicFalloff);
    schema.Field("DrinkAmounts", &PuppetMaster::m_DrinkAmounts);
    schema.Field("CustomPuppetSettings", &PuppetMaster::m_CustomPuppetSettings);
    schema.Field("GiveBottleCollider", &PuppetMaster::m_GiveBottleCollider);
    schema.Field("Puppet", &PuppetMaster::m_Puppet);
}

void PuppetMaster::Reset() {
    m_MinExpressionDuration = 0.5f;
}

// ---- Lookups

DrinkSceneController* PuppetMaster::Scene() const {
    return DrinkSceneController::Current();
}

BabyPuppet::Puppet* PuppetMaster::GetPuppet() {
    return Engine::CachedInChildren(m_Puppet, GetNode());
}

Engine::Collider2D* PuppetMaster::GiveBottleCollider() {
    return Engine::CachedOnNode(m_GiveBottleCollider, GetNode());
}

// Any link from puppet to face to mouth may be missing; a null result covers all of these cases.
Engine::Node* PuppetMaster::MouthTransform() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    BabyPuppet::Face* face = puppet ? puppet->GetFace() : nullptr;
    BabyPuppet::FacePart* mouth = face ? face->GetPart(BabyPuppet::FacePartKey::Mouth) : nullptr;
    return mouth ? &mouth->Transform() : nullptr;
}

Engine::Vector3 PuppetMaster::PuppetPosition() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    return puppet ? puppet->Transform().Position() : Engine::Vector3(0.0f);
}

const std::map<MoodKey, DrinkAppealData>& PuppetMaster::DrinkAmounts() {
    // Built on first use and then kept, so later changes to the authored list are not picked up.
    // Every mood starts with the struct's defaults and authored entries overwrite theirs: a single
    // entry giving High 0.5 leaves the other moods at 0.35. Of two entries for one mood the later
    // wins.
    if (m_DrinkAmountsByMood.empty()) {
        for (int mood = 0; mood < BabyPuppet::MOOD_COUNT; ++mood)
            m_DrinkAmountsByMood[static_cast<MoodKey>(mood)] = {static_cast<MoodKey>(mood)};
        for (const DrinkAppealData& data : m_DrinkAmounts)
            m_DrinkAmountsByMood[data.Mood] = data;
    }
    return m_DrinkAmountsByMood;
}

DrinkAppealData PuppetMaster::DrinkAmountFor(MoodKey mood) {
    const auto& amounts = DrinkAmounts();
    auto found = amounts.find(mood);
    return found != amounts.end() ? found->second : DrinkAppealData{mood};
}

const std::map<BabyPuppet::BabyName, CustomPuppetData>& PuppetMaster::CustomPuppetSettings() {
    // Filled in the same way as the drink amounts: defaults for baby values 0 to 3 first, then the
    // authored entries over them.
    if (m_CustomPuppetSettingsByBaby.empty()) {
        for (int baby = 0; baby < 4; ++baby)
            m_CustomPuppetSettingsByBaby[static_cast<BabyPuppet::BabyName>(baby)] = {
                static_cast<BabyPuppet::BabyName>(baby)};
        for (const CustomPuppetData& data : m_CustomPuppetSettings)
            m_CustomPuppetSettingsByBaby[data.Baby] = data;
    }
    return m_CustomPuppetSettingsByBaby;
}

Engine::Vector2 PuppetMaster::CustomMouthOffset() {
    const auto& settings = CustomPuppetSettings();
    auto found = settings.find(Activity::ActivityBabyChooser::ActiveBaby());
    return found != settings.end() ? found->second.MouthOffset : Engine::Vector2(0.0f);
}

// ---- Steering the puppet

void PuppetMaster::SetTarget(Bottle* bottle) {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetTarget(bottle ? &bottle->GetNode() : nullptr);
}

// Null asks whether the puppet has no target at all. Without a puppet the answer is false, even
// for null.
bool PuppetMaster::IsTargetBottle(Bottle* bottle) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    if (!puppet)
        return false;
    return bottle ? puppet->Target() == &bottle->GetNode() : puppet->Target() == nullptr;
}

void PuppetMaster::SetMood(MoodKey mood) {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetMood(mood);
}

void PuppetMaster::SetIdleBody() {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetBodyBehaviour<BabyPuppet::IdleBodyBehaviour>();
}

void PuppetMaster::SetBodyBehaviourByItem(Bottle& bottle) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    if (!puppet)
        return;
    // There is no default case, so a mood added to the enum leaves the body as it was until it
    // gets a case here.
    switch (bottle.Appeal()) {
        case MoodKey::VeryLow:
        case MoodKey::Low:
            puppet->SetBodyBehaviour<BabyPuppet::AvoidBodyBehaviour>();
            break;
        case MoodKey::High:
        case MoodKey::VeryHigh:
            puppet->SetBodyBehaviour<BabyPuppet::ReachBodyBehaviour>();
            break;
        case MoodKey::Neutral:
            puppet->SetBodyBehaviour<BabyPuppet::IdleBodyBehaviour>();
            break;
    }
}

bool PuppetMaster::IsTooEarlyForFaceChange() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    BabyPuppet::FaceExpression* expression = puppet ? puppet->GetFaceExpression() : nullptr;
    // No expression counts as shown for zero seconds.
    float shown = expression ? expression->TimeSinceEnabled() : 0.0f;
    return m_NewBottleHasBeenTargeted && shown < m_MinExpressionDuration;
}

void PuppetMaster::SetFaceBehaviour(const std::string& name, bool retrigger) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    if (!puppet || IsTooEarlyForFaceChange())
        return;
    // Without retrigger a request for the behaviour already running is dropped, so repeated events
    // do not set it again.
    if (retrigger || !IsCurrentFaceBehaviour(name))
        puppet->SetFaceBehaviour(name);
}

void PuppetMaster::SetFaceBehaviour(DrinkEvent event, bool retrigger) {
    SetFaceBehaviour(BehaviourName(event), retrigger);
}

bool PuppetMaster::IsCurrentFaceBehaviour(const std::string& name) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    BabyPuppet::PuppetBehaviour* current = puppet ? puppet->FaceBehaviour() : nullptr;
    // Behaviours are told apart by their node's name, so renaming such a node breaks the match
    // with the event names and with IDLE.
    return current && current->GetNode().Name() == name;
}

// The drinking face holds back pickups, pokes and the mood and face change of a drop. The
// drink-end handlers do not ask, which is how they can replace it.
bool PuppetMaster::CanChangeFaceBehaviour() {
    return !IsCurrentFaceBehaviour(BehaviourName(DrinkEvent::OnDrink));
}

Bottle* PuppetMaster::GetRandomBottle() {
    DrinkSceneController* scene = Scene();
    Engine::Node& root = scene ? scene->GetNode() : GetNode();
    std::vector<Bottle*> candidates;
    for (Bottle* bottle : root.GetComponentsInChildren<Bottle>())
        if (!bottle->IsEmpty() && !bottle->IsMarkedForDestroy())
            candidates.push_back(bottle);
    if (candidates.empty())
        return nullptr;
    // Relies on the integer range leaving out its upper end: three candidates give index 0, 1 or
    // 2.
    return candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

// ---- Events

void PuppetMaster::OnPickupBottle(Bottle& bottle) {
    if (!CanChangeFaceBehaviour())
        return;
    SetMood(bottle.Appeal());
    SetTarget(&bottle);
    SetBodyBehaviourByItem(bottle);
}

void PuppetMaster::OnDragBottle(Bottle& bottle) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    if (!puppet)
        return;
    // Makes up for a pickup that was refused during the drinking face, as soon as the target is
    // empty and the face allows it.
    if (!puppet->Target())
        OnPickupBottle(bottle);
    // Only the watched bottle drives panic; dragging a second one leaves the panic target alone.
    if (!IsTargetBottle(&bottle))
        return;
    BabyPuppet::Torso* torso = puppet->GetTorso();
    Engine::Vector2 tip = torso ? torso->RestingEndPoint() : Engine::Vector2(puppet->Transform().Position());
    float distance = glm::distance(Engine::Vector2(bottle.GetNode().Position()), tip);
    // Panic grows as the bottle nears the torso's tip. With the default falloff of 0.5, distance 0
    // gives 1, distance 1 gives 0.5, and 2 or more gives 0.
    m_PanicTarget = KavoEasing::Sine::EaseInOut(1, 0, Engine::Math::Clamp01(distance * m_PanicFalloff));
}

void PuppetMaster::OnDropBottle(Bottle& bottle) {
    if (!IsTargetBottle(&bottle))
        return;
    m_PanicTarget = 0;
    SetTarget(nullptr);
    if (CanChangeFaceBehaviour()) {
        // The maximum relies on the moods being ordered from least to most liked: VeryLow and Low
        // become Neutral before the flip, while High and VeryHigh go in unchanged.
        SetMood(std::max(MoodKey::Neutral, bottle.Appeal()));
        if (BabyPuppet::Puppet* puppet = GetPuppet())
            puppet->FlipMood();
        SetFaceBehaviour(DrinkEvent::OnDropBottle);
    }
    SetIdleBody();
}

void PuppetMaster::OnGiveBottle(Bottle& bottle) {
    if (IsTargetBottle(&bottle)) {
        m_PanicTarget = 0;
        SetTarget(nullptr);
    }
    SetMood(bottle.Appeal());
    SetIdleBody();
    SetFaceBehaviour(DrinkEvent::OnGiveBottle);
    // Drinking counts from the give, before the first OnDrink, and lasts until a drink-end handler
    // or SetIsDrinking clears it.
    m_IsDrinking = true;
}

void PuppetMaster::OnDrink() {
    SetFaceBehaviour(DrinkEvent::OnDrink);
    SetIdleBody();
    // The target is now the focus node instead of a bottle, so IsTargetBottle stops matching the
    // bottle being drunk.
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetTarget(m_DrinkFocus.Get());
    m_IsDrinking = true;
}

void PuppetMaster::OnDrinkEndByBaby(Bottle& bottle) {
    SetTarget(nullptr);
    SetIdleBody();
    SetFaceBehaviour(bottle.IsEmpty() ? DrinkEvent::OnDrinkEndByEmpty : DrinkEvent::OnDrinkEndByBaby);
    m_IsDrinking = false;
}

void PuppetMaster::OnDrinkEndByPlayer(Bottle& bottle) {
    m_PanicTarget = 0;
    BabyPuppet::Puppet* puppet = GetPuppet();
    // A liked bottle that is taken away stays the target and the body reaches after it; at Neutral
    // or below the puppet lets it go.
    if (bottle.Appeal() > MoodKey::Neutral) {
        SetTarget(&bottle);
        if (puppet)
            puppet->SetBodyBehaviour<BabyPuppet::ReachBodyBehaviour>();
    } else {
        SetTarget(nullptr);
        SetIdleBody();
    }
    SetFaceBehaviour(DrinkEvent::OnDrinkEndByPlayer);
    m_IsDrinking = false;
}

void PuppetMaster::OnPoke() {
    if (!CanChangeFaceBehaviour())
        return;
    SetIdleBody();
    // Retriggered so that a poke during the poke face sets it again instead of being dropped as
    // already running.
    SetFaceBehaviour(DrinkEvent::OnPoke, true);
}

void PuppetMaster::FinishedSingleTakeAnim() {
    SetFaceBehaviour(IDLE);
}

// ---- Every frame

void PuppetMaster::OnUpdate() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    if (!puppet)
        return;
    // Reaching and avoiding need something to reach for or avoid. However the target was lost, the
    // body goes back to idle here, and the type check keeps that from being repeated each frame. A
    // missing body behaviour also gets the idle one.
    if (!puppet->Target() && !dynamic_cast<BabyPuppet::IdleBodyBehaviour*>(puppet->BodyBehaviour()))
        SetIdleBody();
    UpdatePanic();
    UpdateBored();
}

void PuppetMaster::UpdatePanic() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    // Closes a fixed share of the gap per frame, so the change is quick at first, then slows, and
    // its pace follows the frame rate. With response 0.1 and target 1 the level runs 0, 0.1, 0.19,
    // 0.271.
    puppet->PanicLevel += m_PanicResponse * (m_PanicTarget - puppet->PanicLevel);
}

// Needs a puppet, which OnUpdate has checked before it gets here through UpdateBored.
bool PuppetMaster::IsBored() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    BabyPuppet::PuppetBehaviour* face = puppet->FaceBehaviour();
    // Having no target is enough to count as idle. With a target, the face must be the idle or the
    // bored one; any other means the puppet is busy with the bottle.
    bool idle =
        !puppet->Target() || IsCurrentFaceBehaviour(BehaviourName(DrinkEvent::OnBored)) || IsCurrentFaceBehaviour(IDLE);
    if (!idle || !face)
        return false;
    // A face with no expression yet counts as shown for no time.
    BabyPuppet::FaceExpression* expression = puppet->GetFaceExpression();
    float shown = expression ? expression->TimeSinceEnabled() : 0.0f;
    // Both the behaviour and its expression must have been up for the full time, 6 s by default,
    // so a recent change of either puts boredom off.
    return face->TimeSinceEnabled() >= m_TimeUntilBored && shown >= m_TimeUntilBored;
}

void PuppetMaster::UpdateBored() {
    if (!IsBored())
        return;
    BabyPuppet::Puppet* puppet = GetPuppet();
    // Boredom alternates: with no target the puppet looks at a random bottle, and with one it
    // looks away. If there is no usable bottle, only the face changes.
    if (!puppet->Target()) {
        if (Bottle* bottle = GetRandomBottle()) {
            SetMood(bottle->Appeal());
            SetTarget(bottle);
            SetBodyBehaviourByItem(*bottle);
        }
    } else {
        SetMood(MoodKey::Neutral);
        SetTarget(nullptr);
        SetIdleBody();
    }
    // The bored face may already be running from the last round; without retrigger this request
    // would then be dropped.
    SetFaceBehaviour(DrinkEvent::OnBored, true);
}

}  // namespace Pudlet::Drink
