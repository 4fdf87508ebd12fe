#pragma once

#include <memory>
#include <vector>

#include "foundation/depth/depth_group.h"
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

namespace Pudlet::Dance {

class DanceBubbleController;
class DanceBubbleEmitter;
class DanceItemContent;
class DanceItemInstrument;
class DanceItemStash;
class IDanceItemObserver;

/// A musical toy: picked up and shaken by a finger, it falls back onto its own floor line when let go, slides
/// with friction and is discarded once it has slid out of view. Each grab, shake and hard landing is a trigger,
/// which its observer turns into notes, bubbles and a step of the dance. Motion is in units per frame.
class DanceItem final : public Engine::Component,
                        public KavoTouch::ITouchAreaObserver,
                        public KavoUtils::IDepthGroupElement {
public:
    static void Describe(Engine::Schema<DanceItem>& schema);

    static constexpr float DragResponse = 0.2f;            // of the finger's offset turned into velocity
    static constexpr float ShakeTriggerSpeed = 0.08f;      // at which an armed item shakes
    static constexpr float ShakeReadySpeed = 0.01f;        // most speed along the last shake that re-arms it
    static constexpr float Gravity = 0.004f;               // downward per frame while free above the floor
    static constexpr float Friction = 0.8f;                // on the horizontal speed per frame on the floor
    static constexpr float FloorTriggerThreshold = 0.05f;  // landing speed above which a landing triggers
    static constexpr float FullSquishImpact = 0.2f;        // landing speed of a full squish
    static constexpr float SHAKE_SQUISH = 0.6f;            // of a full squish for a grab or a shake
    static constexpr float OFF_SCREEN_PUSH = 0.008f;       // outward per frame once out of view
    static constexpr float MOVING_SPEED_SQUARED = 0.0001f;

    Engine::Ref<DanceBubbleController> BubbleController;
    int TriggerCount = 0;  // since the item was last revealed
    Engine::Vector2 Velocity{0.0f};
    int EmitterIndexOffset = 0;  // first emitter of the next burst
    bool IsShakeReady = false;
    float Floor = 0;  // world y of the resting line
    Engine::Vector2 LocalGrabPoint{0.0f};
    Engine::Vector2 ShakeDirection{0.0f};

    /// The holding touch, none when free. Touches are told apart by identity, so the item shares it.
    const std::shared_ptr<KavoTouch::Touch>& GetTouch() const { return m_Touch; }

    KavoUtils::DepthGroup* GetDepthGroup() const override { return m_DepthGroup.Get(); }
    void SetDepthGroup(KavoUtils::DepthGroup* group) override { m_DepthGroup = group; }
    Engine::Node& Transform() override { return GetNode(); }

    Engine::Bounds Bounds();
    Engine::Camera* GetCamera();
    Engine::Rect CameraRect();
    Engine::Vector2 Position() const;
    /// Keeps the depth.
    void SetPosition(Engine::Vector2 position);
    bool IsGrabbed() const { return m_Touch != nullptr; }
    Engine::Vector2 GrabPoint() const;
    bool IsAboveFloor() const { return Position().y > Floor; }
    bool IsMoving() const;
    bool IsVisible();
    DanceItemStash* Stash() const;
    DanceItemContent* Content();
    DanceItemInstrument* Instrument();
    std::vector<DanceBubbleEmitter*> Emitters();
    IDanceItemObserver* Observer();
    KavoTouch::TouchArea* GetTouchArea();

    void OnTouchCancelled(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchDown(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchEnter(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchExit(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchUp(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;

    virtual void Grab(const std::shared_ptr<KavoTouch::Touch>& touch);
    /// Lets go when held by this very touch; the item keeps its last velocity and nobody is told.
    virtual void Release(const std::shared_ptr<KavoTouch::Touch>& touch);

    void Trigger();
    /// The number of notes the instrument played; 0 without one.
    int PlayNotes();
    /// n bubbles from successive emitters, each burst starting one emitter further on.
    void EmitBubbles(int n);
    void EmitBubble(DanceBubbleEmitter& emitter);
    void OnReveal() { TriggerCount = 0; }
    void SquishOnGrab();
    void SquishOnShake();
    void SquishOnLand(float impact);
    void OnHitFloor(float impact);
    void PushOffScreen();

    /// The touch's screen point on the touch area's camera, x and y.
    Engine::Vector2 TouchWorldPoint(const KavoTouch::Touch& touch);

    // The steps of a frame, in order.
    void UpdateDrag();
    void DetectShake();
    void ApplyGravity();
    void ApplyVelocity();
    void ApplyFloor();
    void UpdateDiscard();

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    std::shared_ptr<KavoTouch::Touch> m_Touch;
    Engine::Ref<KavoUtils::DepthGroup> m_DepthGroup;
    Engine::Rect m_CameraRect;
    Engine::Ref<DanceItemContent> m_Content;
    std::vector<Engine::Ref<DanceBubbleEmitter>> m_Emitters;
    bool m_EmittersFound = false;
    Engine::Ref<DanceItemInstrument> m_Instrument;
    Engine::Ref<IDanceItemObserver> m_Observer;
    Engine::Ref<KavoTouch::TouchArea> m_TouchArea;
};

}  // namespace Pudlet::Dance
