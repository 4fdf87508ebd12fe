/*
 * Gives glm's vector, rotation and matrix types the engine's names, and adds two plain value
 * types: a 3D box kept as centre and half size, and a 2D rectangle kept as corner and size.
 */
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;
/// Linear RGBA, each in 0..1; `.r .g .b .a` name the channels.
using Color = glm::vec4;

/// An axis-aligned box in world space.
struct Bounds {
    Vector3 Center{0.0f};
    // Half the size on each axis.
    Vector3 Extents{0.0f};

    Vector3 Min() const { return Center - Extents; }
    Vector3 Max() const { return Center + Extents; }
    Vector3 Size() const { return Extents * 2.0f; }
    // Expects min <= max on each axis and does not sort them: (0, 0, 0) and (4, 2, 0) give centre
    // and extents (2, 1, 0).
    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    // The old box always counts, so growing a default Bounds keeps the origin inside.
    void Encapsulate(Vector3 point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
    void Encapsulate(const Bounds& other) {
        *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }
    bool Contains(Vector3 point) const {
        return glm::all(glm::greaterThanEqual(point, Min())) && glm::all(glm::lessThanEqual(point, Max()));
    }
    // Boxes that merely touch count as intersecting.
    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::greaterThanEqual(Max(), other.Min()));
    }
};

/// A rectangle by its lower left corner and size.
struct Rect {
    float X = 0, Y = 0, Width = 0, Height = 0;

    Vector2 Min() const { return {X, Y}; }
    Vector2 Max() const { return {X + Width, Y + Height}; }
    Vector2 Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }
    // Left and bottom edges are inside, right and top are not: with X = 0 and Width = 2, x = 0
    // passes and x = 2 fails.
    bool Contains(Vector2 p) const { return p.x >= X && p.x < X + Width && p.y >= Y && p.y < Y + Height; }
    bool operator==(const Rect&) const = default;
};

}  // namespace Engine
