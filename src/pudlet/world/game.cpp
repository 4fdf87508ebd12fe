/*
 * Answers geometry questions about a world strip that starts at the origin: its bounds, its size
 * at a depth, and whether a point lies on a collider or a mesh on the screen. The functions keep
 * no state between calls. A null particle system, collider or animator is accepted and leads to no
 * action or to false.
 */
#include "pudlet/world/game.h"

#include <cmath>

#include "animation/mesh/mesh_animator.h"
#include "platform/device/device.h"
#include "platform/math/math.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/scene/node.h"

namespace Pudlet::World::Game {

constexpr int OLDEST_FAST_OS_VERSION = 16;

Engine::Bounds BoundsInPixels() {
    return Engine::Bounds::FromMinMax({0, 0, 0}, {WidthInPixels, HeightInPixels, 0});
}

Engine::Bounds BoundsInMeters() {
    return Engine::Bounds::FromMinMax({0, 0, 0}, {WidthInMeters, HeightInMeters, 0});
}

float HeightInMetersAtZ(float z) {
    // Half the view angle is 15 degrees, so the height grows by about 0.536 per unit of depth: at
    // z = 10 it is about 11.76.
    return HeightInMeters + 2.0f * std::tan(FieldOfView * 0.5f * Engine::Math::DEG_TO_RAD) * z;
}

float WidthInMetersAtZ(float z) {
    // Scales the whole strip, not one screenful, by 113.6 / 6.4 = 17.75.
    return HeightInMetersAtZ(z) * (WidthInMeters / HeightInMeters);
}

void WrapParticleSystem(Engine::ParticleSystem* particleSystem, int dx, int dy) {
    if (!particleSystem)
        return;
    std::vector<Engine::Particle> particles(static_cast<size_t>(particleSystem->ParticleCount()));
    int count = particleSystem->GetParticles(particles);
    Engine::Vector3 shift(WidthInMeters * static_cast<float>(dx), HeightInMeters * static_cast<float>(dy), 0.0f);
    // The returned count, not the vector's size, bounds both this loop and the write-back.
    for (int i = 0; i < count; ++i)
        particles[static_cast<size_t>(i)].Position += shift;
    particleSystem->SetParticles(particles, count);
}

bool IsSlowDevice() {
    // The desktop has no graphics chip on the old list; only the system version can mark it slow.
    return Engine::Device::OsVersion() < OLDEST_FAST_OS_VERSION;
}

bool HitTest(const Engine::Collider2D* collider, Engine::Vector3 position) {
    if (!collider)
        return false;
    Engine::Vector3 center = collider->GetBounds().Center;
    Engine::Vector2 toCenter = Engine::Vector2(center) - Engine::Vector2(position);
    float distance = glm::length(toCenter);
    // At the centre itself there is no direction to cast in, and the division below would be by
    // zero.
    if (distance <= 0.0f)
        return true;
    // A hit on the way to the centre means the collider's edge lies between, so the position is
    // outside.
    return !collider->Raycast(Engine::Vector2(position), toCenter / distance, distance).Collider;
}

bool HitTest(const Engine::Collider2D* collider, const Engine::Camera& camera, Engine::Vector2 screenPosition) {
    if (!collider)
        return false;
    Engine::Vector3 center = collider->GetBounds().Center;
    float depth = center.z - camera.GetNode().Position().z;
    Engine::Vector3 point = camera.ScreenToWorldPoint({screenPosition.x, screenPosition.y, depth});
    return collider->OverlapPoint(Engine::Vector2(point)) &&
           glm::length(point - camera.GetNode().Position()) <= glm::length(center - camera.GetNode().Position());
}

bool ScreenTest(const Engine::Camera& camera, const KavoMesh::MeshAnimator* animator) {
    if (!animator)
        return false;
    Engine::Bounds bounds = animator->Bounds();
    Engine::Vector3 min = camera.WorldToViewportPoint(bounds.Min());
    Engine::Vector3 max = camera.WorldToViewportPoint(bounds.Max());
    // Viewport coordinates run from 0 to 1 across the screen, so a box from 0.9 to 1.2 still
    // counts as on screen.
    return !(min.x > 1.0f || min.y > 1.0f || max.x < 0.0f || max.y < 0.0f);
}

}  // namespace Pudlet::World::Game
