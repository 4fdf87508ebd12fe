#pragma once

#include <cstdint>

#include "platform/math/types.h"

namespace Engine {

/// The 3D physics settings. The app simulates no 3D bodies; content carries these values and reads them back,
/// so they are kept here as the engine's own.
struct Physics3DSettings {
    Vector3 Gravity{0.0f, -9.81f, 0.0f};  // world units per second squared
    float BounceThreshold = 2;            // units per second
    float SleepThreshold = 0.005f;        // energy per unit mass
    float DefaultContactOffset = 0.01f;   // units
    int DefaultSolverIterations = 6;
    bool QueriesHitTriggers = true;
};

/// The 3D settings and their layer collision matrix.
class Physics3D {
public:
    static constexpr int LAYER_COUNT = 32;
    static Physics3DSettings& Settings();
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace Engine
