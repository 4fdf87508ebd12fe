// The bench scene, packed from its YAML like every scene of the app: the bodies load with their settings and
// references, and a finger drags the piece while the arm's spring answers a push.
#include <gtest/gtest.h>

#include <filesystem>

#include "motion_fixture.h"
#include "platform/assets/resources.h"
#include "platform/scene/world.h"
#include "playset/motion/alignable.h"
#include "playset/motion/dragger.h"
#include "playset/motion/dropper.h"
#include "playset/motion/force_routing.h"
#include "playset/motion/grabbable.h"
#include "playset/motion/rotatable.h"
#include "playset/motion/rotation_spring.h"
#include "playset/motion/stretch_spring.h"
#include "playset/motion/stretchable.h"
#include "playset/motion/touch_area_grabber.h"
#include "touch_scene.h"

using namespace Engine;
using namespace KavoPlayset::Core;
using PlaysetTesting::Finger;
using PlaysetTesting::Frames;
using Kind = Engine::PointerEvent::Kind;

namespace {

Node& OpenBench() {
    Device::SetScreenSize(Vector2Int(1136, 640));
    Device::SetDpi(160.0f);
    std::string error;
    EXPECT_TRUE(Resources::Mount(PUDLET_BUILD_DATA, &error)) << error;
    for (const auto& entry : std::filesystem::directory_iterator(PUDLET_BUILD_DATA))
        if (entry.is_regular_file() && !entry.path().has_extension())
            Resources::MountFile(entry.path().string());
    auto load = World::Get().LoadSceneAsync("Assets/playset/motion/MotionBench.scene");
    for (int i = 0; i < 600 && !load->IsDone(); ++i)
        FoundationTesting::Frame();
    EXPECT_TRUE(load->GetScene()) << load->Error();
    World::Get().SetActiveScene(*load->GetScene());
    return *load->GetScene()->Roots().front();
}

}  // namespace

TEST(MotionBenchScene, BodiesLoadWiredAndMoveUnderAFingerAndAPush) {
    Node& bench = OpenBench();
    ASSERT_EQ(bench.Name(), "Bench");
    Node& pieceNode = *bench.Find("Piece");
    auto& piece = pieceNode.AddComponent<PlaysetTesting::TestPiece>();
    auto& grabber = *pieceNode.GetComponent<TouchAreaGrabber>();
    auto& dragger = *bench.Find("Forces")->GetComponent<Dragger>();
    auto& arm = *bench.Find("Arm")->GetComponent<Rotatable>();
    auto& stretchable = *bench.Find("Arm/Belly")->GetComponent<Stretchable>();
    EXPECT_EQ(grabber.Mode(), TouchAreaGrabber::GrabberMode::LastTouch);
    EXPECT_FLOAT_EQ(dragger.Stiffness(), 0.5f);
    EXPECT_EQ(bench.Find("Forces")->GetComponent<Dropper>()->Gravity(), Vector2(0.0f, -0.05f));
    EXPECT_FLOAT_EQ(arm.Mass(), Rotatable::MIN_MASS);  // the stored 0.05 keeps to the floor
    EXPECT_EQ(arm.LocalEndPoint(), Vector2(0.0f, 2.0f));
    EXPECT_TRUE(stretchable.IsInverted());
    EXPECT_FLOAT_EQ(stretchable.UnstretchedSize(), 1.5f);
    ASSERT_NE(bench.Find("Arm")->GetComponent<TorqueRouting>()->Target(), nullptr);
    ASSERT_NE(bench.Find("Arm/Belly")->GetComponent<ForceRouting>()->Target(), nullptr);
    // The piece's body sits on the arm's side of the scene: no moveable above it.
    EXPECT_EQ(pieceNode.GetComponent<Moveable>()->MoveableParent(), nullptr);

    // A finger takes the piece and drags it half the way each frame.
    Finger(Kind::Down, 1, {-2.0f, 1.0f});
    Frames(1);
    Grabbable& grabbable = *pieceNode.GetComponent<Grabbable>();
    ASSERT_TRUE(grabbable.IsGrabbed());
    Finger(Kind::Move, 1, {0.0f, 1.0f});
    Frames(1);
    dragger.ApplyDragger(&piece);
    EXPECT_NEAR(pieceNode.Position().x, -1.0f, 1e-4f);

    // The foot anchor puts the piece on the floor line.
    Alignable& alignable = *pieceNode.GetComponent<Alignable>();
    alignable.AlignAnchorWithPoint(alignable.GetAnchor<FootAnchor>(), {-1.0f, -3.0f});
    EXPECT_NEAR(pieceNode.Position().y, -2.0f, 1e-5f);

    // A push through the router turns the arm, capped at its spring's limit; the spring brings it back.
    bench.Find("Arm")->GetComponent<TorqueRouting>()->ApplyTorque(1.0f);
    auto& spring = *bench.Find("Arm")->GetComponent<RotationSpring>();
    float limit = spring.EnergyLimit();
    EXPECT_LE(RotationSpring::CalculateEnergy(0.0f, arm.LinearVelocity(), spring.Stiffness()), limit * 1.0001f);
    float peak = 0;
    for (int frame = 0; frame < 120; ++frame) {
        spring.ApplySpring();
        peak = std::max(peak, std::abs(arm.Degrees()));
    }
    EXPECT_GT(peak, 5.0f);
    EXPECT_LT(peak, 45.5f);
    EXPECT_LT(std::abs(arm.Degrees()), peak);

    bench.Find("Arm/Belly")->GetComponent<ForceRouting>()->ApplyForce({0.0f, -0.2f});
    EXPECT_GT(stretchable.ScaleVelocity(), 0.0f);  // inverted: its axis points down
}
