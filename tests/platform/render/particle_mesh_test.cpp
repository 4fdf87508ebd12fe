// Particles that each draw a given shape in place of the plain square.
#include "platform/device/random.h"
#include "platform/render/mesh.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_fixture.h"

using namespace Testing;

TEST(ParticleMeshTest, EachParticleDrawsTheShapeAtItsPlaceSizeTurnAndTint) {
    Random::SetSeed(5);
    Node& node = Node::Create("sparkle");
    node.SetActive(false);
    auto& system = node.AddComponent<ParticleSystem>();
    system.SetPlayOnWake(false);
    node.SetActive(true);
    // A triangle with a red corner: the particle's tint multiplies the shape's own colours.
    auto shape = std::make_shared<Mesh>();
    shape->SetVertices({{0, 0.5f, 0}, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}});
    shape->SetColors({Color32{255, 0, 0, 255}, Color32{255, 255, 255, 255}, Color32{255, 255, 255, 255}});
    shape->SetIndices({0, 1, 2});
    system.SetParticleMesh(shape);
    // The plain squares' soft dot gives way, so that the shape shows its own colours.
    EXPECT_TRUE(system.SharedMaterials().empty());
    system.SetShape(EmitterShape::Point);
    system.SetStartSpeed({0, 0});
    system.SetStartSize({2, 2});
    system.SetStartRotation({90, 90});
    system.SetStartColor({1, 1, 1, 0.5f});
    system.Emit(2);
    const Mesh* drawn = system.DrawnMesh();
    ASSERT_NE(drawn, nullptr);
    ASSERT_EQ(drawn->Vertices().size(), 6u);
    ASSERT_EQ(drawn->Indices().size(), 6u);
    EXPECT_EQ(drawn->Indices()[3], 3u);
    EXPECT_EQ(drawn->Indices()[5], 5u);
    // Turned a quarter to the left and doubled: the tip at (0, 0.5) lands at (-1, 0).
    EXPECT_NEAR(drawn->Vertices()[0].x, -1, 1e-5f);
    EXPECT_NEAR(drawn->Vertices()[0].y, 0, 1e-5f);
    EXPECT_EQ(drawn->Colors()[0].r, 255);
    EXPECT_EQ(drawn->Colors()[0].g, 0);
    EXPECT_NEAR(drawn->Colors()[1].a, 128, 1);

    // Without a shape the particles are squares again.
    system.SetParticleMesh(nullptr);
    EXPECT_EQ(system.DrawnMesh()->Vertices().size(), 8u);
    EXPECT_EQ(system.SharedMaterials().size(), 1u);
}
