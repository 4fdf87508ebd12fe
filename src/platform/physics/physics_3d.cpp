/*
 * Keeps the 3D settings and the matrix of ignored layer pairs in function-local statics, made at
 * first use.
 */
#include "platform/physics/physics_3d.h"

#include <array>

namespace Engine {
namespace {

std::array<uint32_t, Physics3D::LAYER_COUNT>& Ignored() {
    static std::array<uint32_t, Physics3D::LAYER_COUNT> rows{};  // bit b of row a: a and b ignore each other
    return rows;
}

bool InRange(int layer) {
    return layer >= 0 && layer < Physics3D::LAYER_COUNT;
}

}  // namespace

Physics3DSettings& Physics3D::Settings() {
    static Physics3DSettings settings;
    return settings;
}

void Physics3D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!InRange(layerA) || !InRange(layerB))
        return;
    // Both rows are written so that either order of the two layers reads the same: ignoring 2 and
    // 7 sets bit 7 of row 2 and bit 2 of row 7.
    auto set = [ignore](uint32_t& row, int bit) { row = ignore ? row | (1u << bit) : row & ~(1u << bit); };
    set(Ignored()[layerA], layerB);
    set(Ignored()[layerB], layerA);
}

bool Physics3D::GetIgnoreLayerCollision(int layerA, int layerB) {
    if (!InRange(layerA) || !InRange(layerB))
        return false;
    return (Ignored()[layerA] >> layerB) & 1u;
}

}  // namespace Engine
