/*
 * Chooses the expression for the puppet's mood, hands it to the face animator and steers the eyes.
 * On activation the special counter advances and the mood may change; an update then picks the
 * special or the base expression, sets it if it differs from the animator's, and steps the
 * animator. The derived behaviours run that base update first and then give the look controller
 * its order, except the gift one, which gives none.
 */
#include "pudlet/puppet/face/face_behaviour.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/scene/node.h"
#include "pudlet/puppet/face/face.h"
#include "pudlet/puppet/face/face_animator.h"
#include "pudlet/puppet/face/look_controller.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/puppet_behaviour_controller.h"

namespace Pudlet::BabyPuppet {

// Two pi times 4: a sine of this times the seconds swings four times a second.
constexpr float EIGHT_PI = 25.132742f;

ENGINE_REGISTER(FaceBehaviour, "Pudlet.BabyPuppet.FaceBehaviour");
ENGINE_REGISTER(FollowFaceBehaviour, "Pudlet.BabyPuppet.FollowFaceBehaviour");
ENGINE_REGISTER(AvoidFaceBehaviour, "Pudlet.BabyPuppet.AvoidFaceBehaviour");
ENGINE_REGISTER(ForwardFaceBehaviour, "Pudlet.BabyPuppet.ForwardFaceBehaviour");
ENGINE_REGISTER(OpenGiftFaceBehaviour, "Pudlet.BabyPuppet.OpenGiftFaceBehaviour");

void FaceBehaviour::Describe(Engine::Schema<FaceBehaviour>& schema) {
    schema.Base<PuppetBehaviour>();
    schema.Field("MoodMode", &FaceBehaviour::MoodMode);
    schema.Field("MoodChangeProbability", &FaceBehaviour::MoodChangeProbability);
    schema.Field("MoodChange", &FaceBehaviour::MoodChange);
    schema.Field("MoodValue", &FaceBehaviour::MoodValue);
    schema.Field("IsMoody", &FaceBehaviour::IsMoody);
    schema.Field("Expressions", &FaceBehaviour::m_Expressions);
    // Loading writes the member directly, so OnLoaded passes it through SetSpecialFrequency to
    // bring it into range.
    schema.Field("SpecialFrequency", &FaceBehaviour::m_SpecialFrequency);
    schema.Field("SpecialExpressionCollections", &FaceBehaviour::m_SpecialExpressionCollections);
}

void FollowFaceBehaviour::Describe(Engine::Schema<FollowFaceBehaviour>& schema) {
    schema.Base<FaceBehaviour>();
}

void AvoidFaceBehaviour::Describe(Engine::Schema<AvoidFaceBehaviour>& schema) {
    schema.Base<FaceBehaviour>();
}

void ForwardFaceBehaviour::Describe(Engine::Schema<ForwardFaceBehaviour>& schema) {
    schema.Base<FaceBehaviour>();
}

void OpenGiftFaceBehaviour::Describe(Engine::Schema<OpenGiftFaceBehaviour>& schema) {
    schema.Base<FaceBehaviour>();
}

// Pads with null entries so that a mood can be used as an index without a check. Longer lists are
// not cut.
std::vector<std::shared_ptr<FaceExpression>>& FaceBehaviour::Expressions() {
    if (m_Expressions.size() < MOOD_COUNT)
        m_Expressions.resize(MOOD_COUNT);
    return m_Expressions;
}

std::vector<FaceExpressionCollection>& FaceBehaviour::SpecialExpressionCollections() {
    if (m_SpecialExpressionCollections.size() < MOOD_COUNT)
        m_SpecialExpressionCollections.resize(MOOD_COUNT);
    return m_SpecialExpressionCollections;
}

void FaceBehaviour::SetSpecialFrequency(float frequency) {
    // Has to stay within 0 to 1 because IsSpecial compares it with a fraction: 0 is then never
    // special and 1 is special on every activation.
    m_SpecialFrequency = std::clamp(frequency, 0.0f, 1.0f);
}

void FaceBehaviour::SetSpecialTimeElapsed(float value) {
    // Only the fraction is kept, which spreads the specials evenly. At frequency 0.25, starting
    // from 0, activations give 0.25, 0.5, 0.75 and 0; only the fourth is below 0.25 and so
    // special.
    m_SpecialTimeElapsed = std::fmod(value, 1.0f);
}

MoodKey FaceBehaviour::Mood() {
    Puppet* puppet = GetPuppet();
    return puppet ? puppet->Mood : MoodKey::VeryLow;
}

FaceAnimator* FaceBehaviour::GetFaceAnimator() {
    Puppet* puppet = GetPuppet();
    return puppet ? puppet->GetFaceAnimator() : nullptr;
}

void FaceBehaviour::ApplyUpdate() {
    // Comes before the animator's step, so that a newly chosen expression is already set when the
    // animator updates.
    ApplyFaceExpression();
    if (FaceAnimator* animator = GetFaceAnimator())
        animator->ApplyUpdate();
}

void FaceBehaviour::ApplyFaceExpression() {
    FaceAnimator* animator = GetFaceAnimator();
    std::shared_ptr<FaceExpression> expression = GetExpressionToApply();
    // The choice is made again on every update, so the expression is set only when it changes.
    if (animator && expression && expression.get() != animator->Expression())
        animator->SetExpression(expression);
}

std::shared_ptr<FaceExpression> FaceBehaviour::GetExpression(MoodKey mood) {
    return Expressions()[static_cast<size_t>(mood)];
}

std::shared_ptr<FaceExpression> FaceBehaviour::GetFirstExpression() {
    for (const auto& expression : Expressions())
        if (expression)
            return expression;
    return nullptr;
}

std::vector<std::shared_ptr<FaceExpression>>& FaceBehaviour::GetSpecialExpressions(MoodKey mood) {
    // A behaviour that is not moody keeps its specials in list 0, whatever the mood; reading and
    // writing both go through here.
    size_t index = IsMoody ? static_cast<size_t>(mood) : 0;
    return SpecialExpressionCollections()[index].Values;
}

std::shared_ptr<FaceExpression> FaceBehaviour::GetSpecialExpression(MoodKey mood, int index) {
    auto& specials = GetSpecialExpressions(mood);
    if (specials.empty())
        return nullptr;
    // The index only grows, so it wraps here: with three specials, index 4 gives entry 1. The
    // entry itself may be null.
    return specials[static_cast<size_t>(index) % specials.size()];
}

std::shared_ptr<FaceExpression> FaceBehaviour::GetExpressionToApply() {
    MoodKey mood = Mood();
    std::shared_ptr<FaceExpression> base = IsMoody ? GetExpression(mood) : GetFirstExpression();
    // A special turn with an empty list or a null entry falls back to the base expression.
    if (IsSpecial())
        if (auto special = GetSpecialExpression(mood, m_SpecialIndex))
            return special;
    return base;
}

bool FaceBehaviour::CheckMoodProbability() {
    // The first test matters at probability 0, where a draw of exactly 0 would otherwise pass the
    // comparison.
    return MoodChangeProbability > 0.0f && Engine::Random::Value() <= MoodChangeProbability;
}

void FaceBehaviour::ApplyMoodChange() {
    Puppet* puppet = GetPuppet();
    if (!puppet)
        return;
    // Absolute mode sets the mood outright and takes no account of the probability; only a
    // relative change is left to chance.
    if (MoodMode == MoodChangeMode::Absolute)
        puppet->Mood = MoodValue;
    else if (CheckMoodProbability())
        puppet->ApplyMoodChange(MoodChange);
}

void FaceBehaviour::SetExpression(MoodKey mood, std::shared_ptr<FaceExpression> expression) {
    Expressions()[static_cast<size_t>(mood)] = std::move(expression);
}

// The index must not be negative. Growing the list leaves null entries in the gap, which the
// choice of expression copes with. When not moody, the mood given makes no difference.
void FaceBehaviour::SetSpecialExpression(MoodKey mood, int index, std::shared_ptr<FaceExpression> expression) {
    auto& specials = GetSpecialExpressions(mood);
    if (specials.size() <= static_cast<size_t>(index))
        specials.resize(static_cast<size_t>(index) + 1);
    specials[static_cast<size_t>(index)] = std::move(expression);
}

void FaceBehaviour::OnWake() {
    // Walks the members as they are: the accessors would only add empty entries.
    for (const auto& expression : m_Expressions)
        if (expression)
            expression->Load();
    for (const FaceExpressionCollection& collection : m_SpecialExpressionCollections)
        for (const auto& expression : collection.Values)
            if (expression)
                expression->Load();
}

void FaceBehaviour::OnActivate() {
    PuppetBehaviour::OnActivate();
    // Advances once per activation, so IsSpecial normally holds one answer until the next
    // activation.
    SetSpecialTimeElapsed(m_SpecialTimeElapsed + m_SpecialFrequency);
    ApplyMoodChange();
}

void FaceBehaviour::OnDeactivate() {
    PuppetBehaviour::OnDeactivate();
    // Moves on only after a special turn, so the next special turn shows the next entry and
    // ordinary turns skip none.
    if (IsSpecial())
        ++m_SpecialIndex;
}

void FaceBehaviour::OnFaceExpressionDidFinishIn(FaceExpression& expression) {
    Puppet* puppet = GetPuppet();
    if (!puppet)
        return;
    puppet->NotifyObservers([this](IPuppetObserver& observer) { observer.OnFaceBehaviourComplete(*this); });
    // Looked up after the observers have run, since one of them may have switched behaviour; the
    // controller is then left alone.
    if (expression.SkipOut && puppet->FaceBehaviour() == this)
        if (auto* registry = puppet->GetFaceBehaviourController())
            registry->EnableFirstBehaviour();
}

Engine::Vector2 FaceBehaviour::ClampedTargetPoint(Engine::Vector2 point) {
    Face* face = GetFace();
    Engine::Vector2 clamped = PuppetBehaviour::ClampedTargetPoint(point);
    if (!face)
        return clamped;
    Engine::Vector2 f = face->Position();
    Puppet* puppet = GetPuppet();
    FaceExpression* expression = puppet ? puppet->GetFaceExpression() : nullptr;
    // Pulls the point towards the face by the expression's share. With ClampRotation 0.25, k is
    // 0.75 and a point 4 units from the face ends up 3 units away; at 1 it falls on the face
    // itself.
    float k = expression ? std::clamp(1.0f - expression->ClampRotation, 0.0f, 1.0f) : 1.0f;
    return f + k * (clamped - f);
}

namespace {
LookController* LookOf(PuppetBehaviour& behaviour) {
    Puppet* puppet = behaviour.GetPuppet();
    return puppet ? puppet->GetLookController() : nullptr;
}
}  // namespace

void FollowFaceBehaviour::ApplyUpdate() {
    FaceBehaviour::ApplyUpdate();
    if (LookController* look = LookOf(*this))
        look->LookAt(Engine::Vector3(TargetPoint(), 0.0f));
}

void AvoidFaceBehaviour::ApplyUpdate() {
    FaceBehaviour::ApplyUpdate();
    Face* face = GetFace();
    LookController* look = LookOf(*this);
    // Mirrors the target through the face: with the face at x 1 and the target at x 3, the eyes
    // look at x -1.
    if (face && look)
        look->LookAt(Engine::Vector3(2.0f * face->Position() - TargetPoint(), 0.0f));
}

Engine::Vector2 AvoidFaceBehaviour::TargetPointOffset() {
    Puppet* puppet = GetPuppet();
    float panic = puppet ? puppet->PanicLevel : 0.0f;
    // Swings between minus and plus the panic level on x only; with no panic or no puppet the
    // offset is zero.
    return {panic * std::sin(EIGHT_PI * Engine::Time::Now()), 0.0f};
}

void ForwardFaceBehaviour::ApplyUpdate() {
    FaceBehaviour::ApplyUpdate();
    if (LookController* look = LookOf(*this))
        look->LookForward();
}

void OpenGiftFaceBehaviour::ApplyUpdate() {
    FaceBehaviour::ApplyUpdate();
}

}  // namespace Pudlet::BabyPuppet
