/*
 * Listens for touches while the button is enabled and claims one that begins inside its bounds.
 * The hit test turns the touch into a world point through the artboard's camera and compares it
 * with the bounds of the Align component. The components it needs are looked up on first use and
 * then held in refs.
 */
#include "shell/quit_button.h"

#include "foundation/behaviours/bounce_scale_behaviour.h"
#include "foundation/layout/align.h"
#include "foundation/layout/artboard.h"
#include "foundation/layout/scale.h"
#include "foundation/touch/camera_utils.h"
#include "foundation/touch/touch.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/scene/world.h"

namespace KavoApp {

ENGINE_REGISTER(QuitButton, "KavoApp.QuitButton");

void QuitButton::Describe(Engine::Schema<QuitButton>& schema) {
    schema.Field("m_Priority", &QuitButton::m_Priority);
    schema.Field("m_TimeToWaitBeforeQuit", &QuitButton::m_TimeToWaitBeforeQuit);
}

// A failed lookup leaves the ref empty, so the next call searches again. The three getters below
// work the same way.
KavoLayout::Align* QuitButton::Align() {
    if (!m_Align)
        m_Align = GetNode().GetComponent<KavoLayout::Align>();
    return m_Align.Get();
}

Engine::Camera* QuitButton::Camera() {
    // Climbs to the enclosing artboard first and searches down from there, so the camera found
    // belongs to the button's own artboard.
    if (!m_Camera)
        if (auto* artboard = GetNode().GetComponentInParent<KavoLayout::Artboard>(true))
            m_Camera = artboard->GetNode().GetComponentInChildren<Engine::Camera>(true);
    return m_Camera.Get();
}

Engine::Renderer* QuitButton::Renderer() {
    if (!m_Renderer)
        m_Renderer = GetNode().GetComponentInChildren<Engine::Renderer>(true);
    return m_Renderer.Get();
}

KavoUtils::BounceScaleBehaviour* QuitButton::BounceScaleBehaviour() {
    if (!m_BounceScaleBehaviour)
        m_BounceScaleBehaviour = GetNode().GetComponentInChildren<KavoUtils::BounceScaleBehaviour>(true);
    return m_BounceScaleBehaviour.Get();
}

void QuitButton::OnEnable() {
    if (KavoTouch::TouchDispatcher* dispatcher = KavoTouch::TouchDispatcher::Instance())
        dispatcher->Add(this, m_Priority, true);
}

void QuitButton::OnDisable() {
    if (KavoTouch::TouchDispatcher* dispatcher = KavoTouch::TouchDispatcher::ExistingInstance())
        dispatcher->Remove(this);
}

bool QuitButton::HitTest(const KavoTouch::Touch& touch) {
    Engine::Camera* camera = Camera();
    KavoLayout::Align* align = Align();
    // The renderer only has to exist; the area tested comes from the Align component.
    if (!camera || !Renderer() || !align)
        return false;
    Engine::Vector3 point = KavoTouch::CameraUtils::TouchToWorldPoint(touch, GetNode(), *camera);
    Engine::Bounds bounds = align->GetBounds();
    // The edges count as hits and z is ignored: with x bounds from 0 to 2, a point at x = 2 passes
    // and one at 2.1 does not.
    return point.x >= bounds.Min().x && point.x <= bounds.Max().x && point.y >= bounds.Min().y &&
           point.y <= bounds.Max().y;
}

bool QuitButton::OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) {
    return touch && HitTest(*touch);
}

void QuitButton::OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (touch && touch->IsTap())
        HitTest(*touch);  // the answer is not acted on: this platform's quit button never quits
}

// Static, with the wait passed by value, so the routine holds no pointer to a button that may be
// gone when the wait ends.
Engine::Routine QuitButton::WaitAndQuit(float secondsToWait) {
    co_await Engine::Seconds(secondsToWait);
    Engine::World::Get().Quit();
}

}  // namespace KavoApp
