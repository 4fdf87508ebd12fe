#pragma once

#include "platform/math/types.h"

namespace Engine {
class Collider2D;
class Camera;
class ParticleSystem;
}  // namespace Engine
namespace KavoMesh {
class MeshAnimator;
}

namespace Pudlet::World {

/// The hub world's fixed size, the unit conversions, and a few device and geometry tests.
namespace Game {

constexpr float FieldOfView = 30.0f;  // degrees
constexpr float MinimumAspectRatio = 1.3333334f;
constexpr float MaximumAspectRatio = 1.7777778f;
constexpr float HeightInPixels = 640.0f;
constexpr float WidthInPixels = 11360.0f;
constexpr float MetersToPixelsRatio = 100.0f;
constexpr float PixelsToMetersRatio = 0.01f;
constexpr float HeightInMeters = HeightInPixels * PixelsToMetersRatio;  // 6.4
constexpr float WidthInMeters = WidthInPixels * PixelsToMetersRatio;    // 113.6

Engine::Bounds BoundsInPixels();
Engine::Bounds BoundsInMeters();

/// The height a 30-degree perspective view sees at depth z: 6.4 at depth 0.
float HeightInMetersAtZ(float z);
float WidthInMetersAtZ(float z);
inline float MetersToPixels(float meters) {
    return meters * MetersToPixelsRatio;
}
inline float PixelsToMeters(float pixels) {
    return pixels * PixelsToMetersRatio;
}

/// Moves every live particle by whole world sizes, after a hard wrap of the camera.
void WrapParticleSystem(Engine::ParticleSystem* particleSystem, int dx, int dy);

/// An old graphics chip or an old system; the desktop is neither.
bool IsSlowDevice();
inline bool IsLowMemoryDevice() {
    return false;
}

bool HitTest(const Engine::Collider2D* collider, Engine::Vector3 position);
bool HitTest(const Engine::Collider2D* collider, const Engine::Camera& camera, Engine::Vector2 screenPosition);
bool ScreenTest(const Engine::Camera& camera, const KavoMesh::MeshAnimator* animator);

}  // namespace Game
}  // namespace Pudlet::World
