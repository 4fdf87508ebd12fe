/*
 * Turns party events into calls on the puppet that set its look target, face behaviour, body
 * behaviour and, for some events, its panic level. The puppet is looked up below this node and
 * cached, and without one the reactions leave face, body and gaze alone. OnStart has to run before
 * LookAt or OnUnwrapGift can turn the gaze to a fixed point, since it creates the node they place.
 * OnUpdate watches the puppet's state rather than the events, and ends a gaze that has lasted too
 * long on an idle face.
 */
#include "pudlet/activities/birthday/puppet_master.h"

#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/birthday/gift.h"
#include "pudlet/puppet/body_behaviour.h"
#include "pudlet/puppet/face/face_expression.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/puppet_behaviour.h"

namespace Pudlet::Birthday {

ENGINE_REGISTER(PuppetMaster, "Pudlet.Birthday.PuppetMaster");

void PuppetMaster::Describe(Engine::Schema<PuppetMaster>& schema) {
    schema.Base<Engine::Component>();
}

BabyPuppet::Puppet* PuppetMaster::GetPuppet() {
    return Engine::CachedInChildren(m_Puppet, GetNode());
}

// Faces are told apart by the name of the node that holds the behaviour, so that node must be
// called "Idle" for the timer in OnUpdate to run down.
std::string PuppetMaster::CurrentFace() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    BabyPuppet::PuppetBehaviour* face = puppet ? puppet->FaceBehaviour() : nullptr;
    return face ? face->GetNode().Name() : std::string();
}

bool PuppetMaster::IsSadOrCrying(const BabyPuppet::FaceExpression* expression) {
    if (!expression)
        return false;
    const std::string& name = expression->Name();
    std::string baby;
    for (const auto& [text, value] : Engine::EnumNames<BabyPuppet::BabyName>::Values())
        if (value == expression->BabyName)
            baby = text;
    // A name too short to hold a mood after the baby's name holds neither.
    if (name.size() < baby.size() + 3)
        return false;
    // Only the length of the baby's name counts; the prefix itself is not compared. With a
    // four-letter name the mood is letters five to seven, so the expression's name needs at least
    // seven letters.
    std::string mood = name.substr(baby.size(), 3);
    return mood == "Cry" || mood == "Sad";
}

bool PuppetMaster::IsSadOrCrying() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    return IsSadOrCrying(puppet ? puppet->GetFaceExpression() : nullptr);
}

void PuppetMaster::SetFace(const std::string& name) {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetFaceBehaviour(name);
}

void PuppetMaster::SetIdleBody() {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetBodyBehaviour<BabyPuppet::IdleBodyBehaviour>();
}

void PuppetMaster::SetTarget(Engine::Node* node) {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetTarget(node);
}

// Copies the position to the controller's own node instead of targeting the node given, so the
// gaze stays on that spot if the node moves on.
void PuppetMaster::LookAt(const Engine::Node& node) {
    if (Engine::Node* look = m_LookTarget.Get()) {
        look->SetPosition(node.Position());
        SetTarget(look);
    }
}

// ---- Reactions

void PuppetMaster::Idle() {
    SetTarget(nullptr);
    SetIdleBody();
    // A sad or crying baby keeps its face; only its gaze and body go back to rest.
    if (!IsSadOrCrying())
        SetFace(IDLE);
}

void PuppetMaster::OnNewGift(Engine::Node& gift) {
    if (IsSadOrCrying()) {
        SetTarget(nullptr);
    } else {
        SetTarget(&gift);
        SetFace("OnNewGift");
    }
    SetIdleBody();
}

void PuppetMaster::OnGrabGift(Gift& gift) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    if (!puppet)
        return;
    puppet->SetTarget(&gift.GetNode());
    puppet->SetFaceBehaviour(gift.FaceReaction());
    puppet->SetBodyBehaviour(gift.BodyReaction());
    puppet->PanicLevel = Engine::Random::Range(0.0f, 1.0f);
}

void PuppetMaster::OnDroppedGift(Gift&) {
    SetFace(IDLE);
}

void PuppetMaster::OnDiscardGift(Engine::Node& gift) {
    LookAt(gift);
    SetIdleBody();
    SetFace("OnDiscardGift");
}

void PuppetMaster::OnUnwrapGift(bool lookUp) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    if (Engine::Node* look = m_LookTarget.Get(); look && puppet) {
        look->SetPosition(puppet->GetNode().Position() - Engine::Vector3(0, UnwrapLookDepth, 0));
        puppet->SetTarget(look);
    }
    SetIdleBody();
    if (puppet)
        puppet->PanicLevel = 1;
    SetFace(lookUp ? "OnUnwrapGiftLookUp" : "OnUnwrapGift");
}

void PuppetMaster::OnGiftOpened(Gift& gift) {
    SetFace("OnOpenGift");
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetBodyBehaviour<BabyPuppet::ReachBodyBehaviour>();
    SetTarget(gift.LookTarget());
}

void PuppetMaster::Eat(Gift&) {
    SetFace("OnEat");
    SetTarget(nullptr);
}

void PuppetMaster::OnBalloonPop(Engine::Node& balloon) {
    LookAt(balloon);
    BabyPuppet::Puppet* puppet = GetPuppet();
    if (!puppet)
        return;
    // The draw gives 0 to 9, so the happy reaction comes on 6, 7, 8 and 9, four times in ten.
    if (Engine::Random::Range(0, 10) > 5) {
        puppet->SetFaceBehaviour("OnBalloonPopHappy");
        puppet->SetBodyBehaviour(IDLE);
    } else {
        puppet->SetFaceBehaviour("OnBalloonPopScared");
        puppet->SetBodyBehaviour("Avoid");
    }
    puppet->PanicLevel = Engine::Random::Range(0.0f, 0.3f);
}

// Clears whatever target is set when the wait ends, even one that a later reaction has set in the
// meantime.
Engine::Routine PuppetMaster::ResetLookTargetAsync() {
    co_await Engine::Seconds(LookTargetTime);
    SetTarget(nullptr);
}

// ---- Frame

void PuppetMaster::OnStart() {
    Engine::Node& look = Engine::Node::Create("LookTarget", &GetNode());
    look.SetLocalPosition(Engine::Vector3(0.0f));
    m_LookTarget = &look;
    SetTarget(nullptr);
    SetFace(IDLE);
    SetIdleBody();
    IdleTimer = IdleTime;
}

void PuppetMaster::OnUpdate() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    // Only an unbroken stare counts: a frame without a target, or with another face than the idle
    // one, puts the timer back to its full five seconds.
    if (puppet && puppet->Target() && CurrentFace() == IDLE) {
        IdleTimer -= Engine::Time::DeltaTime();
        if (IdleTimer <= 0) {
            puppet->SetTarget(nullptr);
            SetFace("OnCantReachGift");
            SetIdleBody();
            IdleTimer = IdleTime;
        }
        return;
    }
    IdleTimer = IdleTime;
}

}  // namespace Pudlet::Birthday
