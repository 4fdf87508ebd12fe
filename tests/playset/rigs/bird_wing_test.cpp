// Wing beats counted in frames, the flap amount easing to its target, and labelled body parts.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "playset/motion/rotatable.h"
#include "playset/motion/rotation_spring.h"
#include "playset/rigs/bird/bird_wing.h"
#include "playset/rigs/rigs/body_part.h"
#include "playset/rigs/rigs/rig_driver.h"
#include "playset/rigs/rigs/rig_manager.h"

using namespace KavoPlayset::Core;
using namespace KavoPlayset::Rigs;
using namespace KavoPlayset::Rigs::Bird;
using Engine::Node;

namespace {

// The members are initialised from top to bottom, so Root has to stay above Node_, which passes
// its address as the parent. The components are added in the constructor body, once both nodes
// exist, and the struct keeps plain pointers to them.
struct Wing {
    Node& Root = Node::Create("Bird");
    Node& Node_ = Node::Create("Wing", &Root);
    Rotatable* Bone = nullptr;
    BirdWingFlapper* Flapper = nullptr;

    Wing() {
        Bone = &Node_.AddComponent<Rotatable>();
        Flapper = &Node_.AddComponent<BirdWingFlapper>();
    }
};

}  // namespace

TEST(BirdWingFlapper, BeatsThroughItsSpanOncePerPeriod) {
    for (bool inverted : {false, true}) {
        Wing wing;
        // A third argument of 0 turns the easing off for this test, so the amount stays at the 1
        // set on the next line and the angles show the full beat.
        wing.Flapper->SetBeat(30.0f, 4, 0.0f, inverted);
        wing.Flapper->SetAmount(1.0f);
        std::vector<int> frames;
        std::vector<float> angles;
        for (int i = 0; i < 4; ++i) {
            wing.Flapper->UpdateFlapper();
            frames.push_back(wing.Flapper->FrameCount());
            angles.push_back(wing.Bone->Degrees());
        }
        // The count moves on before the angle is set: the first update already reads 1, and the
        // fourth wraps from 3 to 0.
        EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 0}));
        // These values fit 30 + 30 * sin(2 * pi * count / 4): count 1 gives 60, 2 gives 30, 3
        // gives 0 and 0 gives 30. The span of 30 is therefore the swing to either side of the
        // middle, and inverting flips the sign of the whole angle.
        const float expected[] = {60.0f, 30.0f, 0.0f, 30.0f};
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(angles[i], (inverted ? -1.0f : 1.0f) * expected[i], 1e-3f) << i;
    }
    // A period below one frame counts as one: the count stays at 0 and the wing at the middle of its span.
    for (int period : {0, -3}) {
        Wing wing;
        wing.Flapper->SetBeat(30.0f, 4, 0.0f, false);
        wing.Flapper->SetAmount(1.0f);
        // One update at a usable period takes the count to 1 first, so the 0 expected below shows
        // that the short period brought it back.
        wing.Flapper->UpdateFlapper();
        wing.Flapper->SetBeat(30.0f, period, 0.0f, false);
        wing.Flapper->UpdateFlapper();
        EXPECT_EQ(wing.Flapper->FrameCount(), 0) << period;
        EXPECT_NEAR(wing.Bone->Degrees(), 30.0f, 1e-3f) << period;
    }
}

TEST(BirdWingFlapper, TheAmountEasesTowardsItsClampedTarget) {
    Wing wing;
    wing.Flapper->SetBeat(30.0f, 4, 0.25f, false);
    wing.Flapper->SetTargetAmount(1.0f);
    std::vector<float> amounts;
    for (int i = 0; i < 4; ++i) {
        wing.Flapper->UpdateFlapper();
        amounts.push_back(wing.Flapper->Amount());
    }
    // Each update closes a quarter of the remaining gap: 0.25, then 0.25 + 0.75 / 4 = 0.4375, and
    // so on. Quarters are exact in binary floats, which is why a plain equality holds here.
    EXPECT_EQ(amounts, (std::vector<float>{0.25f, 0.4375f, 0.578125f, 0.68359375f}));
    wing.Flapper->SetTargetAmount(2.0f);
    EXPECT_EQ(wing.Flapper->TargetAmount(), 1.0f);
    wing.Flapper->SetTargetAmount(-1.0f);
    EXPECT_EQ(wing.Flapper->TargetAmount(), 0.0f);

    // A period never chosen leaves the wing in the middle of its span rather than failing.
    wing.Flapper->SetBeat(30.0f, 0, 0.0f, false);
    // The easing above left the amount at about 0.68, so it is put back to 1 to match the
    // conditions of the first test.
    wing.Flapper->SetAmount(1.0f);
    wing.Flapper->UpdateFlapper();
    EXPECT_NEAR(wing.Bone->Degrees(), 30.0f, 1e-3f);
}

TEST(BirdWingDriver, FlapsThenSpringsTheWingInTheRigWalk) {
    Node& scene = Node::Create("Scene");
    RigManager& manager = scene.AddComponent<RigManager>();
    Wing wing;
    wing.Root.AddComponent<RigDriver>();
    wing.Flapper->SetBeat(30.0f, 4, 0.0f, false);
    wing.Flapper->SetAmount(1.0f);
    RotationSpring& spring = wing.Node_.AddComponent<RotationSpring>();
    wing.Bone->SetAngularVelocity(0.01f);  // the spring turns the wing on from where the flapper put it
    BirdWingDriver& driver = wing.Node_.AddComponent<BirdWingDriver>();
    EXPECT_EQ(driver.GetSpring(), &spring);
    manager.UpdateRigs();
    // The first beat puts the wing at 60, and the spring then adds 0.01 radians, about 0.573
    // degrees. Run the other way round, the flapper would overwrite the spring's turn and the
    // result would be a bare 60, well outside the tolerance.
    EXPECT_NEAR(wing.Bone->Degrees(), 60.0f + 0.01f * 57.29578f, 1e-3f);
}

TEST(BodyPart, ReportsItsMeshAndMovesInThePlane) {
    Node& node = Node::Create("Ear");
    node.SetLocalPosition({1.0f, 2.0f, 3.0f});
    BodyPart& part = node.AddComponent<BodyPart>();
    EXPECT_EQ(part.Key(), BodyPartKey::Torso);
    // No renderer exists yet, so the bounds come back as a zero box at the origin. The renderer
    // added later on a child node is still found after this early miss.
    Engine::Bounds empty = part.MeshBounds();
    EXPECT_EQ(empty.Center, Engine::Vector3(0.0f));
    EXPECT_EQ(empty.Size(), Engine::Vector3(0.0f));

    Engine::MeshRenderer& renderer = Node::Create("Mesh", &node).AddComponent<Engine::MeshRenderer>();
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetBounds({{0.5f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}});
    part.SetMesh(mesh);
    EXPECT_EQ(renderer.GetMesh(), mesh);
    EXPECT_EQ(part.MeshBounds().Center, Engine::Vector3(0.5f, 0.0f, 0.0f));

    part.SetLocalPosition({4.0f, 5.0f});
    // The position handed in has two components, so the depth of 3 given to the node at the start
    // must survive the move.
    EXPECT_EQ(node.LocalPosition(), Engine::Vector3(4.0f, 5.0f, 3.0f));
}
