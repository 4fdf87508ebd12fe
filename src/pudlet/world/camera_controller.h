#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace Engine {
class Camera;
}

namespace Pudlet::World {

class WorldSceneController;

enum class CameraControllerState : int32_t { Unknown = 0, Normal = 1 };

/// The hub camera: follows the hero with a soft response that stiffens towards the screen's edges, leans
/// towards an edge while a baby is dragged there, and keeps the hero on screen.
class CameraController : public Engine::Component {
public:
    static void Describe(Engine::Schema<CameraController>& schema);

    static CameraController* Current() { return s_Current.Get(); }

    Engine::Camera* GetCamera();
    float CenterResponse() const { return m_CenterResponse; }
    float EdgeResponse() const { return m_EdgeResponse; }
    float SideWidthNormalized() const { return m_SideWidthNormalized; }
    WorldSceneController* Scene();
    CameraControllerState State() const { return m_State; }
    void SetState(CameraControllerState state);
    bool IsAtTriggerAndZoomed();

    void SnapToHero();
    Engine::Vector3 CalculateWrappedPosition(int dx, int dy) const;
    /// The point moved by a world size towards the camera on each axis where it lies more than half away.
    Engine::Vector3 CalculateWrappedPosition(Engine::Vector3 point) const;
    void Wrap(int dx, int dy);
    /// The world width and height of the view.
    Engine::Vector2 CameraViewDimensions();
    /// -1 at the left screen edge through 0 in the middle band to +1 at the right edge.
    float ScrollValueNormalized(float x);

    void Reset() override;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    virtual void OnStateWillChange(CameraControllerState oldState, CameraControllerState newState);
    virtual void OnStateDidChange(CameraControllerState oldState, CameraControllerState newState) {}

private:
    float TargetX(float cx, float viewWidth, int draggedCount);

    float m_SideWidthNormalized = 0.2f;
    float m_EdgeResponse = 0.125f;
    float m_CenterResponse = 0.0f;
    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<WorldSceneController> m_Scene;
    CameraControllerState m_State = CameraControllerState::Unknown;

    static inline Engine::Ref<CameraController> s_Current;
};

}  // namespace Pudlet::World
