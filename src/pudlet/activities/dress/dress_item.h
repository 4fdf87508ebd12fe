#pragma once

#include <memory>

#include "foundation/depth/depth_group.h"
#include "foundation/touch/touch.h"
#include "foundation/touch/touch_area_observer.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "pudlet/puppet/puppet_types.h"

namespace Engine {
template <class T>
class Schema;
class Camera;
}  // namespace Engine
namespace KavoMesh {
class MeshAnimator;
}
namespace KavoTouch {
class TouchArea;
}

namespace Pudlet::Dress {

class DressItemSocket;
class DressItemStash;
class IDressItemObserver;

/// A thing the child puts on the baby: dragged by a finger, falling once let go, growing in and popping with a
/// scale spring, following its socket while worn and going home to its stash once it leaves the view. Motion is
/// in world units per frame.
class DressItem : public Engine::Component, public KavoTouch::ITouchAreaObserver, public KavoUtils::IDepthGroupElement {
public:
    static void Describe(Engine::Schema<DressItem>& schema);

    // Scene settings.
    int32_t SocketKeys = 0;       // DressItemSocketKey flags that accept the item
    bool BounceOnAttach = false;  // kick the scale spring on attaching rather than set scale 1
    float DragResponse = 0.2f;    // of the gap to the finger covered per frame; also the rotation's return
    float Gravity = 0.003f;       // units per frame added downward each frame while falling
    float ScaleStrength = 0.15f;  // scale spring stiffness, and the size of one kick
    float ScaleDamping = 0.25f;   // of the scale spring's velocity lost per frame

    // Run-time state.
    BabyPuppet::MoodKey Appeal = BabyPuppet::MoodKey::VeryLow;
    Engine::Vector2 Velocity{0.0f};    // units per frame
    Engine::Vector2 GrabOffset{0.0f};  // finger point minus position when grabbed
    bool IsGravityEnabled = false;
    float ScaleTarget = 0;
    float ScaleVelocity = 0;
    Engine::Vector3 StashedPosition{0.0f};
    float StashedScale = 1;

    DressItemStash* GetStash() const { return m_Stash.Get(); }
    DressItemSocket* GetSocket() const { return m_Socket.Get(); }
    bool IsAttached() const { return m_Socket.Get() != nullptr; }
    const std::shared_ptr<KavoTouch::Touch>& GetTouch() const { return m_Touch; }
    bool IsGrabbed() const { return m_Touch != nullptr; }

    Engine::Vector2 Position() const;
    /// Keeps the node's depth.
    void SetPosition(Engine::Vector2 position);
    float Scale() const;
    void SetScale(float scale);
    int Layer() const;
    /// The layer of the item's node and of its direct children.
    void SetLayer(int layer);
    Engine::Camera* GetCamera();
    Engine::Bounds Bounds();
    Engine::Rect Rect();
    /// The world rectangle the camera sees, worked out once.
    Engine::Rect CameraRect();
    /// Whether the item still overlaps the camera's view.
    bool CameraRectCheck();

    KavoMesh::MeshAnimator* MeshAnimator();
    KavoTouch::TouchArea* GetTouchArea();
    IDressItemObserver* Observer();

    // KavoTouch::ITouchAreaObserver
    void OnTouchCancelled(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchDown(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchEnter(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchExit(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchUp(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;

    // KavoUtils::IDepthGroupElement
    KavoUtils::DepthGroup* GetDepthGroup() const override { return m_DepthGroup.Get(); }
    void SetDepthGroup(KavoUtils::DepthGroup* group) override { m_DepthGroup = group; }
    Engine::Node& Transform() override { return GetNode(); }

    virtual void AttachToSocket(DressItemSocket& socket);
    virtual void RemoveFromSocket();
    virtual void OnReveal(DressItemStash& stash);
    virtual void OnStash();
    virtual void Grab(const std::shared_ptr<KavoTouch::Touch>& touch);
    virtual void Release(const std::shared_ptr<KavoTouch::Touch>& touch);
    void TriggerBounce();
    /// Takes the socket's place.
    void ApplySocket();
    /// The touch's screen point as a world point of the touch area's camera.
    Engine::Vector2 WorldPointForTouch(const KavoTouch::Touch& touch);

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    void LeaveDepthGroup();

    Engine::Ref<DressItemStash> m_Stash;
    Engine::Ref<DressItemSocket> m_Socket;
    Engine::Ref<KavoUtils::DepthGroup> m_DepthGroup;
    std::shared_ptr<KavoTouch::Touch> m_Touch;
    Engine::Ref<KavoMesh::MeshAnimator> m_MeshAnimator;
    Engine::Ref<KavoTouch::TouchArea> m_TouchArea;
    Engine::Ref<IDressItemObserver> m_Observer;
    Engine::Rect m_CameraRect{0, 0, 0, 0};
    bool m_CameraRectKnown = false;
};

}  // namespace Pudlet::Dress
