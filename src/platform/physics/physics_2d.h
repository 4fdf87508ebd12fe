#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/types.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;

/// The 2D physics settings. Gravity, the iteration counts and the two query flags drive the simulation; the
/// solver thresholds are held for content that reads and writes them, as the solver fixes those when built.
struct Physics2DSettings {
    Vector2 Gravity{0.0f, -9.81f};  // world units per second squared
    int VelocityIterations = 8;
    int PositionIterations = 3;
    bool QueriesHitTriggers = true;
    /// A ray or line that starts inside a collider hits it at its start.
    bool QueriesStartInColliders = true;

    float VelocityThreshold = 1;         // units per second
    float MaxLinearCorrection = 0.2f;    // units
    float MaxAngularCorrection = 8;      // degrees
    float MaxTranslationSpeed = 100;     // units per step
    float MaxRotationSpeed = 360;        // degrees per step
    float DefaultContactOffset = 0.01f;  // units
    float BaumgarteScale = 0.2f;
    float BaumgarteTimeOfImpactScale = 0.75f;
    float TimeToSleep = 0.5f;            // seconds
    float LinearSleepTolerance = 0.01f;  // units per second
    float AngularSleepTolerance = 2;     // degrees per second
};

/// The result of a ray or line cast; reads as false when nothing was hit.
struct RaycastHit2D {
    Collider2D* Collider = nullptr;
    Rigidbody2D* Rigidbody = nullptr;
    Vector2 Point{0.0f};
    Vector2 Normal{0.0f};
    /// World units from the start.
    float Distance = 0;
    /// Of the whole cast, 0..1.
    float Fraction = 0;
    explicit operator bool() const { return Collider != nullptr; }
};

/// Queries against the 2D colliders, the layer collision matrix and the settings. Queries see every collider
/// where its node is now, without waiting for a step.
class Physics2D {
public:
    static constexpr int LAYER_COUNT = 32;
    static constexpr uint32_t ALL_LAYERS = 0xFFFFFFFFu;

    static Physics2DSettings& Settings();

    /// Whether colliders on these two layers pass through each other (and never trigger each other).
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    /// The layers that a layer collides with, one bit each.
    static uint32_t LayerCollisionMask(int layer);

    static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = ALL_LAYERS);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = ALL_LAYERS);
    static Collider2D* OverlapCircle(Vector2 center, float radius, uint32_t layerMask = ALL_LAYERS);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask = ALL_LAYERS);
    /// Every collider that overlaps an axis-aligned box of the given full size.
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, uint32_t layerMask = ALL_LAYERS);
    /// Every collider that overlaps the axis-aligned rectangle with these two opposite corners, given in any
    /// order; oldest collider first, so that the order does not hang on how the colliders have moved.
    static std::vector<Collider2D*> OverlapAreaAll(Vector2 cornerA, Vector2 cornerB, uint32_t layerMask = ALL_LAYERS);
    /// The nearest hit along a ray; `distance` in world units.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = MAX_CAST_DISTANCE,
                                uint32_t layerMask = ALL_LAYERS);
    static RaycastHit2D Linecast(Vector2 start, Vector2 end, uint32_t layerMask = ALL_LAYERS);

    /// Brings every collider and body to where its node is now. Queries and steps call it themselves.
    static void SyncTransforms();
    /// One fixed step: sync, simulate, write poses back, then the contact callbacks. Runs in the fixed step phase.
    static void Simulate(float seconds);

    /// Casts longer than this are cut to it, as the solver's numbers lose meaning beyond.
    static constexpr float MAX_CAST_DISTANCE = 1.0e6f;
};

}  // namespace Engine
