#pragma once

#include <memory>

#include "foundation/touch/touch.h"
#include "foundation/touch/touch_area_observer.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
class Camera;
}  // namespace Engine
namespace KavoTouch {
class TouchArea;
}

namespace Pudlet::Bath {

class BathItemBottomMarker;
class IBathItemObserver;
class Tub;

/// A movable thing of the bath, dragged by a finger and moved by its own per-frame physics: gravity while free,
/// resistance and buoyancy under the water, entering and leaving the tub, discarding once off screen, bubbles
/// while dragged. All motion is in units per frame; no engine physics is involved.
class BathItem : public Engine::Component, public KavoTouch::ITouchAreaObserver {
public:
    static void Describe(Engine::Schema<BathItem>& schema);

    // Scene settings.
    float DragResponse = 0.5f;            // of the finger's offset turned into velocity per frame
    float Gravity = 0.004f;               // units per frame added downward each frame while free
    float Buoyancy = 0.01f;               // upward units per frame per unit of depth under the surface
    float Resistance = 0.1f;              // of the velocity lost per frame under the surface
    bool IsBubbleEnabled = false;         // dragging makes bubbles
    float BubbleSpacing = 0.2f;           // units moved between two bubbles
    float BubbleScale = 1;                // on a new bubble's target size
    float BubbleVelocityTransfer = 0.2f;  // from the item's velocity to a new bubble's

    // Run-time state.
    Engine::Vector2 Velocity{0.0f};  // units per frame
    float DistanceMovedSinceBubble = 0;
    Engine::Vector2 LocalGrabPoint{0.0f};

    /// The touch that holds the item, none when free. Touches are told apart by identity, so the item shares it.
    const std::shared_ptr<KavoTouch::Touch>& GetTouch() const { return m_Touch; }

    Engine::Bounds Bounds();
    Engine::Camera* GetCamera();
    Engine::Bounds CameraBounds();
    Engine::Vector2 Bottom();
    Engine::Vector2 Position() const;
    /// Keeps the item's depth.
    void SetPosition(Engine::Vector2 position);
    bool IsGrabbed() const { return m_Touch != nullptr; }
    Engine::Vector2 GrabPoint() const;
    bool IsBelowSurface();
    bool IsBelowCameraBottom();
    bool IsWithinCameraWidth();
    Engine::Node& Transform() const { return GetNode(); }

    BathItemBottomMarker* BottomMarker();
    IBathItemObserver* Observer();
    KavoTouch::TouchArea* GetTouchArea();
    Tub* GetTub();

    void OnTouchCancelled(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchDown(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchEnter(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchExit(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchUp(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;

    virtual void Grab(const std::shared_ptr<KavoTouch::Touch>& touch);
    virtual void Release(const std::shared_ptr<KavoTouch::Touch>& touch);

    /// The touch's screen point on the touch area's camera's plane, x and y.
    Engine::Vector2 TouchWorldPoint(const KavoTouch::Touch& touch);

    // The steps of a frame, in the order a sponge or toy takes them.
    void UpdateDrag();
    void ApplyGravity();
    void ApplyFoamForces();
    void ApplyVelocity();
    virtual void UpdateCreateBubbles();
    void CreateBubble();
    virtual Engine::Vector2 BubbleSpawnPoint();

protected:
    void OnUpdate() override;

private:
    std::shared_ptr<KavoTouch::Touch> m_Touch;
    Engine::Ref<BathItemBottomMarker> m_BottomMarker;
    Engine::Bounds m_CameraBounds;
    Engine::Ref<IBathItemObserver> m_Observer;
    Engine::Ref<KavoTouch::TouchArea> m_TouchArea;
    Engine::Ref<Tub> m_Tub;
};

}  // namespace Pudlet::Bath
