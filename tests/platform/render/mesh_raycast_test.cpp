/*
 * Casts rays at small hand-made meshes and checks whether, where and on which triangle they hit.
 * The first test runs a table of rays against one transformed square; the second changes the
 * indices of a single mesh between casts, then tries a flattened matrix and an empty mesh.
 * Distances and hit points are expected in world space, after the matrix is applied.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_raycast.h"

using namespace Engine;

namespace {

/// A square from (-1, -1) to (1, 1) in the plane z = 0, as two triangles.
std::shared_ptr<Mesh> Square() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    mesh->SetIndices({0, 1, 2, 0, 2, 3});
    return mesh;
}

}  // namespace

TEST(RaycastMesh, CrossingsOfASquarePlacedInTheWorld) {
    // The square is moved to z = 5 and stretched to (-2..2, -1..1).
    Matrix4 placed = glm::scale(glm::translate(Matrix4(1.0f), {0, 0, 5}), {2, 1, 1});
    // The stretch doubles x, so a ray at x 1.9 meets the square at its own 0.95, while 2.1 would
    // be 1.05 and misses. Edges, the back face, a start on the plane and a distance equal to the
    // limit all count as hits; a ray lying within the plane does not.
    struct Case {
        const char* what;
        Ray ray;
        float maxDistance;
        bool hits;
        float distance;
    };
    const Vector3 forward{0, 0, 1};
    auto square = Square();
    for (const Case& c : {
             Case{"through the middle", {{0, 0, 0}, forward}, 100, true, 5},
             Case{"where only the stretch reaches", {{1.9f, 0, 0}, forward}, 100, true, 5},
             Case{"beside it", {{2.1f, 0, 0}, forward}, 100, false, 0},
             Case{"on its outer edge", {{2, 1, 0}, forward}, 100, true, 5},
             Case{"from behind", {{0, 0, 9}, -forward}, 100, true, 4},
             Case{"away from it", {{0, 0, 0}, -forward}, 100, false, 0},
             Case{"short of it", {{0, 0, 0}, forward}, 4.99f, false, 0},
             Case{"exactly reaching it", {{0, 0, 0}, forward}, 5, true, 5},
             Case{"along its plane", {{-5, 0, 5}, {1, 0, 0}}, 100, false, 0},
             Case{"from its own plane", {{0, 0, 5}, forward}, 100, true, 0},
         }) {
        MeshRaycastHit hit;
        bool hits = RaycastMesh(c.ray, *square, placed, c.maxDistance, &hit);
        EXPECT_EQ(hits, c.hits) << c.what;
        // A wrong verdict is already reported above, and without a hit there is no distance or
        // point to compare.
        if (hits && c.hits) {
            EXPECT_FLOAT_EQ(hit.Distance, c.distance) << c.what;
            EXPECT_FLOAT_EQ(hit.Point.z, 5.0f) << c.what;
        }
    }
}

TEST(RaycastMesh, TheNearestTriangleWinsAndBrokenOnesAreSkipped) {
    Mesh mesh;
    // Two triangles over each other, the far one listed first, then one with an index past the vertices.
    mesh.SetVertices({{-1, -1, 3}, {1, -1, 3}, {0, 1, 3}, {-1, -1, 1}, {1, -1, 1}, {0, 1, 1}});
    mesh.SetIndices({0, 1, 2, 3, 4, 5});
    MeshRaycastHit hit;
    Ray ray{{0, 0, -1}, {0, 0, 1}};
    ASSERT_TRUE(RaycastMesh(ray, mesh, Matrix4(1.0f), 100, &hit));
    // Triangle counts triangles, not indices: 1 is the one made of indices 3 to 5, at z 1 and so 2
    // units from the ray's start.
    EXPECT_EQ(hit.Triangle, 1);
    EXPECT_FLOAT_EQ(hit.Distance, 2.0f);
    EXPECT_EQ(hit.Point, Vector3(0, 0, 1));

    // Only vertices 0 to 5 exist, so the nearer triangle drops out and the farther one, at z 3, is
    // hit after 4 units.
    mesh.SetIndices({0, 1, 2, 3, 4, 9});
    ASSERT_TRUE(RaycastMesh(ray, mesh, Matrix4(1.0f), 100, &hit));
    EXPECT_EQ(hit.Triangle, 0);
    EXPECT_FLOAT_EQ(hit.Distance, 4.0f);

    // A zero x scale flattens the mesh to a line and leaves the matrix without an inverse; the
    // answer must be a plain miss.
    EXPECT_FALSE(RaycastMesh(ray, mesh, glm::scale(Matrix4(1.0f), {0, 1, 1}), 100));
    EXPECT_FALSE(RaycastMesh(ray, Mesh(), Matrix4(1.0f), 100));
}
