/*
 * Leads from the hub into an activity when an entrance is tapped or a baby is dropped on it, and
 * plays the entrance's idle animations until then. A trigger goes from Unknown to Waiting and then
 * Navigate, with SetState doing the entry work; the scene's transitioned-out event brings it back
 * to Waiting. The enabled triggers share s_All, so that one navigating blocks the others.
 * Animation is driven both by OnUpdate, which polls, and by the jump and stop callbacks, which
 * react to the animators themselves.
 */
#include "pudlet/world/activity_trigger.h"

#include <algorithm>
#include <cmath>

#include "animation/mesh/mesh_animator.h"
#include "animation/mesh/mesh_animator_multiplexer.h"
#include "animation/mesh/mesh_animator_observer.h"
#include "content/navigation/fade_transition.h"
#include "content/navigation/scene_navigator.h"
#include "foundation/touch/camera_utils.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "pudlet/activity/activity_baby_chooser.h"
#include "pudlet/activity/world_navigation.h"
#include "pudlet/world/activity_hint.h"
#include "pudlet/world/camera_controller.h"
#include "pudlet/world/world_baby.h"
#include "pudlet/world/world_scene_controller.h"

namespace Pudlet::World {

ENGINE_REGISTER(ActivityTrigger::AnimationSequence, "Pudlet.World.ActivityTrigger.AnimationSequence");
ENGINE_REGISTER(ActivityTrigger, "Pudlet.World.ActivityTrigger");

constexpr float FADE_SECONDS = 0.75f;
constexpr float FAR_FROM_CAMERA = 8.0f;   // units: farther off, looping idles rest
constexpr float DROP_SPEED_LIMIT = 2.0f;  // units a second: a baby thrown faster passes by

void ActivityTrigger::AnimationSequence::Describe(Engine::Schema<AnimationSequence>& schema) {
    schema.Field("IdleAnimator", &AnimationSequence::IdleAnimator);
    schema.Field("HoldOnFrame", &AnimationSequence::HoldOnFrame);
    schema.Field("IdleExitMode", &AnimationSequence::IdleExitMode);
    schema.Field("IdleDurationRange", &AnimationSequence::IdleDurationRange);
    schema.Field("IdleExitFrames", &AnimationSequence::IdleExitFrames);
    schema.Field("NextSequenceAnimator", &AnimationSequence::NextSequenceAnimator);
    schema.Field("SelectedAnimator", &AnimationSequence::SelectedAnimator);
}

// Tells at which frames the idle may give way to SelectedAnimator. An idle that does not loop
// allows only its last frame and ignores IdleExitFrames; a loop uses that list, or frame 0 when it
// is empty. With 4 and 9 listed, a loop leaves at either of them but not at 0.
bool ActivityTrigger::AnimationSequence::IsIdleExitFrame(int frame) const {
    if (!IdleAnimator)
        return false;
    if (!IdleAnimator->IsLoop())
        return frame == IdleAnimator->LastIndex();
    if (!IdleExitFrames.empty())
        return std::find(IdleExitFrames.begin(), IdleExitFrames.end(), frame) != IdleExitFrames.end();
    return frame == 0;
}

void ActivityTrigger::Describe(Engine::Schema<ActivityTrigger>& schema) {
    schema.Field("m_ActivityScene", &ActivityTrigger::m_ActivityScene);
    schema.Field("m_TouchCollider", &ActivityTrigger::m_TouchCollider);
    schema.Field("m_DropCollider", &ActivityTrigger::m_DropCollider);
    schema.Field("m_MusicSettings", &ActivityTrigger::m_MusicSettings);
    schema.Field("m_TriggerEvents", &ActivityTrigger::m_TriggerEvents);
    schema.Field("m_AnimationSequences", &ActivityTrigger::m_AnimationSequences);
    schema.Field("m_Hint", &ActivityTrigger::m_Hint);
    schema.Field("m_CameraTarget", &ActivityTrigger::m_CameraTarget);
    schema.Field("m_CameraSize", &ActivityTrigger::m_CameraSize);
    schema.Operation("Navigate", &ActivityTrigger::Navigate);
}

void ActivityTrigger::Reset() {
    m_CameraSize = 1.6f;
}

bool ActivityTrigger::IsAnyNavigating() {
    return std::any_of(s_All.begin(), s_All.end(), [](ActivityTrigger* t) { return t->IsNavigating(); });
}

ActivityTrigger* ActivityTrigger::ActiveTrigger() {
    for (ActivityTrigger* trigger : s_All)
        if (trigger->IsNavigating())
            return trigger;
    return nullptr;
}

void ActivityTrigger::SetDropCollider(Engine::Collider2D* collider) {
    m_DropCollider = collider;
}

Engine::Collider2D* ActivityTrigger::TouchCollider() {
    return Engine::CachedOnNode(m_TouchCollider, GetNode());
}

ActivityHint* ActivityTrigger::Hint() {
    // The search starts from the parent, so the hint may be a sibling of this node; a failed
    // search is repeated on the next call.
    if (!m_Hint && GetNode().Parent())
        m_Hint = GetNode().Parent()->GetComponentInChildren<ActivityHint>(true);
    return m_Hint.Get();
}

KavoMesh::MeshAnimatorMultiplexer* ActivityTrigger::Mux() {
    return Engine::CachedInChildren(m_Mux, GetNode(), true);
}

WorldSceneController* ActivityTrigger::Scene() {
    return Engine::CachedInParent(m_Scene, GetNode());
}

CameraController* ActivityTrigger::GetCameraController() {
    WorldSceneController* scene = Scene();
    return scene ? scene->GetCameraController() : nullptr;
}

Engine::Node& ActivityTrigger::CameraTargetTransform() {
    if (m_CameraTarget)
        return *m_CameraTarget;
    return GetNode().Parent() ? *GetNode().Parent() : GetNode();
}

Engine::Vector2 ActivityTrigger::CameraTargetPosition() {
    return Engine::Vector2(CameraTargetTransform().Position());
}

// Ready means that the selected animation has replaced the idle. A trigger with no multiplexer, no
// sequences or no SelectedAnimator has nothing to wait for and is ready as soon as it navigates.
bool ActivityTrigger::IsReadyForZoom() {
    if (m_State != ActivityTriggerState::Navigate)
        return false;
    KavoMesh::MeshAnimatorMultiplexer* mux = Mux();
    const AnimationSequence* sequence = CurrentSequence();
    return !mux || !sequence || !sequence->SelectedAnimator || mux->Animator() == sequence->SelectedAnimator.Get();
}

const ActivityTrigger::AnimationSequence* ActivityTrigger::CurrentSequence() const {
    if (m_AnimationSequences.empty())
        return nullptr;
    return &m_AnimationSequences[static_cast<size_t>(m_CurrentSequenceIndex) % m_AnimationSequences.size()];
}

bool ActivityTrigger::CanStartToNavigate() {
    // A hub being torn down (the app closing) goes nowhere, whatever a cancelled touch last did in it.
    if (IsAnyNavigating() || GetNode().IsMarkedForDestroy())
        return false;
    // A hint that exists must be showing; a trigger without one passes this test.
    if (ActivityHint* hint = Hint(); hint && !hint->IsShowing())
        return false;
    auto* navigator = KavoNavigation::SceneNavigator::Instance();
    return navigator && !navigator->IsBusy();
}

void ActivityTrigger::Navigate() {
    if (CanStartToNavigate())
        SetState(ActivityTriggerState::Navigate);
}

void ActivityTrigger::SetState(ActivityTriggerState state) {
    if (state == m_State)
        return;
    // Set before the events run, so a handler finds this trigger navigating already and cannot
    // start it a second time.
    m_State = state;
    switch (state) {
        case ActivityTriggerState::Navigate:
            m_TriggerEvents.Invoke();
            StartRoutine(NavigateAsync(), "NavigateAsync");
            break;
        case ActivityTriggerState::Waiting:
            // A delta of 0 starts the current sequence afresh, which after Unknown is the first
            // one.
            PlayNextIdle(0);
            break;
        case ActivityTriggerState::Unknown:
            m_CurrentSequenceIndex = 0;
            m_DoHintAdvance = false;
            m_NextSequenceTime = 0.0f;
            m_WasVisible = false;
            break;
    }
}

bool ActivityTrigger::ContainsTouch(const KavoTouch::Touch& touch, Engine::Collider2D* collider) {
    if (!collider)
        return false;
    // A hub being torn down has no camera left to see a finger through, and nothing can be hit.
    Engine::Camera* camera = KavoTouch::CameraUtils::FindRootCamera(&GetNode());
    if (!camera)
        return false;
    Engine::Vector3 point = KavoTouch::CameraUtils::ScreenToWorldPoint(touch.Position(), GetNode(), *camera);
    return collider->OverlapPoint(Engine::Vector2(point));
}

bool ActivityTrigger::OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (m_State != ActivityTriggerState::Waiting)
        return false;
    // OnTouchEnded asks the same again, as the hint or another trigger may have changed while the
    // finger was down.
    return ContainsTouch(*touch, TouchCollider()) && CanStartToNavigate();
}

void ActivityTrigger::OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (touch->IsTap() && !IsAnyNavigating() && ContainsTouch(*touch, TouchCollider()) && CanStartToNavigate())
        SetState(ActivityTriggerState::Navigate);
}

bool ActivityTrigger::DropBabyCheck(const KavoTouch::Touch& touch, WorldBaby& baby) {
    if (IsAnyNavigating() || std::abs(baby.Velocity().x) > DROP_SPEED_LIMIT)
        return false;
    std::vector<ActivityTrigger*> all = s_All;
    for (ActivityTrigger* trigger : all) {
        Engine::Collider2D* drop = trigger->DropCollider();
        if (!drop)
            continue;
        if (trigger->ContainsTouch(touch, drop) || drop->OverlapPoint(Engine::Vector2(baby.Position()))) {
            if (trigger->CanStartToNavigate())
                trigger->SetState(ActivityTriggerState::Navigate);
            return true;
        }
    }
    return false;
}

// Has no wait in its body: the hero's name is recorded, and the hub scene and the music are told,
// before the navigator is asked to change scene. Without a hero the active baby is left as it was.
Engine::Routine ActivityTrigger::NavigateAsync() {
    if (WorldBaby* hero = WorldBaby::Hero())
        Activity::ActivityBabyChooser::SetActiveBaby(hero->GetBabyName());
    if (WorldSceneController* scene = Scene())
        scene->NavigateToActivity();
    if (!m_MusicSettings.empty())
        if (WorldMusic* music = WorldMusic::Current())
            music->SetOverrideSettings(m_MusicSettings);
    auto* navigator = KavoNavigation::SceneNavigator::Instance();
    const KavoCore::Scenes::SceneReference& scene = m_ActivityScene;
    // The fades are made only once the way is clear, so that a refusal leaves nothing behind.
    if (navigator && navigator->CanNavigateToScene(scene)) {
        KavoNavigation::FadeTransition* in = KavoNavigation::FadeTransition::Create();
        if (in) {
            in->SetDuration(FADE_SECONDS);
            in->SetDirection(KavoNavigation::SceneTransition::Directions::In);
        }
        KavoNavigation::FadeTransition* out = KavoNavigation::FadeTransition::Create();
        if (out) {
            out->SetDuration(FADE_SECONDS);
            out->SetDirection(KavoNavigation::SceneTransition::Directions::Out);
        }
        navigator->NavigateToScene(scene, out, in, nullptr, true, false);
    }
    co_return;
}

void ActivityTrigger::OnEnable() {
    s_All.push_back(this);
    // A trigger without a touch collider is not added for touches but stays in s_All, so a baby
    // can still be dropped on it.
    if (auto* dispatcher = KavoTouch::TouchDispatcher::Instance(); dispatcher && TouchCollider())
        dispatcher->Add(this, 0, true);
}

void ActivityTrigger::OnDisable() {
    std::erase(s_All, this);
    if (auto* dispatcher = KavoTouch::TouchDispatcher::ExistingInstance())
        dispatcher->Remove(this);
    // Reads the cached scene instead of calling Scene(), so that disabling starts no new search up
    // the parents.
    if (WorldSceneController* scene = m_Scene.Get())
        scene->OnSceneTransitionedOut.Unsubscribe(m_TransitionedOutConnection);
}

void ActivityTrigger::OnStart() {
    if (KavoMesh::MeshAnimatorMultiplexer* mux = Mux()) {
        // The observers are added to the animators' nodes, so each delegate tests this Ref in case
        // the trigger has gone before them.
        Engine::Ref<ActivityTrigger> self(this);
        for (const auto& animator : mux->Animators()) {
            if (!animator)
                continue;
            auto& observer = animator->GetNode().AddComponent<KavoMesh::MeshAnimatorObserver>();
            observer.SetJumpDelegate([self](KavoMesh::MeshAnimator& a) {
                if (self)
                    self->OnMeshAnimatorJump(a);
            });
            observer.SetStopDelegate([self](KavoMesh::MeshAnimator& a) {
                if (self)
                    self->OnMeshAnimatorStop(a);
            });
        }
    }
    // Done after the observers are in place, so that they are there when the first idle starts. A
    // trigger that is already navigating is left alone.
    if (m_State == ActivityTriggerState::Unknown)
        SetState(ActivityTriggerState::Waiting);
    bool followsHint =
        std::any_of(m_AnimationSequences.begin(), m_AnimationSequences.end(),
                    [](const AnimationSequence& s) { return s.IdleExitMode == AnimationSequenceMode::Hint; });
    // Only sequences in Hint mode use m_DoHintAdvance, so without one there is nothing to listen
    // for. The flag keeps a second start from subscribing twice.
    if (Mux() && Hint() && followsHint && !m_SubscribedToHint) {
        Hint()->OnShowChanged.Subscribe(this, &ActivityTrigger::OnHintShowChanged);
        m_SubscribedToHint = true;
    }
    if (WorldSceneController* scene = Scene())
        m_TransitionedOutConnection =
            scene->OnSceneTransitionedOut.Subscribe(this, &ActivityTrigger::OnSceneTransitionedOut);
}

void ActivityTrigger::OnSceneTransitionedOut() {
    // Unknown comes first to rewind to sequence 0; going straight to Waiting would do nothing for
    // a trigger that is already waiting.
    SetState(ActivityTriggerState::Unknown);
    SetState(ActivityTriggerState::Waiting);
}

void ActivityTrigger::PlayNextIdle(int delta) {
    KavoMesh::MeshAnimatorMultiplexer* mux = Mux();
    if (!mux || m_AnimationSequences.empty())
        return;
    int count = static_cast<int>(m_AnimationSequences.size());
    // Adding count before the second remainder keeps the index from going negative: of 3
    // sequences, index 2 with delta 1 gives 0, and index 0 with delta -1 gives 2.
    m_CurrentSequenceIndex = ((m_CurrentSequenceIndex + delta) % count + count) % count;
    const AnimationSequence& sequence = m_AnimationSequences[static_cast<size_t>(m_CurrentSequenceIndex)];
    mux->Play(sequence.IdleAnimator.Get(), 0);
    // Counts only in Default mode. An idle started at 10 s with a range of 2 to 5 may give way
    // after some moment between 12 and 15 s.
    m_NextSequenceTime =
        Engine::Time::Now() + Engine::Random::Range(sequence.IdleDurationRange.x, sequence.IdleDurationRange.y);
    // A hint that showed during the last sequence does not count for this one; it has to show
    // again.
    m_DoHintAdvance = false;
}

// Says only that the time or the hint allows a change; callers still wait for a fitting frame or
// for the idle to complete.
bool ActivityTrigger::CanSequenceAdvance(const AnimationSequence& sequence) {
    switch (sequence.IdleExitMode) {
        case AnimationSequenceMode::Default:
            return m_NextSequenceTime < Engine::Time::Now();
        case AnimationSequenceMode::Hint:
            return m_DoHintAdvance;
    }
    return false;
}

void ActivityTrigger::OnHintShowChanged(ActivityHint*, bool showing) {
    const AnimationSequence* sequence = CurrentSequence();
    // A change that comes during another kind of sequence is dropped, and hiding withdraws an
    // advance not yet taken.
    if (sequence && sequence->IdleExitMode == AnimationSequenceMode::Hint)
        m_DoHintAdvance = showing;
}

void ActivityTrigger::OnUpdate() {
    KavoMesh::MeshAnimatorMultiplexer* mux = Mux();
    const AnimationSequence* sequence = CurrentSequence();
    if (!mux || !sequence)
        return;
    KavoMesh::MeshAnimator* shown = mux->Animator();
    CameraController* camera = GetCameraController();
    bool far = camera && std::abs(camera->GetNode().Position().x - GetNode().Position().x) > FAR_FROM_CAMERA;
    KavoMesh::MeshAnimator* idle = sequence->IdleAnimator.Get();
    if (m_State == ActivityTriggerState::Navigate) {
        // The idle plays on to an exit frame. While NextSequenceAnimator is on show, the swap
        // waits until an idle has come back.
        if (shown && shown == idle && sequence->SelectedAnimator && sequence->IsIdleExitFrame(shown->CurrentIndex()))
            mux->Play(sequence->SelectedAnimator.Get(), 0);
    } else if (m_State == ActivityTriggerState::Waiting && shown && shown == idle) {
        bool advance = CanSequenceAdvance(*sequence);
        if (idle->IsComplete() && advance) {
            if (sequence->NextSequenceAnimator)
                mux->Play(sequence->NextSequenceAnimator.Get(), 0);
            else
                PlayNextIdle(1);
        } else if (sequence->HoldOnFrame >= 0 && !idle->IsPlaying() && advance) {
            // Sets off again an idle that OnMeshAnimatorJump stopped on its hold frame.
            idle->Play();
        }
    }
    // Read again, because the branches above may have changed both the animator and the sequence.
    shown = mux->Animator();
    m_WasVisible = shown && shown->IsVisible();
    sequence = CurrentSequence();
    // Sequences with a hold frame are left out, or Play would undo the hold on the next update.
    // With no camera controller the trigger counts as near.
    if (shown && shown->IsLoop() && sequence->HoldOnFrame < 0) {
        if (far)
            shown->Stop();
        else
            shown->Play();
    }
}

// An animator on its hold frame that may not advance is stopped. With two or more sequences, an
// idle that may advance gives way at frame 0, or at any reported jump if it loops. With a single
// sequence, a looping idle and a looping next animator can alternate: in Hint mode the idle hands
// over at frame 0 once the hint shows, and gets its place back at frame 0 once the hint hides.
void ActivityTrigger::OnMeshAnimatorJump(KavoMesh::MeshAnimator& animator) {
    const AnimationSequence* sequence = CurrentSequence();
    KavoMesh::MeshAnimatorMultiplexer* mux = Mux();
    if (!sequence || !mux || !animator.IsPlaying() || m_State != ActivityTriggerState::Waiting)
        return;
    bool advance = CanSequenceAdvance(*sequence);
    int frame = animator.CurrentIndex();
    KavoMesh::MeshAnimator* idle = sequence->IdleAnimator.Get();
    KavoMesh::MeshAnimator* next = sequence->NextSequenceAnimator.Get();
    if (frame == sequence->HoldOnFrame && !advance) {
        animator.Stop();
    } else if (advance && m_AnimationSequences.size() >= 2) {
        if (&animator == idle && (frame == 0 || animator.IsLoop())) {
            if (next)
                mux->Play(next, 0);
            else
                PlayNextIdle(1);
        }
    } else if (m_AnimationSequences.size() == 1 && next && animator.IsLoop()) {
        if (advance && &animator == idle && frame == 0)
            mux->Play(next, 0);
        else if (!advance && &animator == next && frame == 0)
            PlayNextIdle(1);
    }
}

void ActivityTrigger::OnMeshAnimatorStop(KavoMesh::MeshAnimator& animator) {
    const AnimationSequence* sequence = CurrentSequence();
    // IsComplete tells a finished run from one stopped part-way. This works while navigating too,
    // so the interlude leads to an idle, from which OnUpdate can go on to SelectedAnimator.
    if (sequence && animator.IsComplete() && &animator == sequence->NextSequenceAnimator.Get())
        PlayNextIdle(1);
}

}  // namespace Pudlet::World
