#include "platform/render/mesh_raycast.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "platform/render/camera.h"
#include "platform/render/mesh.h"

namespace Engine {

namespace {

/// The ray's parameter at a triangle, or a negative number when it misses; the triangle is taken from both
/// sides. The direction need not be of unit length: the parameter is in its units.
float CrossTriangle(Vector3 origin, Vector3 direction, Vector3 a, Vector3 b, Vector3 c) {
    Vector3 ab = b - a;
    Vector3 ac = c - a;
    Vector3 p = glm::cross(direction, ac);
    float determinant = glm::dot(ab, p);
    if (determinant == 0.0f)
        return -1.0f;  // parallel to the plane, or a triangle with no area
    Vector3 s = origin - a;
    float u = glm::dot(s, p) / determinant;
    if (u < 0.0f || u > 1.0f)
        return -1.0f;
    Vector3 q = glm::cross(s, ab);
    float v = glm::dot(direction, q) / determinant;
    if (v < 0.0f || u + v > 1.0f)
        return -1.0f;
    return glm::dot(ac, q) / determinant;
}

}  // namespace

bool RaycastMesh(const Ray& ray, const Mesh& mesh, const Matrix4& localToWorld, float maxDistance,
                 MeshRaycastHit* hit) {
    if (glm::determinant(localToWorld) == 0.0f)
        return false;
    // The ray is carried into the mesh's space rather than every vertex into the world. Its direction keeps
    // the length the matrix gives it, so the parameter of a crossing is still in world units along the ray.
    Matrix4 worldToLocal = glm::inverse(localToWorld);
    Vector3 origin(worldToLocal * Vector4(ray.Origin, 1.0f));
    Vector3 direction(worldToLocal * Vector4(ray.Direction, 0.0f));
    const std::vector<Vector3>& vertices = mesh.Vertices();
    const MeshIndices& indices = mesh.Indices();
    float nearest = maxDistance;
    int nearestTriangle = -1;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size())
            continue;
        float distance = CrossTriangle(origin, direction, vertices[a], vertices[b], vertices[c]);
        if (distance >= 0.0f && distance <= nearest) {
            nearest = distance;
            nearestTriangle = static_cast<int>(i / 3);
        }
    }
    if (nearestTriangle < 0)
        return false;
    if (hit)
        *hit = {ray.GetPoint(nearest), nearest, nearestTriangle};
    return true;
}

}  // namespace Engine
