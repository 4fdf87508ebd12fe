// The seat's own physics, energy, motion classes and touches, in a small swing scene.
#include <gtest/gtest.h>

#include "swing_fixture.h"

using namespace Engine;
using namespace Pudlet::Swing;
using FoundationTesting::Frame;
using FoundationTesting::Frames;
using SwingTesting::LoadSwingScene;
using SwingTesting::Pointer;

// One free frame: gravity, then the cord (only when stretched), then damping, then the move.
TEST(Swing, OneFreeFrameIsGravityThenTheCordThenDamping) {
    struct Case {
        Vector3 position;
        float velocityY;
    };
    const Case cases[] = {
        {{0, 2, 0}, -0.01f * 0.98f},                 // 1 from the tie: slack, falls freely but damped
        {{0, -1, 0}, (-0.01f + 2 * 0.02f) * 0.98f},  // 4 from the tie: stretched by 2
    };
    SwingTesting::SwingScene swing = LoadSwingScene("", false);
    Frame();
    for (const Case& c : cases) {
        swing.seat->GetNode().SetPosition(c.position);
        swing.seat->Velocity = Vector2(0.0f);
        swing.seat->UpdatePhysics();
        EXPECT_NEAR(swing.seat->Velocity.y, c.velocityY, 1e-6f) << c.position.y;
        EXPECT_NEAR(swing.seat->Velocity.x, 0, 1e-6f) << c.position.y;
        EXPECT_NEAR(swing.seat->GetNode().Position().y, c.position.y + c.velocityY, 1e-5f) << c.position.y;
    }
}

// Energy: gravity from 1 below the slack cord's end, plus the stretched cord's share (by the 3D distance).
TEST(Swing, PotentialEnergyCountsHeightAndStretch) {
    struct Case {
        Vector3 position;
        float energy;
        float normalized;
    };
    const Case cases[] = {
        {{0, 1, 0}, 0.01f, 0.01333f},     // at the slack length: height only
        {{0, -1, 0}, 0.03f, 0.03999f},    // stretched by 2: -0.01 + 0.01 x 4
        {{0, 1, 6}, 0.19702f, 0.26263f},  // depth stretches the cord too
        {{0, -30, 0}, 9.31f, 1},          // far down: clamped to 1
    };
    SwingTesting::SwingScene swing = LoadSwingScene("", false);
    for (const Case& c : cases) {
        swing.seat->GetNode().SetPosition(c.position);
        EXPECT_NEAR(swing.seat->PotentialEnergy(), c.energy, 1e-4f) << c.position.y;
        EXPECT_NEAR(swing.seat->PotentialEnergyNormalized(), c.normalized, 1e-4f) << c.position.y;
    }
    // Below the slack end with a weak cord the height term wins: no energy.
    swing.seat->BungeeStrength = 0.0001f;
    swing.seat->GetNode().SetPosition({0, -1, 0});
    EXPECT_LT(swing.seat->PotentialEnergy(), 0);
    EXPECT_EQ(swing.seat->PotentialEnergyNormalized(), 0);

    swing.seat->GetNode().SetPosition({0, 1, 0});
    swing.seat->Velocity = {0.3f, 0.4f};
    EXPECT_NEAR(swing.seat->TotalEnergy(), 0.01f + 0.125f, 1e-5f);
}

TEST(Swing, MaxAndAverageVelocity) {
    std::vector<Vector2> values = {{0.1f, 0}, {0, -0.3f}, {0.3f, 0}, {0, 0.2f}};
    EXPECT_EQ(Swing::GetMaxVelocity(values), Vector2(0, -0.3f));  // the first of equal magnitudes
    EXPECT_NEAR(Swing::GetAverageVelocity(values).x, 0.1f, 1e-6f);
    EXPECT_NEAR(Swing::GetAverageVelocity(values).y, -0.025f, 1e-6f);
    EXPECT_EQ(Swing::GetAverageVelocity({}), Vector2(0.0f));
}

// The motion stays unclassified for the first 60 free frames; a dragged seat that comes to rest then reports.
TEST(Swing, MotionIsClassifiedAfterASecondAndARestAfterADragIsReported) {
    SwingTesting::SwingScene swing = LoadSwingScene();
    swing.seat->BungeeDamping = 1;  // no motion at all
    swing.seat->WasDragged = true;
    int frames = 0;
    while (swing.seat->Motion() == SwingMotion::Unknown && frames < 200) {
        EXPECT_NE(SwingTesting::FaceName(*swing.puppet), "OnSwingStop");
        Frame();
        ++frames;
    }
    EXPECT_NEAR(frames, 60, 1);  // a full second of history first
    EXPECT_EQ(swing.seat->Motion(), SwingMotion::Stop);
    EXPECT_EQ(SwingTesting::FaceName(*swing.puppet), "OnSwingStop");

    // A push back to fast reports nothing; calming down reports slow first.
    swing.seat->SetMotion(SwingMotion::Fast);
    EXPECT_EQ(SwingTesting::FaceName(*swing.puppet), "OnSwingStop");
    swing.seat->SetMotion(SwingMotion::Slow);
    EXPECT_EQ(SwingTesting::FaceName(*swing.puppet), "OnSwingSlow");
}

// A finger dragged off the screen's corner holds the seat 1 unit inside the view; the baby's mood falls with
// the energy while it is held; letting go after a drag says so.
TEST(Swing, AFingerAtTheCornerHoldsTheSeatOneUnitInsideTheView) {
    SwingTesting::SwingScene swing = LoadSwingScene();
    Frame();
    Pointer(PointerEvent::Kind::Down, {0, 1});
    Frame();
    ASSERT_TRUE(swing.seat->IsDragging());
    EXPECT_EQ(swing.puppet->Target(), swing.scene->LookTarget());
    EXPECT_EQ(SwingTesting::FaceName(*swing.puppet), "OnSwingTouchBegan");
    Pointer(PointerEvent::Kind::Move, {-20, -20});
    Frames(300);
    Vector3 seat = swing.seat->GetNode().Position();
    EXPECT_NEAR(seat.x, -8.875f + 1, 0.01f);
    EXPECT_NEAR(seat.y, -5.0f + 1, 0.01f);
    EXPECT_EQ(swing.seat->Motion(), SwingMotion::Unknown);
    EXPECT_EQ(swing.puppet->Mood, Pudlet::BabyPuppet::MoodKey::VeryLow);
    EXPECT_GT(swing.puppet->PanicLevel, 0.99f);
    EXPECT_NEAR(swing.scene->LookTarget()->Position().x, seat.x / 2, 1e-4f);

    Pointer(PointerEvent::Kind::Up, {-20, -20});
    Frames(2);
    EXPECT_FALSE(swing.seat->IsDragging());
    EXPECT_TRUE(swing.seat->WasDragged);
    EXPECT_FALSE(swing.seat->WasTapped);
    EXPECT_EQ(SwingTesting::FaceName(*swing.puppet), "OnSwingDragEnded");
}

TEST(Swing, ATapLetsGoAtOnce) {
    SwingTesting::SwingScene swing = LoadSwingScene();
    Frame();
    Pointer(PointerEvent::Kind::Down, {0, 1});
    Frame();
    Pointer(PointerEvent::Kind::Up, {0, 1});
    Frames(2);
    EXPECT_FALSE(swing.seat->IsDragging());
    EXPECT_TRUE(swing.seat->WasTapped);
    EXPECT_FALSE(swing.seat->WasDragged);
    EXPECT_EQ(SwingTesting::FaceName(*swing.puppet), "OnSwingTapEnded");
}
