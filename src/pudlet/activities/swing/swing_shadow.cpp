/*
 * Fits the shadow to the seat after the frame's other updates. One height share, 0 at the view's
 * bottom and 1 at the top limit, drives opacity, size and vertical place together, so they cannot
 * drift apart.
 */
#include "pudlet/activities/swing/swing_shadow.h"

#include <algorithm>

#include "foundation/math/easing.h"
#include "foundation/touch/camera_utils.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/swing/swing.h"

namespace Pudlet::Swing {

ENGINE_REGISTER(SwingShadow, "Pudlet.Swing.SwingShadow");

namespace {

constexpr float REST_Y = 1.5f;
constexpr float DROP = 0.5f;

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

void SwingShadow::Describe(Engine::Schema<SwingShadow>& schema) {
    schema.Field("Swing", &SwingShadow::m_Swing);
}

void SwingShadow::OnStart() {
    if (Engine::Renderer* renderer = GetNode().GetComponentInChildren<Engine::Renderer>(true))
        m_Material = renderer->GetMaterial();
    m_Camera = KavoTouch::CameraUtils::FindRootCamera(&GetNode());
}

float SwingShadow::Height(float seatY, float bottomY) {
    // Taking the lower value keeps a seat below the view at share 0. A seat at 0.5 over a bottom
    // of -1 gives 1.5 / 3 = 0.5.
    float m = std::min(bottomY, seatY);
    // At or above y = 2 there is no way left to go up: the shadow is gone.
    if (TOP - m <= 0.0f)
        return 1;
    return std::clamp((seatY - m) / (TOP - m), 0.0f, 1.0f);
}

void SwingShadow::OnLateUpdate() {
    Swing* swing = m_Swing.Get();
    if (!swing) {
        GetNode().SetActive(false);
        return;
    }
    Engine::Camera* camera = m_Camera.Get();
    Engine::Vector3 seat = swing->GetNode().Position();
    // Without a camera the seat counts as its own bottom, which gives the full shadow while it is
    // below the top limit.
    float b = camera ? camera->ViewportToWorldPoint({0.5f, 0, 0}).y : seat.y;
    float m = std::min(b, seat.y);
    float h = Height(seat.y, b);
    if (m_Material) {
        Engine::Color colour = m_Material->GetColor("_Color");
        colour.a = KavoEasing::Cubic::EaseOut(0, MAX_ALPHA, 1 - h);
        m_Material->SetColor("_Color", colour);
    }
    Engine::Node& node = GetNode();
    // At a share of 0.5 the scale is 0.3; with m = -1 the shadow then sits at 0.25 - 0.5 = -0.25.
    float scale = Lerp(MIN_SCALE, MAX_SCALE, 1 - h);
    node.SetLocalScale({scale, scale, scale});
    node.SetPosition({seat.x, Lerp(m, REST_Y, h) - DROP, node.Position().z});
}

}  // namespace Pudlet::Swing
