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
class MeshAnimator;
}

namespace Pudlet::Swing {

class SwingSceneController;

/// A pinecone that hangs still until the seat knocks it flying; once it has left the garden it waits far away
/// and comes back to its spot only while the camera does not show it.
class SwingSeed final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SwingSeed>& schema);

    static constexpr float IMPULSE_SHARE = 0.5f;
    static constexpr Engine::Vector3 PARKED{1000, 0, 0};

    Engine::Vector3 RespawnPosition{0.0f};

    SwingSeedState State() const { return m_State; }
    void Respawn();
    Engine::Bounds AnimatorBounds();
    Engine::Bounds RespawnBounds();

private:
    void OnStart() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    Engine::Routine UpdateAsync();
    /// Still, without drift: kinematic with no velocity and no spin.
    void MakeKinematic();
    Engine::Rigidbody2D* Body();
    KavoMesh::MeshAnimator* Animator();
    Engine::Camera* GetCamera();
    SwingSceneController* SceneController();

    SwingSeedState m_State = SwingSeedState::Unknown;
    Engine::Ref<KavoMesh::MeshAnimator> m_Animator;
    Engine::Ref<Engine::Rigidbody2D> m_Body;
    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<SwingSceneController> m_SceneController;
};

}  // namespace Pudlet::Swing
