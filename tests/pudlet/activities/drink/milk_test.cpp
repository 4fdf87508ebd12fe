// The milk body's surface: laid along the bottle's surface line, see-sawing by its agitation.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/scene_fixture.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "pudlet/activities/drink/milk.h"

using namespace Engine;
using FoundationTesting::Frame;
using FoundationTesting::LoadScene;
using Pudlet::Drink::Milk;
using Pudlet::Drink::SurfaceLine;

namespace {

// The body is 0.8 wide and 1.2 deep at the given place; the tests' expected numbers follow from
// these sizes.
Milk& MilkAt(Vector3 position) {
    Node& node = LoadScene(R"({"nodes": [{"name": "Milk", "position": [)" + std::to_string(position.x) + ", " +
                               std::to_string(position.y) + ", " + std::to_string(position.z) + R"(],
        "components": [{"type": "Engine.MeshRenderer"},
                       {"type": "Pudlet.Drink.Milk", "fields": {"BodySize": [0.8, 1.2]}}]}]})",
                           "Milk");
    return *node.GetComponent<Milk>();
}

const std::vector<Vector3>& Shown(Milk& milk) {
    return milk.Renderer()->GetMesh()->Vertices();
}

}  // namespace

// Fixes the vertex order the other tests index by: vertex 0 lies at the bottom, 1.2 below the
// origin, and the surface row runs from 1 at the left wall to 13 at the right, half the width of
// 0.8 to either side.
TEST(Milk, BuildsABodyWithASurfaceRowWhenItHasNoMesh) {
    Milk& milk = MilkAt({0, 0, 0});
    const Mesh& mesh = *milk.Renderer()->GetMesh();
    ASSERT_GE(mesh.Vertices().size(), static_cast<size_t>(Milk::MIN_VERTICES));
    EXPECT_FLOAT_EQ(mesh.Vertices()[1].x, -0.4f);
    EXPECT_FLOAT_EQ(mesh.Vertices()[13].x, 0.4f);
    EXPECT_FLOAT_EQ(mesh.Vertices()[0].y, -1.2f);
    EXPECT_EQ(mesh.Indices().size() % 3, 0u);
}

TEST(Milk, LaysItsSurfaceAlongTheLineInItsOwnFrame) {
    Milk& milk = MilkAt({2, 1, 0.5f});
    // The line is in world space and the node stands at (2, 1, 0.5), so x from 1 to 3 becomes -1
    // to 1 and y 0.5 becomes -0.5. The row follows the line's ends even where they pass the body's
    // walls. With twelve gaps, i = 6 lands at x = 0.
    milk.SetSurface({{1, 0.5f}, {3, 0.5f}});
    Frame();
    const std::vector<Vector3>& verts = Shown(milk);
    for (int i = 0; i < Milk::SURFACE_VERTICES; ++i) {
        EXPECT_NEAR(verts[static_cast<size_t>(i + 1)].x, -1.0f + 2.0f * static_cast<float>(i) / 12, 1e-5f) << i;
        EXPECT_NEAR(verts[static_cast<size_t>(i + 1)].y, -0.5f, 1e-5f) << i;
        EXPECT_NEAR(verts[static_cast<size_t>(i + 1)].z, 0, 1e-5f) << i;
    }
    EXPECT_FLOAT_EQ(verts[0].y, -1.2f);  // the body's bottom never moves
}

TEST(Milk, AgitationSeeSawsTheTwoHalvesAboutTheMiddle) {
    Milk& milk = MilkAt({0, 0, 0});
    milk.SetSurface({{-1, 0}, {1, 0}});
    // Levels outside the range are clamped at both ends: 3 gives MAX_AGITATION and -1 gives 0.
    milk.SetDisturbanceLevel(3);
    EXPECT_FLOAT_EQ(milk.WaveAgitation(), Milk::MAX_AGITATION);
    milk.SetDisturbanceLevel(-1);
    EXPECT_FLOAT_EQ(milk.WaveAgitation(), 0);
    milk.SetDisturbanceLevel(0.5f);
    for (int i = 0; i < 7; ++i)
        Frame();
    const std::vector<Vector3>& verts = Shown(milk);
    // Vertex 7 is the middle of the row from 1 to 13, the pivot of the see-saw.
    EXPECT_FLOAT_EQ(verts[7].y, 0);
    float left = verts[1].y;
    float right = verts[13].y;
    // A flat surface would pass the mirror check below, since 0 equals -0, so the wave has to be
    // under way first.
    ASSERT_NE(left, 0);
    EXPECT_NEAR(left, -right, 1e-6f);
    EXPECT_GT(std::abs(left), std::abs(verts[4].y));  // strongest at the walls
    // With no agitation the surface is flat again on the next frame, without dying down slowly.
    milk.SetDisturbanceLevel(0);
    Frame();
    for (int i = 1; i <= Milk::SURFACE_VERTICES; ++i)
        EXPECT_NEAR(Shown(milk)[static_cast<size_t>(i)].y, 0, 1e-6f) << i;
}
