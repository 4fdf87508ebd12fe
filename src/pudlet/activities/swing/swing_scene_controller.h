#pragma once

#include <string>

#include "platform/scene/ref.h"
#include "pudlet/activities/swing/swing_event.h"
#include "pudlet/activities/swing/swing_timeout.h"
#include "pudlet/activity/activity_scene_controller.h"

namespace Engine {
template <class T>
class Schema;
class Node;
}  // namespace Engine
namespace Pudlet {
class KavoPhysics;
}

namespace Pudlet::Swing {

class Swing;
class SwingBackground;
class SwingFence;
class SwingTrigger;

/// The swing scene's controller and behaviour driver in one: each frame it steps the seat and the ropes, lets the
/// baby's limbs trail the seat, drives mood and panic from the seat's energy while the baby is swung, counts the
/// rest timeout, keeps a look target above the seat, and turns seat and scenery events into faces and moods.
class SwingSceneController final : public Activity::ActivitySceneController {
public:
    static void Describe(Engine::Schema<SwingSceneController>& schema);

    static constexpr float TIMEOUT_DELAY = 5;        // s of rest before the baby asks for more
    static constexpr float TIMEOUT_DURATION = 1;     // s of cool-down after it
    static constexpr float DISTRACTION_TIME = 1.5f;  // real s the eyes stay on scenery while held

    /// The current scene's controller when it is the swing's, else none.
    static SwingSceneController* Current();

    float TimeToWaitBetweenTriggers = 0;
    float TimeSinceDistractionBegan = 0;
    float TimeSinceLastTrigger = 0;

    Swing* GetSwing();
    KavoPhysics* GetRopes();
    SwingBackground* GetBackground();
    SwingFence* GetFence();
    Engine::Node* LookTarget();
    SwingTimeout& Timeout() { return m_Timeout; }

    bool AllowTriggerEnter() const { return TimeSinceLastTrigger > TimeToWaitBetweenTriggers; }
    bool AllowTriggerTouchBegan() const { return true; }

    void SetFaceBehaviour(SwingEvent event, bool retrigger = false);
    bool IsCurrentFaceBehaviour(SwingEvent event);
    bool IsCurrentFaceBehaviour(const std::string& name);

    void OnSwingTouchBegan();
    void OnSwingTapEnded();
    void OnSwingDragEnded();
    void OnSwingSlow();
    void OnSwingStop();
    void OnSwingTimeout();
    void OnSwingTriggerEnter(SwingTrigger& trigger);
    void OnSwingTriggerTouchBegan(SwingTrigger& trigger);

    void OnBodyBehaviourComplete(BabyPuppet::BodyBehaviour& behaviour) override;
    void OnFaceBehaviourComplete(BabyPuppet::FaceBehaviour& behaviour) override;
    void OnPokePuppet(BabyPuppet::Puppet& puppet) override;

    /// The mood for a normalised energy e: 4 (1 - e)^4, halves rounded to even.
    static int MoodFor(float e);
    /// The panic for a normalised energy e: 1 - (1 - e)^4.
    static float PanicFor(float e);

    void UpdateParts();
    void UpdateTimeout();
    void UpdateTriggers();
    void UpdateMood();
    void UpdateLookTarget();
    void UpdateDistraction();

private:
    void OnStart() override;
    void OnUpdate() override;
    void SetTargetNode(Engine::Node* node);

    Engine::Ref<Swing> m_Swing;
    Engine::Ref<KavoPhysics> m_Ropes;
    Engine::Ref<SwingBackground> m_Background;
    Engine::Ref<SwingFence> m_Fence;
    Engine::Ref<Engine::Node> m_LookTarget;
    SwingTimeout m_Timeout;
};

}  // namespace Pudlet::Swing
