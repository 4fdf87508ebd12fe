#pragma once

#include <memory>
#include <set>
#include <vector>

#include "content/navigation/scene_controller.h"
#include "foundation/touch/touch_area_observer.h"
#include "foundation/touch/touch_observers.h"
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

class Baby;
class BabySocket;
class PuppetWorldController;

/// The puppet world's scene controller; it adds nothing to the base.
class PuppetWorldSceneController final : public KavoNavigation::SceneController {
public:
    static void Describe(Engine::Schema<PuppetWorldSceneController>& schema);
};

/// A strip that scrolls sideways under a still camera, wrapped into (-width, 0].
class BaseScroll : public Engine::Component {
public:
    static void Describe(Engine::Schema<BaseScroll>& schema);

    Engine::Ref<Engine::Camera> Camera;

    virtual float Width();
    virtual void SetWidth(float width) { m_Width = width; }
    float Scroll() const { return m_Scroll; }
    /// Wraps the value; moves the strip when it changed.
    void SetScroll(float value);
    virtual void ApplyScroll();
    /// The scroll that brings a world point to the view's centre.
    float WorldPointToScroll(Engine::Vector2 point);
    float ScreenPointToScroll(Engine::Vector2 screen);
    static float ClampedScroll(float value, float width);
    /// The camera's view in world units, measured once.
    const Engine::Rect& CameraRect();
    Engine::Node& Transform() const { return GetNode(); }

private:
    float m_Width = 0;
    float m_Scroll = 0;
    Engine::Rect m_CameraRect{};
};

/// One tile of the strip, laid out from its top-left corner.
class PuppetWorldTile final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PuppetWorldTile>& schema);
    static constexpr Engine::Vector2 SIZE{11.36f, -6.4f};

    BabySocket* Socket();
    Engine::Vector2 Size() const { return SIZE; }
    Engine::Vector2 Center() const;
    Engine::Node& Transform() const { return GetNode(); }

private:
    Engine::Ref<BabySocket> m_Socket;
};

/// The endless strip of tiles and the babies on it.
class PuppetWorld final : public BaseScroll {
public:
    static void Describe(Engine::Schema<PuppetWorld>& schema);
    static constexpr float TileWidth = 11.36f;

    float Width() override;
    void ApplyScroll() override;
    const std::vector<Baby*>& Babies();
    const std::vector<PuppetWorldTile*>& Tiles();
    void UpdateTiles();
    void WrapBabies();
    void WrapBaby(Baby& baby);
    void WrapTile(PuppetWorldTile& tile);
    std::vector<BabySocket*> GetEnabledSockets();
    std::vector<BabySocket*> EnabledSockets() { return GetEnabledSockets(); }
    int LeftIndex();
    int RightIndex();
    PuppetWorldTile* LeftTile();
    PuppetWorldTile* RightTile();
    int TileIndex(int i);
    int TileIndexAt(float localX);

private:
    void OnStart() override;
    void DisableOffScreenTiles();
    void EnableOnScreenTiles();
    /// Moves a node along x by whole widths, to its copy nearest the view's centre.
    void WrapX(Engine::Node& node, float x);

    std::vector<Baby*> m_Babies;  // below the world; they die with it
    bool m_BabiesGathered = false;
    std::vector<PuppetWorldTile*> m_Tiles;
    bool m_TilesGathered = false;
    float m_WorldWidth = 0;
};

/// The finger on the strip: drags it, lets it coast, and scrolls it by itself while a carried baby nears an edge.
class PuppetWorldController final : public Engine::Component, public KavoTouch::ISingleTouchObserver {
public:
    static void Describe(Engine::Schema<PuppetWorldController>& schema);
    static constexpr int TOUCH_PRIORITY = 0;

    float DragResponse = 0;
    float Friction = 0;
    float ScrollSpeed = 0;
    float AutoScroll = 0;
    Engine::Vector2 GrabPoint{0.0f};
    std::shared_ptr<KavoTouch::Touch> Touch;

    PuppetWorld* World();
    const std::vector<Baby*>& Grabbed() const { return m_Grabbed; }
    void OnGrabBaby(Baby& baby);
    void OnReleaseBaby(Baby& baby);
    void DetectBabySockets(Baby& baby);
    void Grab(const std::shared_ptr<KavoTouch::Touch>& touch);
    void Release(const std::shared_ptr<KavoTouch::Touch>& touch);

    bool OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>&) override {}
    void OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) override { Release(touch); }
    void OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) override { Release(touch); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void UpdateScroll();
    void UpdateBabies();
    void UpdateSocketHints();
    void UpdateAutoScroll();
    Engine::Vector2 TouchWorldPoint(const KavoTouch::Touch& touch);

    std::vector<Baby*> m_Grabbed;  // babies of the world
    Engine::Ref<PuppetWorld> m_World;
};

/// Switches the puppet's face behaviours as the baby is carried, attached and landed.
class BabyBehaviourController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BabyBehaviourController>& schema);
    BabyPuppet::Puppet* GetPuppet();
    void OnGrab();
    void OnAttach();
    void OnLand();

private:
    Engine::Ref<BabyPuppet::Puppet> m_Puppet;
};

/// A baby figure of the puppet world: carried by a finger, dropped to its floor with limbs that trail, or
/// snapped into a socket.
class Baby final : public Engine::Component, public KavoTouch::ITouchAreaObserver {
public:
    static void Describe(Engine::Schema<Baby>& schema);

    float DragResponse = 0;
    float Friction = 0;
    float Gravity = 0;
    int StencilRefBit = 0;
    Engine::Vector2 Velocity{0.0f};
    float Floor = 0;
    Engine::Vector2 GrabOffset{0.0f};
    float StartDepth = 0;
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
    void OnTouchCancelled(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) override {
        Release(touch);
    }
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

    Engine::Ref<BabySocket> m_Socket;
    Engine::Ref<BabyBehaviourController> m_BehaviourController;
    Engine::Ref<BabyPuppet::Puppet> m_Puppet;
    Engine::Ref<KavoTouch::TouchArea> m_TouchArea;
    Engine::Ref<PuppetWorldController> m_WorldController;
};

/// A growing, pulsing hint that shows a carried baby where a socket is.
class BabySocketHint final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BabySocketHint>& schema);
    static constexpr float ShowDistance = 4;
    static constexpr float HideDistance = 4.2f;

    float BaseScale = 0;
    float BaseScaleTarget = 0;
    float Pulse = 0;
    float Timestamp = 0;

    void Show();
    void Hide();
    float Scale() const;

private:
    void OnEnable() override;
    void OnUpdate() override;
};

/// A place in a tile where a baby snaps when dropped near enough and slowly enough.
class BabySocket final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BabySocket>& schema);

    float SnapRadius = 0;
    float SnapSpeedLimit = 0;

    Baby* GetBaby() const { return m_Baby.Get(); }
    BabySocketHint* Hint();
    Engine::Node& Transform() const { return GetNode(); }
    bool CanAttachBaby(Baby& baby);
    void OnAttachBaby(Baby& baby);
    void OnRemoveBaby(Baby& baby);
    void UpdateHint(const std::vector<Baby*>& grabbed, const Engine::Rect& cameraRect);

private:
    Engine::Ref<Baby> m_Baby;
    Engine::Ref<BabySocketHint> m_Hint;
};

}  // namespace Pudlet::PuppetWorld
