/*
 * Holds the state of one baby and turns touches on its area into grabs and releases. A touch going
 * down reaches Grab, and its lift or cancellation reaches Release; ApplyUpdate then reads Touch,
 * m_Socket and Velocity to decide how the baby moves. OnStart records the floor and depth that
 * later updates and socket removal rely on, so it has to run before them.
 */
#pragma once

#include <memory>

#include "foundation/touch/touch_area_observer.h"
#include "platform/math/types.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace KavoTouch {
class TouchArea;
}
namespace Pudlet::BabyPuppet {
class Puppet;
}

namespace Pudlet::PuppetWorld {

class BabyBehaviourController;
class BabySocket;
class PuppetWorldController;

/// A baby figure of the puppet world: carried by a finger, dropped to its floor with limbs that trail, or
/// snapped into a socket.
class Baby final : public Engine::Component, public KavoTouch::ITouchAreaObserver {
public:
    static void Describe(Engine::Schema<Baby>& schema);

    // Share of the gap to the finger covered per update: 0.25 turns a gap of 2 into a velocity of
    // 0.5.
    float DragResponse = 0;
    // Share of the sideways velocity lost per update on the floor, held to 0..1 when used.
    float Friction = 0;
    // Taken from Velocity.y each update with no time factor; positive values pull down.
    float Gravity = 0;
    // Bit index, clamped to 0..7; a change shows only after ApplyStencilRefBit runs.
    int StencilRefBit = 0;
    // Distance per update in the parent's space, not per second.
    Engine::Vector2 Velocity{0.0f};
    // Local y, compared with Position().y.
    float Floor = 0;
    Engine::Vector2 GrabOffset{0.0f};
    // World z to return to on leaving a socket.
    float StartDepth = 0;
    // The finger holding the baby; null when it is not held.
    std::shared_ptr<KavoTouch::Touch> Touch;

    BabySocket* Socket() const { return m_Socket.Get(); }
    bool IsAttached() const { return m_Socket.IsAlive(); }
    bool IsGrabbed() const { return Touch != nullptr; }
    bool IsAboveFloor() const { return Position().y > Floor; }
    Engine::Vector2 Position() const;
    void SetPosition(Engine::Vector2 position);
    float Depth() const;
    void SetDepth(float depth);
    Engine::Camera* Camera();
    Engine::Vector2 TouchPosition(const KavoTouch::Touch& touch);
    BabyPuppet::Puppet* GetPuppet();
    BabyBehaviourController* BehaviourController();
    PuppetWorldController* WorldController();
    /// Zero unless carried; toward the view's side it nears, up to 0.01 a frame at the edge.
    float EdgeScroll();

    void Grab(const std::shared_ptr<KavoTouch::Touch>& touch);
    void Release(const std::shared_ptr<KavoTouch::Touch>& touch);
    void AttachToSocket(BabySocket& socket);
    void RemoveFromSocket();
    void ApplyUpdate();
    void ApplyStencilRefBit();

    void OnTouchDown(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) override { Grab(touch); }
    void OnTouchUp(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) override { Release(touch); }
    // Without this a cancelled touch would stay in Touch and block every later Grab.
    void OnTouchCancelled(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) override {
        Release(touch);
    }
    // Sliding off the area does not drop the baby; the grab lasts until the touch ends.
    void OnTouchEnter(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) override {}
    void OnTouchExit(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) override {}

private:
    void OnStart() override;
    void UpdateDrag();
    void ApplyGravity();
    void ApplyVelocity();
    void ApplyFloor();
    void UpdateRagdoll();
    void OnLand(Engine::Vector2 impact);

    // Paired with the socket's own reference to the baby; AttachToSocket and RemoveFromSocket
    // change both sides together.
    Engine::Ref<BabySocket> m_Socket;
    Engine::Ref<BabyBehaviourController> m_BehaviourController;
    Engine::Ref<BabyPuppet::Puppet> m_Puppet;
    Engine::Ref<KavoTouch::TouchArea> m_TouchArea;
    Engine::Ref<PuppetWorldController> m_WorldController;
};

}  // namespace Pudlet::PuppetWorld
