#pragma once

#include <memory>
#include <vector>

#include "foundation/touch/touch_observers.h"
#include "platform/math/types.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/swing/swing_balloon_color.h"
#include "pudlet/activities/swing/swing_piece_state.h"

namespace Engine {
template <class T>
class Schema;
class Camera;
class Collider2D;
}  // namespace Engine
namespace KavoMesh {
class MeshAnimatorMultiplexer;
class MeshAnimator;
}  // namespace KavoMesh

namespace Pudlet::Swing {

class SwingSceneController;

/// A balloon that drifts up from behind the fence in turn through its colours and pops when the seat or a finger
/// hits it above the fence top; popped or flown away, it rises again 2 to 6 s later.
class SwingBalloon final : public Engine::Component, public KavoTouch::ISingleTouchObserver {
public:
    static void Describe(Engine::Schema<SwingBalloon>& schema);

    static constexpr float MinDelay = 2;  // s
    static constexpr float MaxDelay = 6;  // s
    static constexpr float DEPTH = 0.56f;

    int Color = 0;

    const std::vector<SwingBalloonColor>& Colors() const { return m_Colors; }
    void SetColors(std::vector<SwingBalloonColor> colors) { m_Colors = std::move(colors); }
    SwingBalloonState State() const { return m_State; }

    void Respawn(float delay);
    /// Pops when it is rising, shown and above the fence top.
    bool CanPop();
    void Pop();
    Engine::Bounds FenceBounds();
    Engine::Bounds WorldBounds();

    bool OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnHitAnimatorStop(KavoMesh::MeshAnimator& animator);
    Engine::Routine UpdateAsync(float delay);
    static float NextDelay();
    KavoMesh::MeshAnimatorMultiplexer* Mux();
    Engine::Node* Shape();
    Engine::Camera* GetCamera();
    SwingSceneController* SceneController();

    std::vector<SwingBalloonColor> m_Colors;
    Engine::Ref<KavoMesh::MeshAnimatorMultiplexer> m_Mux;
    Engine::Ref<Engine::Node> m_Shape;
    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<SwingSceneController> m_SceneController;
    SwingBalloonState m_State = SwingBalloonState::Unknown;
};

}  // namespace Pudlet::Swing
