#pragma once

#include "platform/math/types.h"

namespace Engine {

class Mesh;
struct Ray;

/// Where a ray first crossed a mesh.
struct MeshRaycastHit {
    Vector3 Point{0.0f};
    /// World units from the ray's origin.
    float Distance = 0;
    /// The crossed triangle: its indices start at three times this.
    int Triangle = -1;
};

/// The nearest crossing, within maxDistance world units of the ray's origin, of the ray and the mesh's
/// triangles placed in the world by localToWorld. Triangles count from both sides, as nothing is back-face
/// culled, and their edges belong to them. A triangle with an index that names no vertex is skipped, and a
/// mesh flattened to nothing by its matrix is never hit.
bool RaycastMesh(const Ray& ray, const Mesh& mesh, const Matrix4& localToWorld, float maxDistance,
                 MeshRaycastHit* hit = nullptr);

}  // namespace Engine
