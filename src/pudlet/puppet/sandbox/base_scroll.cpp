/*
 * Keeps a wrapped scroll value and places the strip's node from it, relative to the centre of the
 * camera's view. SetScroll goes through the virtual Width and ApplyScroll, so a derived strip can
 * supply its own width and add work to each move.
 */
#include "pudlet/puppet/sandbox/base_scroll.h"

#include "foundation/math/math_util.h"
#include "platform/scene/node.h"

namespace Pudlet::PuppetWorld {

ENGINE_REGISTER(BaseScroll, "Pudlet.PuppetWorld.BaseScroll");

void BaseScroll::Describe(Engine::Schema<BaseScroll>& schema) {
    schema.Field("Camera", &BaseScroll::Camera);
}

float BaseScroll::Width() {
    return m_Width;
}

// Centred on -width / 2: with a width of 30, a value of 5 becomes -25.
float BaseScroll::ClampedScroll(float value, float width) {
    return KavoUtils::MathUtil::WrappedPeriodic(value, width, -width / 2.0f);
}

void BaseScroll::SetScroll(float value) {
    float wrapped = ClampedScroll(value, Width());
    // Compared after wrapping, so a shift by exactly one width moves nothing.
    if (wrapped == m_Scroll)
        return;
    m_Scroll = wrapped;
    ApplyScroll();
}

const Engine::Rect& BaseScroll::CameraRect() {
    // An empty rect means not yet measured; without a camera the next call tries again.
    if (m_CameraRect.Width == 0 && m_CameraRect.Height == 0)
        if (Engine::Camera* camera = Camera.Get()) {
            float depth = GetNode().Position().z - camera->GetNode().Position().z;
            Engine::Vector3 low = camera->ViewportToWorldPoint({0.0f, 0.0f, depth});
            Engine::Vector3 high = camera->ViewportToWorldPoint({1.0f, 1.0f, depth});
            m_CameraRect = {low.x, low.y, high.x - low.x, high.y - low.y};
        }
    return m_CameraRect;
}

void BaseScroll::ApplyScroll() {
    Engine::Vector3 position = GetNode().Position();
    GetNode().SetPosition({CameraRect().Center().x + m_Scroll, position.y, position.z});
}

// Negated because the strip moves opposite to the point: one 12 to the right of its origin needs
// -12 before wrapping.
float BaseScroll::WorldPointToScroll(Engine::Vector2 point) {
    float x = GetNode().InverseTransformPoint({point, 0.0f}).x;
    return ClampedScroll(-x, Width());
}

float BaseScroll::ScreenPointToScroll(Engine::Vector2 screen) {
    Engine::Camera* camera = Camera.Get();
    if (!camera)
        return m_Scroll;
    return WorldPointToScroll(Engine::Vector2(camera->ScreenToWorldPoint({screen, 0.0f})));
}

}  // namespace Pudlet::PuppetWorld
