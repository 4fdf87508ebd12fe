#pragma once

#include "platform/math/types.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/swing/swing_eye_state.h"

namespace Engine {
template <class T>
class Schema;
class Collider2D;
}  // namespace Engine

namespace Pudlet::Swing {

class SwingSceneController;

/// An eye hidden in a bush: it pops up when the seat comes near, blinks, follows the seat with its pupil, and
/// sinks back 5 s after it last saw the seat. Its times are real seconds since start-up.
class SwingEye final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SwingEye>& schema);

    static constexpr float HIDDEN_DROP = 0.6f;  // units below the visible place
    static constexpr float APPEAR_TIME = 0.3f;  // s
    static constexpr float PUPIL_TIME = 0.1f;   // s
    static constexpr float BLINK_TIME = 0.08f;  // s each way
    static constexpr float VISIBLE_TIME = 5;    // s
    static constexpr float ELASTIC_AMPLITUDE = 1.5f;
    static constexpr float ELASTIC_PERIOD = 0.7f;

    Engine::Vector3 LocalPositionWhenVisible{0.0f};
    Engine::Vector3 LocalPositionWhenHidden{0.0f};
    float Timestamp = 0;

    SwingEyeState State() const { return m_State; }
    void Appear(bool animated);
    void Disappear(bool animated);

    static float Now();

private:
    void OnStart() override;
    void OnTriggerStay2D(Engine::Collider2D& other) override;
    Engine::Node* Pupil();
    Engine::Node* Shape();
    SwingSceneController* SceneController();

    Engine::Routine AppearAsync(bool animated);
    Engine::Routine DisappearAsync(bool animated);
    Engine::Routine BlinkAsync();
    Engine::Routine FollowAsync();

    SwingEyeState m_State = SwingEyeState::Unknown;
    Engine::Ref<Engine::Node> m_Pupil;
    Engine::Ref<Engine::Node> m_Shape;
    Engine::Ref<SwingSceneController> m_SceneController;
};

}  // namespace Pudlet::Swing
