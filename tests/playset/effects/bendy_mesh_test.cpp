// Bent meshes and what hangs on them: the dock's mapping of single points, and anchors that ride, turn and
// scale with the bend.
#include <gtest/gtest.h>

#include "platform/math/math.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "platform/scene/node.h"
#include "playset/motion/moveable.h"
#include "playset/rigs/effects/bendy_mesh.h"

using namespace Engine;
using namespace KavoPlayset;
using namespace KavoPlayset::Effects::Bendy;

namespace {

// A bendable node with its mesh and dock. The members are references set up in declaration order,
// so Root has to stay first. The dock is not handed the mesh; it shares the node with it and
// follows its bend amount.
struct Stalk {
    Node& Root = Node::Create("Stalk");
    MeshRenderer& Renderer = Root.AddComponent<MeshRenderer>();
    BendyMesh& Mesh = Root.AddComponent<BendyMesh>();
    BendyDock& Dock = Root.AddComponent<BendyDock>();

    Stalk() {
        Renderer.SetSharedMaterial(std::make_shared<Material>(Shader::Default()));
        Mesh.SetRenderer(&Renderer);
    }
};

}  // namespace

TEST(BendyDock, TurnsEachPointByItsHeightTimesTheBendAndBack) {
    Stalk stalk;
    stalk.Mesh.SetBendAmount(10.0f);
    // The angle is 10 degrees times the height 2, so (0, 2) turns by 20 degrees to (-2 sin 20°, 2
    // cos 20°) = (-0.684, 1.879). A point at height 0 does not turn at all.
    Vector2 bent = stalk.Dock.TransformPoint({0.0f, 2.0f});
    EXPECT_NEAR(bent.x, -0.684f, 1e-3f);
    EXPECT_NEAR(bent.y, 1.879f, 1e-3f);
    EXPECT_EQ(stalk.Dock.TransformPoint({3.0f, 0.0f}), Vector2(3.0f, 0.0f));

    // Through a moved, scaled dock node; the inverse takes its angle from the bent point's own height.
    stalk.Root.SetPosition({5.0f, 1.0f, 0.0f});
    stalk.Root.SetLocalScale({2.0f, 2.0f, 1.0f});
    Vector2 world = stalk.Dock.TransformPoint({0.0f, 2.0f});
    EXPECT_NEAR(world.x, 5.0f - 2.0f * 0.684f, 1e-3f);
    Vector2 back = stalk.Dock.InverseTransformPoint(world);
    // The way back turns by 10 * 1.879 = 18.79 degrees, not the 20 of the way out, so x returns as
    // about -0.042 instead of 0. Only points at height 0 come back exactly, as the next check
    // shows.
    float angle = glm::radians(10.0f * 1.879f);
    EXPECT_NEAR(back.x, -0.684f * std::cos(angle) + 1.879f * std::sin(angle), 1e-3f);
    Vector2 axis = stalk.Dock.InverseTransformPoint({5.0f + 2.0f * 3.0f, 1.0f});
    EXPECT_NEAR(axis.x, 3.0f, 1e-5f);
    EXPECT_NEAR(axis.y, 0.0f, 1e-5f);
}

TEST(BendyMesh, ABendIsStoredEvenWhereTheMaterialCannotShowIt) {
    Stalk stalk;
    EXPECT_FALSE(stalk.Mesh.IsEnabled());  // the default material has no "_Bend"
    // The amount is kept while nothing is written to the renderer. The dock still bends points by
    // it, as the test above does with this same material.
    stalk.Mesh.SetBendAmount(12.0f);
    EXPECT_EQ(stalk.Mesh.BendAmount(), 12.0f);
    EXPECT_TRUE(stalk.Renderer.PropertyBlock().IsEmpty());
    EXPECT_EQ(stalk.Mesh.BendPropertyID(), MaterialProperties::PropertyToID("_Bend"));
}

TEST(BendyAnchor, RidesTheBendTurningByTheOutwardStepAndScalingTowardTheDock) {
    Stalk stalk;
    stalk.Root.SetLocalScale({3.0f, 3.0f, 3.0f});
    Node& node = Node::Create("Leaf");
    node.SetActive(false);
    auto& body = node.AddComponent<Core::Moveable>();
    body.SetPosition({3.0f, 3.0f});  // dock-local (1, 1)
    auto& anchor = node.AddComponent<BendyAnchor>();
    anchor.SetDock(&stalk.Dock);
    anchor.SetTracking(1.0f, 0.5f);
    node.SetActive(true);
    anchor.SetEnabled(false);
    anchor.SetEnabled(true);  // held once
    EXPECT_NEAR(anchor.AnchorPoint().x, 1.0f, 1e-6f);
    EXPECT_NEAR(anchor.AnchorPoint().y, 1.0f, 1e-6f);
    int applied = 0;
    // Subscribed only after the set-up, so anchoring done while enabling is not counted.
    anchor.OnDidApplyAnchor.Subscribe([&](BendyAnchor&) { ++applied; });

    stalk.Mesh.SetBendAmount(30.0f);
    stalk.Dock.UpdateDock();
    EXPECT_EQ(applied, 1);
    // At height 1 the bend is 30 degrees, which takes (1, 1) to (cos 30° - sin 30°, sin 30° + cos
    // 30°) = (0.366, 1.366); the dock's scale then triples it.
    EXPECT_NEAR(body.Position().x, 3.0f * 0.366f, 1e-3f);
    EXPECT_NEAR(body.Position().y, 3.0f * 1.366f, 1e-3f);
    EXPECT_NEAR(body.Velocity().x, 3.0f * 0.366f - 3.0f, 1e-3f);  // the jump
    // The turn exceeds the 30 degrees at the anchor point because a step outward from it also
    // climbs, to where the bend is stronger.
    EXPECT_NEAR(Math::Angle(anchor.AnchorRotation(), anchor.Rotation()), 57.8f, 0.2f);
    // Scale tracking of 0.5 goes halfway from 1 to the dock's scale: 1 + 0.5 * (3 - 1) = 2.
    EXPECT_NEAR(anchor.Scale().x, 2.0f, 1e-6f);

    // Without a dock it stays put, and still tells.
    anchor.SetDock(nullptr);
    anchor.ApplyAnchor();
    EXPECT_EQ(applied, 2);
    EXPECT_NEAR(body.Position().x, 3.0f * 0.366f, 1e-3f);
}
