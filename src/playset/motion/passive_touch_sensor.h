#pragma once

#include <memory>
#include <vector>

#include "foundation/touch/touch_observers.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace Engine {
class Camera;
class Collider2D;
}  // namespace Engine

namespace KavoUtils::Depth {
class Layer;
}

namespace KavoPlayset::Core {

/// Tells when a touch begins on its 2D colliders, and when such a touch is a tap, without ever taking the touch.
/// Its colliders stay disabled and take part only in its own point tests.
class PassiveTouchSensor final : public Engine::Component, public KavoTouch::ISingleTouchObserver {
public:
    static void Describe(Engine::Schema<PassiveTouchSensor>& schema);

    /// The rank of its depth layer; 0 without one.
    int Priority();
    bool IsTapEnabled() const { return m_IsTapEnabled; }
    void SetIsTapEnabled(bool enabled) { m_IsTapEnabled = enabled; }
    /// The one set, else the scene's main camera, remembered.
    Engine::Camera* GetCamera();
    /// The one set, else the first depth layer on this node or above, remembered once found.
    KavoUtils::Depth::Layer* GetLayer();

    /// Always false: lower observers still receive the touch.
    bool OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) override {}
    void OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) override {}
    void OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) override {}

    /// Whether the touch's screen point lies on one of the colliders.
    bool HitTest(const KavoTouch::Touch& touch);

    Engine::Event<> OnTrigger;
    Engine::Event<> OnTap;

private:
    void OnEnable() override;
    void OnDisable() override;

    const std::vector<Engine::Ref<Engine::Collider2D>>& Colliders();
    void Register();
    void OnLayerDepthDidChange(KavoUtils::Depth::Layer& layer);
    /// Watches one touch while it counts as a tap; raises OnTap in the frame it ends.
    Engine::Routine WatchTapAsync(std::shared_ptr<KavoTouch::Touch> touch);

    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<KavoUtils::Depth::Layer> m_Layer;
    bool m_IsTapEnabled = false;
    std::vector<Engine::Ref<Engine::Collider2D>> m_Colliders;
    bool m_CollidersGathered = false;
    Engine::Connection m_LayerConnection;
    Engine::Ref<KavoUtils::Depth::Layer> m_SubscribedLayer;
};

}  // namespace KavoPlayset::Core
