// The ready-made solids: their corners, faces, normals, sizes, and the nodes that draw them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitive_shapes.h"
#include "platform/scene/node.h"

using namespace Engine;

namespace {

constexpr float PI_F = 3.14159265f;

// The second argument is the place of the triangle's first index in the list (0, 3, 6 and so on),
// not the triangle's number. The result is not normalized: its direction follows the winding and
// its length is twice the triangle's area.
Vector3 FaceNormal(const Mesh& mesh, size_t triangle) {
    const auto& v = mesh.Vertices();
    const auto& i = mesh.Indices();
    return glm::cross(v[i[triangle + 1]] - v[i[triangle]], v[i[triangle + 2]] - v[i[triangle]]);
}

float SurfaceArea(const Mesh& mesh) {
    float area = 0.0f;
    for (size_t t = 0; t < mesh.Indices().size(); t += 3)
        area += 0.5f * glm::length(FaceNormal(mesh, t));
    return area;
}

// Compares each axis on its own; the last argument names the shape or value in the failure
// message.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

}  // namespace

TEST(PrimitiveShapes, AQuadIsOneSquareFacingTheCamera) {
    const Mesh& quad = *PrimitiveMesh(PrimitiveShape::Quad);
    std::vector<Vector3> corners = quad.Vertices();
    // Orders by y and then x, so that the comparison does not depend on the order in which the
    // quad lists its corners.
    auto byXy = [](Vector3 a, Vector3 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };
    std::sort(corners.begin(), corners.end(), byXy);
    EXPECT_EQ(corners, (std::vector<Vector3>{{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}}));
    ASSERT_EQ(quad.Indices().size(), 6u);
    EXPECT_EQ(quad.Normals(), std::vector<Vector3>(4, Vector3(0, 0, -1)));
    for (size_t t = 0; t < 6; t += 3)
        EXPECT_EQ(glm::normalize(FaceNormal(quad, t)), Vector3(0, 0, -1));
    EXPECT_EQ(quad.GetBounds().Center, Vector3(0.0f));
    EXPECT_EQ(quad.GetBounds().Size(), Vector3(1, 1, 0));
    ASSERT_EQ(quad.Uvs().size(), 4u);
    // The corner at (-0.5, -0.5) gets uv (0, 0) and the one at (0.5, 0.5) gets (1, 1).
    for (size_t i = 0; i < 4; ++i)  // the texture's corners sit on the square's corners, upright
        EXPECT_EQ(quad.Uvs()[i], Vector2(quad.Vertices()[i]) + Vector2(0.5f));
}

TEST(PrimitiveShapes, ACubeHasFourCornersOnEachFaceWithThatFacesNormal) {
    const Mesh& cube = *PrimitiveMesh(PrimitiveShape::Cube);
    ASSERT_EQ(cube.Vertices().size(), 24u);
    ASSERT_EQ(cube.Indices().size(), 36u);
    ASSERT_TRUE(cube.IsValid());
    EXPECT_EQ(cube.GetBounds().Center, Vector3(0.0f));
    EXPECT_EQ(cube.GetBounds().Size(), Vector3(1.0f));
    std::vector<int> perFace(6, 0);
    for (size_t i = 0; i < 24; ++i) {
        Vector3 p = cube.Vertices()[i];
        Vector3 n = cube.Normals()[i];
        EXPECT_EQ(glm::abs(p), Vector3(0.5f)) << i;  // every vertex is a corner
        EXPECT_EQ(glm::length(n), 1.0f) << i;
        // For the normal (1, 0, 0) this holds only where x is 0.5; a corner on the opposite face
        // would give -0.5.
        EXPECT_EQ(glm::dot(p, n), 0.5f) << i;  // and lies on the face it faces out of
        int axis = n.x != 0 ? 0 : n.y != 0 ? 1 : 2;
        // Two slots for each axis, negative side first: -x is 0, +x is 1, and so on up to +z at 5.
        // A normal of (0, -1, 0) counts in slot 2.
        ++perFace[2 * axis + (n[axis] > 0 ? 1 : 0)];
    }
    EXPECT_EQ(perFace, std::vector<int>(6, 4));
    for (size_t t = 0; t < 36; t += 3) {  // no triangle crosses the inside
        Vector3 face = glm::normalize(FaceNormal(cube, t));
        for (size_t k = 0; k < 3; ++k)
            EXPECT_EQ(face, cube.Normals()[cube.Indices()[t + k]]) << t;
    }
    // The shared mesh is const, so the normals are worked out again on a copy. They match because
    // no corner is shared between faces: with 8 shared corners each normal would be a blend of
    // three faces.
    std::shared_ptr<Mesh> recalculated = cube.Copy();
    recalculated->RecalculateNormals();
    for (size_t i = 0; i < 24; ++i)
        ExpectNear(recalculated->Normals()[i], cube.Normals()[i], 1e-6f, "recalculated");
}

TEST(PrimitiveShapes, EveryShapeIsWholeSizedAndFacesOutward) {
    struct Case {
        PrimitiveShape Shape;
        Vector3 Size;
        // With a radius of 0.5 the sphere has 4 * pi * 0.25 = pi. The capsule adds a tube of
        // height 1, another pi. The cylinder has a side of 2 * pi and two caps of pi / 4 each. The
        // plane counts one side only, 10 * 10.
        float Area;  // of the true surface; a faceted one is a little smaller
    };
    // The facets of a round shape may lose at most two percent of the true area. A missing cap or
    // a hole would cost more than that, and doubled faces would break the upper limit.
    const float roundness = 0.98f;
    for (Case c : std::vector<Case>{{PrimitiveShape::Sphere, Vector3(1.0f), PI_F},
                                    {PrimitiveShape::Capsule, {1, 2, 1}, 2.0f * PI_F},
                                    {PrimitiveShape::Cylinder, {1, 2, 1}, 2.0f * PI_F + 0.5f * PI_F},
                                    {PrimitiveShape::Cube, Vector3(1.0f), 6.0f},
                                    {PrimitiveShape::Plane, {10, 0, 10}, 100.0f},
                                    {PrimitiveShape::Quad, {1, 1, 0}, 1.0f}}) {
        const Mesh& mesh = *PrimitiveMesh(c.Shape);
        const char* name = PrimitiveShapeName(c.Shape);
        EXPECT_EQ(mesh.Name(), name);
        ASSERT_TRUE(mesh.IsValid()) << name;
        ASSERT_EQ(mesh.Normals().size(), mesh.Vertices().size()) << name;
        EXPECT_EQ(mesh.Uvs().size(), mesh.Vertices().size()) << name;
        ExpectNear(mesh.GetBounds().Center, Vector3(0.0f), 1e-6f, name);
        ExpectNear(mesh.GetBounds().Size(), c.Size, 1e-6f, name);
        float area = SurfaceArea(mesh);
        // Facets lie inside the true surface, so the area may exceed it only by float rounding.
        EXPECT_LE(area, c.Area * 1.0001f) << name;
        EXPECT_GE(area, c.Area * roundness) << name;
        for (const Vector3& normal : mesh.Normals())
            EXPECT_NEAR(glm::length(normal), 1.0f, 1e-5f) << name;
        for (size_t t = 0; t < mesh.Indices().size(); t += 3) {
            Vector3 face = FaceNormal(mesh, t);
            // A triangle without area has no direction, so the test of its facing below would mean
            // nothing.
            ASSERT_GT(glm::length(face), 0.0f) << name << " has a flat triangle at " << t;
            // On round shapes the normals lean away from the flat face, so they only have to point
            // to the same side of it. A triangle wound the wrong way gives a negative product.
            for (size_t k = 0; k < 3; ++k)
                ASSERT_GT(glm::dot(face, mesh.Normals()[mesh.Indices()[t + k]]), 0.0f) << name << " triangle " << t;
        }
    }
    // The sphere's normals point straight out from its centre.
    const Mesh& sphere = *PrimitiveMesh(PrimitiveShape::Sphere);
    // The radius is 0.5, so dividing a position by it gives the unit vector from the centre: (0,
    // 0.5, 0) becomes (0, 1, 0).
    for (size_t i = 0; i < sphere.Vertices().size(); ++i)
        ExpectNear(sphere.Normals()[i], sphere.Vertices()[i] / 0.5f, 1e-5f, "sphere");
}

TEST(PrimitiveShapes, APrimitiveNodeDrawsTheSharedMesh) {
    Node& parent = Node::Create("Parent");
    parent.SetPosition({3, 0, 0});
    Node& cylinder = CreatePrimitive(PrimitiveShape::Cylinder, &parent);
    EXPECT_EQ(cylinder.Name(), "Cylinder");
    EXPECT_EQ(cylinder.Parent(), &parent);
    auto* renderer = cylinder.GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Compares the pointers, not the contents: the node must hold the one shared mesh, and so must
    // the second cylinder made below.
    EXPECT_EQ(renderer->GetMesh(), PrimitiveMesh(PrimitiveShape::Cylinder));
    EXPECT_EQ(CreatePrimitive(PrimitiveShape::Cylinder).GetComponent<MeshRenderer>()->GetMesh(), renderer->GetMesh());
    // The cylinder was never moved itself, so the 3 comes from its parent.
    ExpectNear(renderer->WorldBounds().Center, {3, 0, 0}, 1e-6f, "bounds");
    ExpectNear(renderer->WorldBounds().Size(), {1, 2, 1}, 1e-6f, "bounds");
}
