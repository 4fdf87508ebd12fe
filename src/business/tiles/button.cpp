/*
 * Hit-tests touches against the bounds of the node's Align and raises OnTap for taps that end
 * inside them. The button is registered with the touch dispatcher from OnEnable until OnDisable. A
 * touch is tested when it begins and again when it ends, each time through the tile's camera. The
 * component references are looked up on first use and then kept.
 */
#include "business/tiles/button.h"

#include "business/tiles/content.h"
#include "foundation/layout/align.h"
#include "foundation/layout/scale.h"
#include "foundation/touch/camera_utils.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace KavoBiz {

ENGINE_REGISTER(Button, "KavoBiz.Button");

void Button::Describe(Engine::Schema<Button>& schema) {
    schema.Field("Align", &Button::m_Align);
    schema.Field("Scale", &Button::m_Scale);
    schema.Field("Renderer", &Button::m_Renderer);
    schema.Field("Camera", &Button::m_Camera);
    schema.Field("Priority", &Button::m_Priority);
}

// A reference already set, for instance through the schema, is used as it is. A failed lookup is
// not remembered, so the next call searches again; the other getters work the same way.
KavoLayout::Align* Button::GetAlign() {
    if (!m_Align)
        m_Align = GetNode().GetComponent<KavoLayout::Align>();
    return m_Align.Get();
}

KavoLayout::Scale* Button::GetScale() {
    if (!m_Scale)
        m_Scale = GetNode().GetComponent<KavoLayout::Scale>();
    return m_Scale.Get();
}

Engine::Renderer* Button::GetRenderer() {
    if (!m_Renderer)
        m_Renderer = GetNode().GetComponentInChildren<Engine::Renderer>(true);
    return m_Renderer.Get();
}

Engine::Camera* Button::GetCamera() {
    // Climbs to the Content that holds this button and searches down from there, since the camera
    // need not lie under the button itself. Outside a tile the result is null and HitTest reports
    // a miss.
    if (!m_Camera)
        if (Content* tile = GetNode().GetComponentInParent<Content>(true))
            m_Camera = tile->GetNode().GetComponentInChildren<Engine::Camera>(true);
    return m_Camera.Get();
}

void Button::SetPriority(int priority) {
    if (priority == m_Priority)
        return;
    m_Priority = priority;
    // A disabled button only stores the number; OnEnable hands it to the dispatcher later.
    if (IsActiveAndEnabled())
        if (auto* dispatcher = KavoTouch::TouchDispatcher::Instance())
            dispatcher->Add(this, m_Priority, true);
}

void Button::OnEnable() {
    if (auto* dispatcher = KavoTouch::TouchDispatcher::Instance())
        dispatcher->Add(this, m_Priority, true);
}

void Button::OnDisable() {
    if (auto* dispatcher = KavoTouch::TouchDispatcher::ExistingInstance())
        dispatcher->Remove(this);
}

bool Button::OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) {
    return HitTest(*touch);
}

void Button::OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // Tested again because the finger may have moved, or the button may have slid, since the touch
    // began.
    if (touch->IsTap() && HitTest(*touch))
        OnTap(*this);
}

bool Button::HitTest(const KavoTouch::ITouch& touch) {
    Engine::Camera* camera = GetCamera();
    // Without a camera or a renderer the touch simply misses. The missing Align below throws
    // instead, but only once both of these are found.
    if (!camera || !GetRenderer())
        return false;
    KavoLayout::Align* align = GetAlign();
    if (!align)
        throw Engine::InvalidOperation("KavoBiz.Button needs an Align on its node.");
    Engine::Vector3 point = KavoTouch::CameraUtils::TouchToWorldPoint(touch, GetNode(), *camera);
    Engine::Bounds bounds = align->GetBounds();
    // The edges count as inside and depth is ignored: with x from 1 to 3, a point at x = 3 hits
    // and one at 3.5 misses.
    return point.x >= bounds.Min().x && point.x <= bounds.Max().x && point.y >= bounds.Min().y &&
           point.y <= bounds.Max().y;
}

}  // namespace KavoBiz
