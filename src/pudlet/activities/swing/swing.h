#pragma once

#include <memory>
#include <vector>

#include "foundation/touch/touch_area_observer.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/swing/swing_motion.h"
#include "pudlet/puppet/path.h"

namespace Engine {
template <class T>
class Schema;
class Camera;
}  // namespace Engine

namespace Pudlet::Swing {

class SwingSceneController;

/// The swing seat on its elastic cord. It steps its own point physics once a frame when its scene controller asks,
/// follows the holding finger, sorts its motion into fast, slow and stopped from the last second of velocities,
/// and tells the scene controller when it is grabbed, let go and calms down. All in world units and frames.
class Swing final : public Engine::Component, public KavoTouch::ITouchAreaObserver {
public:
    static void Describe(Engine::Schema<Swing>& schema);

    // How far inside the view the finger's point is kept, and how fast the seat follows it.
    static constexpr float VIEW_MARGIN = 1;
    static constexpr float FOLLOW_SHARE = 0.25f;
    static constexpr float GRAB_OFFSET_DECAY = 0.95f;
    static constexpr float FAST_SPEED = 0.2f;
    static constexpr float SLOW_SPEED = 0.01f;
    static constexpr float ENERGY_SCALE = 1.333f;

    Engine::Node* AttachmentPoint() const { return m_AttachmentPoint.Get(); }
    void SetAttachmentPoint(Engine::Node* node) { m_AttachmentPoint = node; }
    float Gravity = 0;
    float BungeeStrength = 0;
    float BungeeDamping = 0;
    float RestingDistance = 0;

    Engine::Vector2 Velocity{0.0f};
    Engine::Vector2 GrabOffset{0.0f};
    std::shared_ptr<KavoTouch::Touch> Touch;
    bool WasDragged = false;
    bool WasTapped = false;
    /// Kept for the record; nothing reads it.
    Engine::Vector2 SmoothedVelocity{0.0f};

    void OnTouchCancelled(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchDown(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchEnter(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchExit(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchUp(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;

    void Grab(const std::shared_ptr<KavoTouch::Touch>& touch);
    void Release(const std::shared_ptr<KavoTouch::Touch>& touch);
    /// One frame of motion: following the finger while held, else gravity, the cord and the velocity.
    void UpdatePhysics();

    SwingMotion Motion() const { return m_Motion; }
    /// Stores the class; a calmer one than before reports Slow or Stop to the scene controller.
    void SetMotion(SwingMotion motion);

    float PotentialEnergy();
    float PotentialEnergyNormalized();
    float TotalEnergy();

    bool IsDragging() const { return Touch != nullptr; }
    bool IsMoving() const { return m_Motion != SwingMotion::Stop; }
    bool IsStopped() const { return m_Motion == SwingMotion::Stop; }
    bool IsDraggingOrMoving() const { return IsDragging() || IsMoving(); }
    bool WasDraggedOrTapped() const { return WasDragged || WasTapped; }

    Utils::RollingValue<Engine::Vector2>& History();
    static Engine::Vector2 GetMaxVelocity(const std::vector<Engine::Vector2>& values);
    static Engine::Vector2 GetAverageVelocity(const std::vector<Engine::Vector2>& values);

    void ApplyGravity();
    void ApplyBungee();
    void ApplyVelocity();

private:
    void OnStart() override;
    Engine::Camera* GetCamera();
    SwingSceneController* SceneController();
    void UpdateDrag();
    void UpdateMotion();

    Engine::Ref<Engine::Node> m_AttachmentPoint;
    SwingMotion m_Motion = SwingMotion::Unknown;
    std::unique_ptr<Utils::RollingValue<Engine::Vector2>> m_History;
    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<SwingSceneController> m_SceneController;
};

}  // namespace Pudlet::Swing
