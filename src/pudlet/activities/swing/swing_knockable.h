#pragma once

#include "platform/math/types.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
class Camera;
class Rigidbody2D;
}  // namespace Engine

namespace Pudlet::Swing {

class SwingSceneController;

/// What the pinecone and the squirrel share: a spot taken at start, a body that rests kinematic until the seat
/// knocks it, and the way back: once it has left the garden it waits far away, and returns to its spot only
/// while the camera does not show it there.
class SwingKnockable : public Engine::Component {
public:
    static constexpr Engine::Vector3 PARKED{1000, 0, 0};

    Engine::Vector3 RespawnPosition{0.0f};

    /// Back on its spot, at rest.
    virtual void Respawn() = 0;
    /// Where it is while it flies, deepened so that any depth counts as over the garden.
    virtual Engine::Bounds FlightBounds() = 0;
    /// Where it would be, flying, back on its spot.
    virtual Engine::Bounds RespawnBounds() = 0;

protected:
    /// The camera the garden is drawn by, and the swing's scene controller.
    Engine::Camera* GetCamera();
    SwingSceneController* SceneController();
    Engine::Rigidbody2D* Body();
    /// Still, without drift: kinematic with no velocity and no spin.
    void MakeKinematic();
    /// Told once it has left the garden and waits to come back.
    virtual void OnParked() = 0;
    /// Waits until it has left the garden, parks it, waits until its spot is out of view, and respawns it.
    Engine::Routine ReturnAsync();

private:
    void OnStart() override;

    Engine::Ref<Engine::Rigidbody2D> m_Body;
    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<SwingSceneController> m_SceneController;
};

}  // namespace Pudlet::Swing
