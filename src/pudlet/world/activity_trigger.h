/*
 * Combines an activity entrance's setup (scene, colliders, animation sequences, music and camera
 * framing) with its running state, and takes in touches, baby drops and component callbacks.
 * Navigation has its own state value, which other code can query through IsNavigating. Static
 * functions work across entrances, with s_All as the shared list. CameraController asks for the
 * active trigger and compares its own position and zoom with that trigger's camera target and
 * size.
 */
#pragma once

#include <memory>
#include <vector>

#include "content/resources/scene_reference.h"
#include "foundation/touch/touch_observers.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/scene_event.h"
#include "platform/scene/schema.h"
#include "pudlet/world/world_music.h"

namespace Engine {
// Forward declarations suffice while this header uses these types only through pointers,
// references and Ref. Code that calls into them needs their own headers.
class Collider2D;
}
namespace KavoMesh {
class MeshAnimator;
class MeshAnimatorMultiplexer;
}  // namespace KavoMesh

namespace Pudlet::World {

class ActivityHint;
class CameraController;
class WorldBaby;
class WorldSceneController;

enum class ActivityTriggerState : int32_t { Unknown = 0, Waiting = 1, Navigate = 2 };
enum class AnimationSequenceMode : int32_t { Default = 0, Hint = 1 };

/// An activity's entrance in the hub: tapped, or with the hero dropped on it, while its hint shows, it plays
/// its selected animation, hands the hero over as the active baby and opens its activity.
class ActivityTrigger : public Engine::Component, public KavoTouch::ISingleTouchObserver {
public:
    // Copying a sequence copies its timing and frame list, while the Refs in both copies still
    // point at the same animators.
    struct AnimationSequence {
        static void Describe(Engine::Schema<AnimationSequence>& schema);
        bool IsIdleExitFrame(int frame) const;

        Engine::Ref<KavoMesh::MeshAnimator> IdleAnimator;
        int HoldOnFrame = -1;
        AnimationSequenceMode IdleExitMode = AnimationSequenceMode::Default;
        // Lower bound in x, upper bound in y, so the default spans two seconds.
        Engine::Vector2 IdleDurationRange{2, 4};  // seconds
        std::vector<int> IdleExitFrames;
        Engine::Ref<KavoMesh::MeshAnimator> NextSequenceAnimator;
        Engine::Ref<KavoMesh::MeshAnimator> SelectedAnimator;
    };

    static void Describe(Engine::Schema<ActivityTrigger>& schema);

    // Returns the live list, not a copy. A loop over it must not run code that changes s_All,
    // since that can invalidate the loop's iterators.
    static const std::vector<ActivityTrigger*>& All() { return s_All; }
    static bool IsAnyNavigating();
    // Callers must check for null: CameraController::IsAtTriggerAndZoomed, for one, takes null to
    // mean that the camera has not arrived.
    static ActivityTrigger* ActiveTrigger();
    /// A baby has been let go: opens the entrance it landed on, when that may start. True when it landed on one.
    static bool DropBabyCheck(const KavoTouch::Touch& touch, WorldBaby& baby);

    ActivityTriggerState State() const { return m_State; }
    void SetState(ActivityTriggerState state);
    bool IsNavigating() const { return m_State == ActivityTriggerState::Navigate; }
    bool CanStartToNavigate();
    void Navigate();
    const std::vector<AnimationSequence>& AnimationSequences() const { return m_AnimationSequences; }
    Engine::Collider2D* TouchCollider();
    Engine::Collider2D* DropCollider() const { return m_DropCollider.Get(); }
    void SetDropCollider(Engine::Collider2D* collider);
    ActivityHint* Hint();
    KavoMesh::MeshAnimatorMultiplexer* Mux();
    WorldSceneController* Scene();
    CameraController* GetCameraController();
    const std::vector<WorldMusic::MusicTrackSetting>& MusicSettings() const { return m_MusicSettings; }
    const KavoCore::Scenes::SceneReference& ActivityScene() const { return m_ActivityScene; }
    // Replaces only the stored reference and leaves m_State as it is. The argument is taken by
    // value and moved, so a temporary need not be copied.
    void SetActivityScene(KavoCore::Scenes::SceneReference scene) { m_ActivityScene = std::move(scene); }
    Engine::Node& CameraTargetTransform();
    Engine::Vector2 CameraTargetPosition();
    float CameraSize() const { return m_CameraSize; }
    bool IsReadyForZoom();
    int CurrentSequenceIndex() const { return m_CurrentSequenceIndex; }

    bool OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) override {}
    void OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    // A cancelled touch is ignored and does not pass through OnTouchEnded from here, so nothing
    // begun in OnTouchBegan may rely on this callback to undo it.
    void OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) override {}

    void Reset() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    virtual bool CanSequenceAdvance(const AnimationSequence& sequence);
    virtual void OnHintShowChanged(ActivityHint* hint, bool showing);

private:
    Engine::Routine NavigateAsync();
    void PlayNextIdle(int delta);
    void OnSceneTransitionedOut();
    void OnMeshAnimatorJump(KavoMesh::MeshAnimator& animator);
    void OnMeshAnimatorStop(KavoMesh::MeshAnimator& animator);
    bool ContainsTouch(const KavoTouch::Touch& touch, Engine::Collider2D* collider);
    const AnimationSequence* CurrentSequence() const;

    KavoCore::Scenes::SceneReference m_ActivityScene;
    Engine::Ref<Engine::Collider2D> m_TouchCollider;
    Engine::Ref<Engine::Collider2D> m_DropCollider;
    std::vector<WorldMusic::MusicTrackSetting> m_MusicSettings;
    Engine::SceneEvent m_TriggerEvents;
    std::vector<AnimationSequence> m_AnimationSequences;
    Engine::Ref<ActivityHint> m_Hint;
    Engine::Ref<KavoMesh::MeshAnimatorMultiplexer> m_Mux;
    Engine::Ref<Engine::Node> m_CameraTarget;
    // Compared with the camera's orthographic size, with a tolerance of 0.03: at the default,
    // sizes from about 1.57 to 1.63 count as zoomed in.
    float m_CameraSize = 1.6f;
    Engine::Ref<WorldSceneController> m_Scene;
    ActivityTriggerState m_State = ActivityTriggerState::Unknown;
    // Zero is a valid index only when m_AnimationSequences has an entry, so an empty list must be
    // ruled out before indexing.
    int m_CurrentSequenceIndex = 0;
    bool m_DoHintAdvance = false;
    float m_NextSequenceTime = 0.0f;
    bool m_WasVisible = false;
    bool m_SubscribedToHint = false;
    Engine::Connection m_TransitionedOutConnection;

    // Raw pointers that keep no trigger alive: an entry must be gone before its component is
    // destroyed.
    static inline std::vector<ActivityTrigger*> s_All;
};

}  // namespace Pudlet::World

// Pairs each enumerator with its text name. A new mode needs its own pair here as well as its
// value in the enum.
ENGINE_ENUM(Pudlet::World::AnimationSequenceMode, {{"Default", Pudlet::World::AnimationSequenceMode::Default},
                                                   {"Hint", Pudlet::World::AnimationSequenceMode::Hint}});
