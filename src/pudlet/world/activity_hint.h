/*
 * Declares a hint that other code can read, bounce, hide and listen to, while the values that
 * drive its spring and shrink stay private. Listeners in code use OnShowChanged, and m_OnShow and
 * m_OnHide are fields of the schema; SetState raises both kinds on entering Showing or Hidden.
 */
#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/scene_event.h"
#include "platform/scene/schema.h"

namespace Engine {
class MeshRenderer;
}
namespace KavoAudio {
class AudioSet;
}

namespace Pudlet::World {

class WorldSceneController;

// Unknown is the value before OnStart and a passing step that lets a state be entered again;
// OnUpdate does nothing in it.
enum class ActivityHintState : int32_t { Unknown = 0, Hidden = 1, Showing = 2 };

/// The marker beside an entrance that springs up with a sound while the hero is near and it is on screen,
/// pulses while it shows and shrinks away when the hero leaves.
class ActivityHint : public Engine::Component {
public:
    static void Describe(Engine::Schema<ActivityHint>& schema);

    // The flag is true on entering Showing and false on entering Hidden.
    Engine::Event<ActivityHint*, bool> OnShowChanged;

    // Both distances are offsets along x from the hint to the hero, so the left one is normally
    // negative.
    float ActivationDistanceLeft() const { return m_ActivationDistanceLeft; }
    void SetActivationDistanceLeft(float distance) { m_ActivationDistanceLeft = distance; }
    float ActivationDistanceRight() const { return m_ActivationDistanceRight; }
    void SetActivationDistanceRight(float distance) { m_ActivationDistanceRight = distance; }
    bool IsShowing() const { return m_State == ActivityHintState::Showing; }
    ActivityHintState State() const { return m_State; }
    void SetState(ActivityHintState state);
    float StateTime() const;
    Engine::Vector3 Scale();
    void SetScale(const Engine::Vector3& scale);
    Engine::Node& ScalingTransform();
    Engine::MeshRenderer* MeshRenderer();
    WorldSceneController* Scene();
    const Engine::Vector3& TargetScale() const { return m_TargetScale; }

    void Bounce();
    void HideImmediate();
    bool IsHeroInRange(float left, float right);
    bool IsInView();

    void Reset() override;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void OnSceneTransitionedOut();
    KavoAudio::AudioSet* AudioSet();

    float m_ActivationDistanceLeft = -3.0f;
    float m_ActivationDistanceRight = 3.0f;
    // When unset, the hint's own node is scaled.
    Engine::Ref<Engine::Node> m_ScalingTransform;
    Engine::SceneEvent m_OnShow;
    Engine::SceneEvent m_OnHide;
    ActivityHintState m_State = ActivityHintState::Unknown;
    float m_StateStartTime = 0.0f;
    Engine::Vector3 m_StateStartScale{1.0f};
    // Scale read in OnStart, and the target each time the hint shows.
    Engine::Vector3 m_DefaultScale{1.0f};
    Engine::Vector3 m_TargetScale{1.0f};
    // Change of scale per second; only the spring uses it.
    Engine::Vector3 m_ScaleVelocity{0.0f};
    Engine::Ref<KavoAudio::AudioSet> m_AudioSet;
    Engine::Ref<Engine::MeshRenderer> m_MeshRenderer;
    Engine::Ref<WorldSceneController> m_SubscribedScene;
    Engine::Connection m_TransitionedOutConnection;
};

}  // namespace Pudlet::World
