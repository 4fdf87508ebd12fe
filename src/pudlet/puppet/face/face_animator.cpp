/*
 * Runs the change from one face expression to another across a set of part animators.
 * SetExpression stores the new expression and starts the old one playing out; the animators report
 * back through the finish callbacks, and when none is still playing out, ApplyExpression starts
 * the new one playing in. Observers are told before the out phase, before the in phase and after
 * the in phase. ApplyUpdate is what moves the animators forward.
 */
#include "pudlet/puppet/face/face_animator.h"

#include <algorithm>

#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "pudlet/puppet/face/face_audio_animator.h"
#include "pudlet/puppet/face/face_expression.h"
#include "pudlet/puppet/face/face_part_animator.h"

namespace Pudlet::BabyPuppet {

ENGINE_REGISTER(FaceAnimator, "Pudlet.BabyPuppet.FaceAnimator");

void FaceAnimator::Describe(Engine::Schema<FaceAnimator>& schema) {
    schema.Base<BaseController>();
}

void FaceAnimator::OnStart() {
    if (FaceAudioAnimator* audio = AudioAnimator())
        AddObserver(audio);
}

FaceAudioAnimator* FaceAnimator::AudioAnimator() {
    return Engine::CachedOnNode(m_AudioAnimator, GetNode());
}

const std::vector<FacePartAnimator*>& FaceAnimator::Animators() {
    if (!m_AnimatorsGathered) {
        m_AnimatorsGathered = true;
        m_Animators = GetNode().GetComponentsInChildren<FacePartAnimator>();
        for (FacePartAnimator* animator : m_Animators) {
            // Registering as observer here is what brings the finish callbacks back, so the
            // animators must be gathered before they are played.
            animator->SetObserver(this);
            m_AnimatorsByKey.emplace(animator->Key(), animator);
        }
    }
    return m_Animators;
}

FacePartAnimator* FaceAnimator::LastAnimator() {
    const auto& animators = Animators();
    return animators.empty() ? nullptr : animators.back();
}

FacePartAnimator* FaceAnimator::GetAnimator(FacePartKey key) {
    // Called for its side effect: the first call fills the key map.
    Animators();
    auto found = m_AnimatorsByKey.find(key);
    return found == m_AnimatorsByKey.end() ? nullptr : found->second;
}

void FaceAnimator::ApplyUpdate() {
    for (FacePartAnimator* animator : Animators())
        animator->UpdatePlayback();
    if (FaceAudioAnimator* audio = AudioAnimator())
        audio->UpdatePlayback();
}

bool FaceAnimator::AnyInState(FacePartAnimatorState state) {
    const auto& animators = Animators();
    return std::any_of(animators.begin(), animators.end(),
                       [state](FacePartAnimator* animator) { return animator->State() == state; });
}

bool FaceAnimator::IsPlaying() {
    const auto& animators = Animators();
    return std::any_of(animators.begin(), animators.end(),
                       [](FacePartAnimator* animator) { return animator->IsPlaying(); });
}

bool FaceAnimator::IsPlayingIn() {
    return AnyInState(FacePartAnimatorState::PlayingIn);
}

bool FaceAnimator::IsPlayingOut() {
    return AnyInState(FacePartAnimatorState::PlayingOut);
}

Engine::Vector2 FaceAnimator::GetSocketDisplacement(FacePartKey key) {
    FacePartAnimator* animator = GetAnimator(key);
    return animator ? animator->GetCurrentSocketDisplacement() : Engine::Vector2(0.0f);
}

void FaceAnimator::AddObserver(IFaceAnimatorObserver* observer) {
    Engine::Ref<IFaceAnimatorObserver> ref(observer);
    // Null and repeated observers are ignored, so one observer is not told twice.
    if (!ref || std::find(m_Observers.begin(), m_Observers.end(), ref) != m_Observers.end())
        return;
    m_Observers.push_back(ref);
}

void FaceAnimator::RemoveObserver(IFaceAnimatorObserver* observer) {
    std::erase_if(m_Observers, [observer](const Engine::Ref<IFaceAnimatorObserver>& entry) {
        // Dead entries are cleared out along with the one asked for.
        return !entry.IsAlive() || entry.Get() == observer;
    });
}

template <class Call>
void FaceAnimator::Notify(Call call) {
    // Iterates over a copy, because an observer may add or remove observers during the call. One
    // removed meanwhile still gets this notice if it is alive.
    std::vector<Engine::Ref<IFaceAnimatorObserver>> snapshot = m_Observers;
    for (const auto& observer : snapshot)
        if (IFaceAnimatorObserver* alive = observer.Get())
            call(*alive);
}

void FaceAnimator::SetExpression(std::shared_ptr<FaceExpression> expression) {
    if (!expression || expression == m_Expression)
        return;
    // The out phase is skipped when there is nothing to play out, the old expression asks for it,
    // or the new one plays directly. Observers then get no play-out notice.
    bool skipOut = !m_Expression || m_Expression->SkipOut || expression->PlayDirectly;
    if (!skipOut) {
        std::shared_ptr<FaceExpression> current = m_Expression;
        Notify([&current](IFaceAnimatorObserver& observer) { observer.OnFaceExpressionWillPlayOut(*current); });
    }
    // Stored before the animators are driven, since a finish callback may arrive during the loop
    // and applies whatever is stored here.
    m_Expression = std::move(expression);
    std::vector<FacePartAnimator*> animators = Animators();
    for (size_t i = 0; i < animators.size(); ++i) {
        // Locked for all but the last animator, so a callback during the loop cannot start the new
        // expression while later parts are still untouched. With three animators, the first two
        // run locked and the third unlocked.
        m_IsLocked = i + 1 < animators.size();
        if (skipOut)
            animators[i]->OnDidFinishOut();
        else
            animators[i]->PlayOut();
    }
    m_IsLocked = false;
}

void FaceAnimator::OnFacePartAnimatorDidFinishOut(FacePartAnimator&) {
    // A part that finishes early waits for the rest: with two parts playing out, the first to
    // finish changes nothing and the second starts the new expression.
    if (m_Expression && !m_IsLocked && !IsPlayingOut())
        ApplyExpression(m_Expression);
}

void FaceAnimator::ApplyExpression(const std::shared_ptr<FaceExpression>& expressionRef) {
    // The reference passed in is m_Expression itself, and an observer could set another expression
    // during the calls below; the copy keeps this one alive to the end.
    std::shared_ptr<FaceExpression> expression = expressionRef;  // the caller's may be replaced meanwhile
    Notify([&expression](IFaceAnimatorObserver& observer) { observer.OnFaceExpressionWillPlayIn(*expression); });
    for (FacePartAnimator* animator : Animators()) {
        animator->SetFacePartAnimationDirect(expression->GetFacePartAnimation(animator->Key()), expression);
        animator->PlayIn();
    }
    expression->OnApply();
}

void FaceAnimator::OnFacePartAnimatorDidFinishIn(FacePartAnimator& animator) {
    if (!m_Expression)
        return;
    // Keeps the expression alive while observers run, even if one of them replaces it.
    std::shared_ptr<FaceExpression> current = m_Expression;
    if (current->IsLoop)
        animator.PlayLoop();
    // Parts begin looping one by one as they finish, but observers are told once no part is still
    // playing in.
    if (!IsPlayingIn())
        Notify([&current](IFaceAnimatorObserver& observer) { observer.OnFaceExpressionDidFinishIn(*current); });
}

}  // namespace Pudlet::BabyPuppet
