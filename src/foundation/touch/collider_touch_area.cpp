#include "foundation/touch/collider_touch_area.h"

#include "platform/render/camera.h"
#include "platform/scene/node.h"

namespace KavoTouch {

ENGINE_REGISTER(ColliderTouchArea, "KavoTouch.ColliderTouchArea");

void ColliderTouchArea::Describe(Engine::Schema<ColliderTouchArea>& schema) {
    schema.Base<TouchArea>();
    schema.Field("IsDirty", &ColliderTouchArea::IsDirty);
}

const std::vector<Engine::Ref<Engine::Collider2D>>& ColliderTouchArea::Colliders2D() {
    if (!m_Gathered || IsDirty) {
        m_Colliders2D.clear();
        for (Engine::Collider2D* collider : GetNode().GetComponentsInChildren<Engine::Collider2D>())
            m_Colliders2D.emplace_back(collider);
        m_Gathered = true;
    }
    return m_Colliders2D;
}

bool ColliderTouchArea::HitTest(Engine::Vector2 screenPoint) {
    if (!TouchArea::HitTest(screenPoint))
        return false;
    Engine::Camera* camera = GetCamera();
    if (!camera)
        return false;  // TouchAnywhere passed the base test, but the colliders need a camera to be found
    Engine::Vector2 world(camera->ScreenToWorldPoint({screenPoint, 0.0f}));
    for (const auto& collider : Colliders2D()) {
        if (!collider)
            continue;
        // Disabled colliders still count: enabled for the test, then put back as they were.
        bool wasEnabled = collider->Enabled();
        collider->SetEnabled(true);
        bool hit = collider->OverlapPoint(world);
        collider->SetEnabled(wasEnabled);
        if (hit)
            return true;
    }
    return false;
}

}  // namespace KavoTouch
