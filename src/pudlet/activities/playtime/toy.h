#pragma once

#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "pudlet/puppet/rigidbody_drag_2d.h"

namespace Engine {
class Camera;
class DistanceJoint2D;
class MeshRenderer;
class Node;
class Rigidbody2D;
struct Collision2D;
template <class T>
class Schema;
}  // namespace Engine

namespace Pudlet::Play {

class HandOverlay;
class PlaytimeSceneController;
class RopeToySpawner;
class ToyContainer;
class ToyShape;
class ToySpawner;

/// A toy of the toy play: a 2D body the child drags about. It hangs on a rope, is plucked off, dragged and turned
/// upright, dropped, held in one of the baby's hands, and removed once it lies on the floor beyond the screen.
class Toy : public Engine::Component, public Utils::IRigidbodyDragObserver2D {
public:
    static void Describe(Engine::Schema<Toy>& schema);

    static constexpr float HANGING_DAMPING = 0.97f;  // share of the velocity kept per fixed step on a rope
    static constexpr float SMOOTHING = 0.1f;         // share of the new velocity taken per fixed step
    static constexpr float MOVING_SPEED = 1;         // units per second of smoothed speed
    static constexpr float IMPACT_SPEED = 1;         // units per second
    static constexpr float ROTATE_DURATION = 0.25f;  // s to turn upright
    static constexpr float HAND_SECONDS_PER_UNIT = 0.5f;
    static constexpr float HAND_MIN_DURATION = 0.1f;  // s
    static constexpr float HAND_MAX_DURATION = 1.0f;  // s

    bool AllowMultipleInstances() const { return m_AllowMultipleInstances; }
    void SetAllowMultipleInstances(bool allow) { m_AllowMultipleInstances = allow; }
    Engine::Rigidbody2D* Body();
    Engine::Camera* GetCamera();
    Utils::RigidbodyDrag2D* Drag();
    Engine::DistanceJoint2D* Joint() const { return m_Joint.Get(); }
    Engine::MeshRenderer* Renderer();
    PlaytimeSceneController* Scene();
    ToyShape* Shape();
    RopeToySpawner* Spawner() const { return m_Spawner.Get(); }
    Engine::Node& Transform() const { return GetNode(); }
    HandOverlay* Hand() const { return m_Hand.Get(); }
    bool IsDragging();
    /// The world box of the toy's drawing.
    Engine::Bounds Bounds();
    /// The body rotations in degrees at which the toy rests upright.
    const std::vector<float>& Orientations();

    bool IsMoving = false;
    bool HasMoved = false;
    Engine::Vector2 SmoothVelocity{0.0f};

    virtual void OnAddedToContainer(ToyContainer& container);
    virtual void OnCreatedBySpawner(ToySpawner& spawner);
    virtual void OnRemovedFromContainer(ToyContainer& container);
    virtual void OnAddedToRopeSpawner(RopeToySpawner& spawner);
    virtual void OnRemovedFromRopeSpawner(RopeToySpawner& spawner);
    virtual void OnToyShapeCollisionEnter2D(ToyShape& shape, const Engine::Collision2D& collision);
    virtual void OnToyShapeCollisionStay2D(ToyShape& shape, const Engine::Collision2D& collision);
    virtual void OnToyShapeCollisionExit2D(ToyShape& shape, const Engine::Collision2D& collision);
    void OnDragBegan2D(Utils::RigidbodyDrag2D& drag) override;
    void OnDragMoved2D(Utils::RigidbodyDrag2D& drag) override;
    void OnDragEnded2D(Utils::RigidbodyDrag2D& drag) override;
    void OnDragCancelled2D(Utils::RigidbodyDrag2D& drag) override;

    void OnAddedToHand(HandOverlay& hand);
    void OnRemovedFromHand(HandOverlay& hand);
    /// The first of the nearest orientations to a rotation in degrees; the rotation itself with none.
    float GetNearestOrientation(float rotation);
    void InitOrientations();

    /// Turning upright while dragged or flying into a hand, a step at a time, and the flight into the hand.
    void StartRotate();
    void StopRotate() { m_Rotate.Running = false; }
    bool IsRotating() const { return m_Rotate.Running; }
    void StartHand();
    void StopHand() { m_HandFlight.Running = false; }
    bool IsInHandFlight() const { return m_HandFlight.Running; }

protected:
    void OnFixedStep() override;
    void OnUpdate() override;

private:
    struct RotateState {
        bool Running = false;
        float Initial = 0;  // degrees
        float Delta = 0;
        float Target = 0;
        float Elapsed = 0;  // s
    };
    struct HandFlightState {
        bool Running = false;
        bool Started = false;
        Engine::Vector2 Initial{0.0f};
        float Duration = 0;  // s
        float Elapsed = 0;
    };

    void StepRotate();
    void StepHand();

    bool m_AllowMultipleInstances = false;
    Engine::Ref<Engine::Rigidbody2D> m_Body;
    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<Utils::RigidbodyDrag2D> m_Drag;
    Engine::Ref<Engine::DistanceJoint2D> m_Joint;
    std::vector<float> m_Orientations;
    Engine::Ref<Engine::MeshRenderer> m_Renderer;
    Engine::Ref<PlaytimeSceneController> m_Scene;
    Engine::Ref<ToyShape> m_Shape;
    Engine::Ref<RopeToySpawner> m_Spawner;
    Engine::Ref<HandOverlay> m_Hand;
    RotateState m_Rotate;
    HandFlightState m_HandFlight;
};

}  // namespace Pudlet::Play
