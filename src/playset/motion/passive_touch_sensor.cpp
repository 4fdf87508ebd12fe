/*
 * Listens to the touch dispatcher from enable to disable and raises events without claiming a
 * touch. It is registered at its depth layer's rank, and a depth change of that layer registers it
 * again at the new rank. The camera turns the start of a touch into a world point, which is tested
 * against colliders gathered once through the node. A hit raises OnTrigger and, with taps on,
 * starts a routine that may raise OnTap later.
 */
#include "playset/motion/passive_touch_sensor.h"

#include "foundation/depth/layer.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"

namespace KavoPlayset::Core {

ENGINE_REGISTER(PassiveTouchSensor, "KavoPlayset.Core.PassiveTouchSensor");

void PassiveTouchSensor::Describe(Engine::Schema<PassiveTouchSensor>& schema) {
    schema.Field("m_Camera", &PassiveTouchSensor::m_Camera);
    schema.Field("m_Layer", &PassiveTouchSensor::m_Layer);
    schema.Field("m_IsTapEnabled", &PassiveTouchSensor::m_IsTapEnabled);
}

Engine::Camera* PassiveTouchSensor::GetCamera() {
    // A destroyed camera reads as empty here, so the main camera is looked up afresh.
    if (!m_Camera)
        m_Camera = Engine::Camera::Main();
    return m_Camera.Get();
}

KavoUtils::Depth::Layer* PassiveTouchSensor::GetLayer() {
    return CachedInParent(m_Layer, GetNode());
}

int PassiveTouchSensor::Priority() {
    KavoUtils::Depth::Layer* layer = GetLayer();
    return layer ? layer->Rank() : 0;
}

const std::vector<Engine::Ref<Engine::Collider2D>>& PassiveTouchSensor::Colliders() {
    // The flag, not an empty list, marks the search as done, so a node without colliders is
    // searched just once too. Colliders added afterwards take no part.
    if (!m_CollidersGathered) {
        for (Engine::Collider2D* collider : GetNode().GetComponentsInChildren<Engine::Collider2D>())
            m_Colliders.emplace_back(collider);
        m_CollidersGathered = true;
    }
    return m_Colliders;
}

// Registration

void PassiveTouchSensor::OnEnable() {
    for (const Engine::Ref<Engine::Collider2D>& collider : Colliders())
        if (Engine::Collider2D* alive = collider.Get())
            alive->SetEnabled(false);
    if (KavoUtils::Depth::Layer* layer = GetLayer()) {
        m_LayerConnection = layer->OnDepthDidChange.Subscribe(this, &PassiveTouchSensor::OnLayerDepthDidChange);
        // Kept apart from m_Layer, which may point elsewhere by the time of OnDisable: the
        // connection has to be dropped on the layer that gave it.
        m_SubscribedLayer = layer;
    }
    Register();
}

void PassiveTouchSensor::OnDisable() {
    if (KavoUtils::Depth::Layer* layer = m_SubscribedLayer.Get())
        layer->OnDepthDidChange.Unsubscribe(m_LayerConnection);
    m_SubscribedLayer.Reset();
    m_LayerConnection = {};
    if (KavoTouch::TouchDispatcher* dispatcher = KavoTouch::TouchDispatcher::ExistingInstance())
        dispatcher->Remove(this);
}

void PassiveTouchSensor::Register() {
    if (!IsActiveAndEnabled())
        return;
    // Registering again only updates the priority of the one registration.
    if (KavoTouch::TouchDispatcher* dispatcher = KavoTouch::TouchDispatcher::Instance())
        dispatcher->Add(this, Priority(), false);
}

void PassiveTouchSensor::OnLayerDepthDidChange(KavoUtils::Depth::Layer&) {
    Register();
}

// Touches

bool PassiveTouchSensor::HitTest(const KavoTouch::Touch& touch) {
    Engine::Camera* camera = GetCamera();
    if (!camera)
        return false;
    Engine::Vector2 point(camera->ScreenToWorldPoint(Engine::Vector3(touch.Position(), 0.0f)));
    // Each collider takes part in this test alone: enabled for it, then disabled again.
    for (const Engine::Ref<Engine::Collider2D>& collider : Colliders()) {
        Engine::Collider2D* alive = collider.Get();
        if (!alive)
            continue;
        alive->SetEnabled(true);
        bool contains = alive->OverlapPoint(point);
        // Disabled before the result is looked at, so that the early return on a hit leaves no
        // collider on.
        alive->SetEnabled(false);
        if (contains)
            return true;
    }
    return false;
}

bool PassiveTouchSensor::OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (!HitTest(*touch))
        return false;
    // Raised before the tap setting is read, so a handler can still switch taps on or off for this
    // very touch.
    OnTrigger();
    if (m_IsTapEnabled)
        StartRoutine(WatchTapAsync(touch));
    return false;
}

Engine::Routine PassiveTouchSensor::WatchTapAsync(std::shared_ptr<KavoTouch::Touch> touch) {
    // Once the touch stops counting as a tap the routine ends without an event. Its own shared_ptr
    // keeps the touch alive between the frames.
    while (touch->IsTap()) {
        if (touch->Phase() == KavoTouch::TouchPhase::Ended) {
            OnTap();
            co_return;
        }
        co_await Engine::NextFrame{};
    }
}

}  // namespace KavoPlayset::Core
