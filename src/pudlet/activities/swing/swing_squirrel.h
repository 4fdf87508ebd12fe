#pragma once

#include "platform/math/types.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/swing/swing_piece_state.h"

namespace Engine {
template <class T>
class Schema;
class Camera;
class Collider2D;
class Rigidbody2D;
}  // namespace Engine
namespace KavoMesh {
class MeshAnimatorMultiplexer;
class MeshAnimator;
}  // namespace KavoMesh

namespace Pudlet::Swing {

class SwingSceneController;

/// A squirrel that sits beside its spot, alternately left and right of it, until the seat flings it into the air
/// head first along its flight; it comes back only while the camera does not show its spot.
class SwingSquirrel final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SwingSquirrel>& schema);

    static constexpr float FALL_SPEED_UP = 1.05f;  // per physics step while falling
    static constexpr float POP_IN_TIME = 0.2f;     // s
    static constexpr Engine::Vector3 PARKED{1000, 0, 0};

    int Direction = 0;
    Engine::Vector3 RespawnPosition{0.0f};

    SwingSquirrelState State() const { return m_State; }
    void Respawn();
    void ToggleDirection();
    /// The impulse for a hit in a direction, at a sideways strength of 3 to 5.
    static Engine::Vector2 HitImpulse(int direction, float sideways);
    /// One physics step of the flight: faster when falling, head along the path.
    void StepFlight();
    Engine::Bounds HitBounds();
    Engine::Bounds IdleBounds();
    Engine::Bounds RespawnBounds();

private:
    void OnStart() override;
    void OnFixedStep() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    Engine::Routine UpdateAsync();
    Engine::Routine ScaleAsync();
    void MakeKinematic();
    Engine::Bounds BoundsOf(const char* key);
    Engine::Rigidbody2D* Body();
    KavoMesh::MeshAnimatorMultiplexer* Mux();
    Engine::Camera* GetCamera();
    SwingSceneController* SceneController();

    SwingSquirrelState m_State = SwingSquirrelState::Unknown;
    Engine::Ref<KavoMesh::MeshAnimatorMultiplexer> m_Mux;
    Engine::Ref<Engine::Rigidbody2D> m_Body;
    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<SwingSceneController> m_SceneController;
};

}  // namespace Pudlet::Swing
