/*
 * Scatters facets over a ball, spins it, and casts a spot of light from each facet towards a wall
 * plane. Mirrorball::OnStart clones the facets and ties their projections to the ball;
 * Mirrorball::OnUpdate turns the ball first and then calls ManualUpdate on them, so a spot follows
 * its facet's position of the same frame. ManualUpdate reflects the light and sets the spot's
 * visibility, alpha, place and stretch. When the camera is far off along x, or there is none, spin
 * and spots both stand still.
 */
#include "pudlet/world/mirrorball.h"

#include <cmath>

#include "foundation/math/math_util.h"
#include "platform/assets/template.h"
#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/math/math.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "pudlet/world/camera_controller.h"
#include "pudlet/world/game.h"
#include "pudlet/world/world_scene_controller.h"

namespace Pudlet::World {

ENGINE_REGISTER(MirrorballProjection, "Pudlet.World.MirrorballProjection");
ENGINE_REGISTER(Mirrorball, "Pudlet.World.Mirrorball");

constexpr float SPOT_ALPHA = 0.5f;
constexpr float SPOT_FADE_END = 3.5f;  // ray length at which a spot has faded out
constexpr float SPOT_REACH = 5.0f;     // spots beyond this many ball-to-wall distances are hidden
constexpr float SPOT_IN_FRONT = 0.1f;

void MirrorballProjection::Describe(Engine::Schema<MirrorballProjection>& schema) {
    schema.Field("m_Visuals", &MirrorballProjection::m_Visuals);
}

Engine::MeshRenderer* MirrorballProjection::MeshRenderer() {
    return Engine::CachedInChildren(m_MeshRenderer, GetNode(), true);
}

std::shared_ptr<Engine::Material> MirrorballProjection::Material() {
    Engine::MeshRenderer* renderer = MeshRenderer();
    return renderer ? renderer->GetMaterial() : nullptr;
}

Engine::Color MirrorballProjection::Color() {
    auto material = Material();
    return material ? material->GetColor() : Engine::Color(1.0f);
}

void MirrorballProjection::SetColor(const Engine::Color& color) {
    if (auto material = Material())
        material->SetColor(color);
}

void MirrorballProjection::Initialize(Mirrorball* ball) {
    m_Ball = ball;
    // The wall's depth is copied once; a null ball leaves the present value.
    m_WallZ = ball ? ball->WallZ() : m_WallZ;
}

void MirrorballProjection::ManualUpdate() {
    Mirrorball* ball = m_Ball.Get();
    Engine::MeshRenderer* renderer = MeshRenderer();
    Engine::Node* spot = m_Visuals ? m_Visuals.Get() : (renderer ? &renderer->GetNode() : nullptr);
    if (!ball || !renderer || !spot)
        return;
    Engine::Vector3 center = ball->GetNode().Position();
    Engine::Vector3 l = ball->LightDirection();
    // The normal runs from the ball's centre to this node, so this node has to stay on the ball
    // and the spot moved below must be a different one.
    Engine::Vector3 n = Engine::Math::Normalize(GetNode().Position() - center);
    // Mirror reflection: with the light and n of unit length, r has unit length too, and the
    // distance below is a true ray length. A light of (0.577, -0.577, 0.577) on n = (0, 1, 0)
    // gives (0.577, 0.577, 0.577).
    Engine::Vector3 r = l - 2.0f * glm::dot(l, n) * n;
    // The wall: the plane z = WallZ, facing the camera.
    float distance = -1.0f;
    // A ray with no forward z cannot reach the wall; the distance stays -1 and the spot is hidden.
    if (r.z > 0.0f)
        distance = (m_WallZ - center.z) / r.z;
    // f is the shortest way to the wall. With f = 2 and distance 3, g is 10 and fadeEnd 3.5, so k
    // is 0.667 and alpha about 0.167; u is 0.125, for a scale of 1.125 in x and z and about 1.55
    // in y.
    float f = m_WallZ - center.z;
    float g = SPOT_REACH * f;
    if (distance < 0.0f || distance >= g) {
        renderer->SetEnabled(false);
        return;
    }
    renderer->SetEnabled(true);
    Engine::Vector3 hit = center + r * distance;
    float fadeEnd = std::min(g, SPOT_FADE_END);
    float k = fadeEnd == f ? 0.0f : Engine::Math::Clamp01((distance - f) / (fadeEnd - f));
    Engine::Color color = Color();
    color.a = SPOT_ALPHA * (1.0f - k);
    SetColor(color);
    // x and y come from the hit on the wall, while z stays 0.1 beyond the ball's centre.
    spot->SetPosition({hit.x, hit.y, center.z + SPOT_IN_FRONT});
    spot->SetRotation(Engine::Math::LookRotation({0, 0, -1}, r));
    float u = g == f ? 0.0f : Engine::Math::Clamp01((distance - f) / (g - f));
    spot->SetLocalScale({1.0f + u, (1.0f + u) * (1.0f + 3.0f * u), 1.0f + u});
}

void Mirrorball::Describe(Engine::Schema<Mirrorball>& schema) {
    schema.Field("m_RotateSpeed", &Mirrorball::m_RotateSpeed);
    schema.Field("m_ShinyCount", &Mirrorball::m_ShinyCount);
    schema.Field("m_ShinyPrefab", &Mirrorball::m_ShinyPrefab);
    schema.Field("m_Radius", &Mirrorball::m_Radius);
    schema.Field("m_WallZ", &Mirrorball::m_WallZ);
    schema.Field("m_LightDirection", &Mirrorball::m_LightDirection);
}

void Mirrorball::Reset() {
    m_RotateSpeed = 90.0f;
    m_ShinyCount = 20;
    m_Radius = 0.55f;
    m_WallZ = 5.0f;
    m_LightDirection = Engine::Math::Normalize(Engine::Vector3(1, -1, 1));
}

bool Mirrorball::IsVisible() {
    WorldSceneController* scene = WorldSceneController::Current();
    CameraController* camera = scene ? scene->GetCameraController() : nullptr;
    return camera && std::abs(camera->GetNode().Position().x - GetNode().Position().x) < VISIBLE_DISTANCE;
}

void Mirrorball::OnStart() {
    // Halves the count in place, 20 to 10, before the loop below reads it.
    if (Game::IsSlowDevice())
        m_ShinyCount /= 2;
    if (!m_ShinyPrefab)
        return;
    for (int i = 0; i < m_ShinyCount; ++i) {
        Engine::Node& shiny = m_ShinyPrefab->Instantiate(&GetNode());
        // A uniform point on the sphere: z uniform in [-1, 1], the angle about z uniform.
        float z = Engine::Random::Range(-1.0f, 1.0f);
        float angle = Engine::Random::Range(0.0f, 2.0f * Engine::Math::PI);
        // max guards the root against a tiny negative from rounding. For z = 0.6 the ring is 0.8,
        // and a radius of 0.55 puts the point 0.44 from the axis and 0.33 along it.
        float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
        shiny.SetLocalPosition(Engine::Vector3(ring * std::cos(angle), ring * std::sin(angle), z) * m_Radius);
        if (auto* projection = shiny.GetComponentInChildren<MirrorballProjection>(true)) {
            projection->Initialize(this);
            m_Shinies.emplace_back(projection);
        }
    }
}

void Mirrorball::OnUpdate() {
    if (!IsVisible())
        return;
    Engine::Vector3 angles = GetNode().LocalEulerAngles();
    angles.y = KavoUtils::MathUtil::WrappedAngle(angles.y + m_RotateSpeed * Engine::Time::DeltaTime());
    GetNode().SetLocalEulerAngles(angles);
    for (const auto& shiny : m_Shinies)
        if (shiny)
            shiny->ManualUpdate();
}

}  // namespace Pudlet::World
