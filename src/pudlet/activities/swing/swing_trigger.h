#pragma once

#include <memory>

#include "animation/mesh/mesh_animator_observers.h"
#include "foundation/touch/touch_observers.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/swing/swing_trigger_state.h"

namespace Engine {
template <class T>
class Schema;
class Collider2D;
}  // namespace Engine
namespace KavoMesh {
class MeshAnimatorMultiplexer;
class MeshAnimatorPool;
}  // namespace KavoMesh

namespace Pudlet::Swing {

class SwingSceneController;

/// A piece of scenery that plays a random reaction once per visit of the seat, or when tapped, and tells the scene
/// controller so that the baby looks at it.
class SwingTrigger final : public Engine::Component,
                           public KavoMesh::IMeshAnimatorObserver,
                           public KavoTouch::ISingleTouchObserver {
public:
    static void Describe(Engine::Schema<SwingTrigger>& schema);

    /// Reacts to the seat without the shared quiet time, and does not restart it.
    bool IsAlwaysAllowed = false;
    bool IsColliding = false;

    SwingTriggerState State() const { return m_State; }

    void OnMeshAnimatorJump(KavoMesh::MeshAnimator& animator) override;
    void OnMeshAnimatorPlay(KavoMesh::MeshAnimator& animator) override;
    void OnMeshAnimatorStop(KavoMesh::MeshAnimator& animator) override;
    bool OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnTriggerStay2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;
    /// Starts a reaction: a random animation, the quiet time restarted unless always allowed.
    void React();
    Engine::Collider2D* Collider();
    KavoMesh::MeshAnimatorMultiplexer* Mux();
    KavoMesh::MeshAnimatorPool* Pool();
    SwingSceneController* SceneController();

    Engine::Ref<Engine::Collider2D> m_Collider;
    Engine::Ref<KavoMesh::MeshAnimatorMultiplexer> m_Mux;
    Engine::Ref<KavoMesh::MeshAnimatorPool> m_Pool;
    Engine::Ref<SwingSceneController> m_SceneController;
    SwingTriggerState m_State = SwingTriggerState::Ready;
};

}  // namespace Pudlet::Swing
