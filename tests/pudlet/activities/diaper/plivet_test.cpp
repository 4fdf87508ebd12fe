// Plivet's slide, its arm along a path and the path controller.
#include <gtest/gtest.h>

#include "diaper_fixture.h"
#include "pudlet/activities/diaper/path_controller.h"
#include "pudlet/activities/diaper/plivet_arm.h"
#include "pudlet/puppet/path.h"

using namespace Engine;
using namespace Pudlet::Diaper;
using namespace DiaperTesting;

// Runs Plivet's slide, its jointed arm and the path controller frame by frame and checks where
// their nodes end up. The slide is tested in the diaper scene, the arm and the controller in the
// small tree that LoadArm builds. There the controller supplies the curve, and each arm test calls
// Initialize to lay joints and segments along it before extending the arm or giving it something
// to hold. BringInCleanDiaper and FollowPathAsync are started as routines, so frames have to run
// before their end positions can be read.
TEST(Plivet, SlidesInTiltingAndOutAgain) {
    DiaperScene diaper = LoadDiaperScene();
    Frame();
    StopCycle(diaper);
    RoutineHandle in = diaper.plivet->StartRoutine(diaper.plivet->BringInCleanDiaper());
    // No frame has run since StartRoutine, so the diaper has to be shown at the very start of the
    // slide.
    EXPECT_TRUE(diaper.root->Find("Plivet/Clean")->ActiveSelf());
    Frames(30);
    EXPECT_TRUE(in.IsRunning());
    // 30 + 35 = 65 frames: the slide has to last longer than 30 frames and be over by the 65th.
    Frames(35);
    EXPECT_FALSE(in.IsRunning());
    Node& robot = diaper.plivet->GetNode();
    EXPECT_NEAR(robot.Position().x, -1.5f, 0.01f);
    EXPECT_NEAR(robot.LocalEulerAngles().z, 8.4f, 0.02f);
    diaper.plivet->SlideOut();
    EXPECT_FALSE(diaper.root->Find("Plivet/Clean")->ActiveSelf());
    Frames(65);
    EXPECT_NEAR(robot.Position().x, -4.0f, 0.01f);
}

namespace {

/// An arm of 55 joints along a straight path from (0, 0) to (1, 0), under a node at z 0.5.
struct Arm {
    // All three point into the scene that LoadArm loads; the struct neither owns nor frees them.
    Node* root = nullptr;
    PlivetArm* arm = nullptr;
    PathController* paths = nullptr;
};

// Control points at one and two thirds make a cubic curve's x equal to its parameter, so the tests
// can compare an extension such as 0.4 directly with a joint's x. The arm comes back without
// Initialize having been called.
Arm LoadArm() {
    Node& root = FoundationTesting::LoadScene(R"({"nodes": [{"name": "Plivet", "children": [
        {"name": "Paths", "components": [{"type": "Pudlet.Diaper.PathController", "fields": {
            "Paths": [{"ref": "Plivet/Paths/Straight", "type": "Pudlet.Utils.Path"}]}}],
         "children": [{"name": "Straight", "components": [{"type": "Pudlet.Utils.Path", "fields": {
            "StartPoint": {"ref": "Plivet/Paths/Straight/A"}, "StartControl": {"ref": "Plivet/Paths/Straight/B"},
            "EndControl": {"ref": "Plivet/Paths/Straight/C"}, "EndPoint": {"ref": "Plivet/Paths/Straight/D"}}}],
            "children": [{"name": "A", "position": [0, 0, 0]}, {"name": "B", "position": [0.333333, 0, 0]},
                         {"name": "C", "position": [0.666667, 0, 0]}, {"name": "D", "position": [1, 0, 0]}]}]},
        {"name": "Arm", "components": [{"type": "Pudlet.Diaper.PlivetArm", "fields": {
            "PathController": {"ref": "Plivet/Paths", "type": "Pudlet.Diaper.PathController"},
            "PlivetHand": {"ref": "Plivet/Hand"}, "PlivetArmJoint": {"ref": "Plivet/Joint"},
            "PlivetArmSegment": {"ref": "Plivet/Segment"}, "ArmStripe": {"ref": "Plivet/Stripe"},
            "ArmContainer": {"ref": "Plivet/Container"}}}]},
        {"name": "Hand"}, {"name": "Container", "position": [0, 0, 0.5]},
        {"name": "Joint", "active": false}, {"name": "Stripe", "active": false},
        {"name": "Segment", "active": false, "components": [{"type": "Engine.LineRenderer"}]}]}]})",
                                              "Plivet");
    Arm arm;
    arm.root = &root;
    arm.arm = root.Find("Arm")->GetComponent<PlivetArm>();
    arm.paths = root.Find("Paths")->GetComponent<PathController>();
    return arm;
}

}  // namespace

TEST(PlivetArm, BuildsAlongThePathAndAShortArmBunchesItsLastJoints) {
    Arm arm = LoadArm();
    arm.arm->Initialize();
    ASSERT_EQ(arm.arm->ArmJoints.size(), 55u);
    ASSERT_EQ(arm.arm->ArmSegments.size(), 54u);
    // The stripes are children of their joints, so the container's direct children are just the 55
    // joints and 54 segments, 109 in all.
    EXPECT_EQ(arm.root->Find("Container")->ChildCount(), 55u + 54u);
    // Extended to 0.4: joint i lies at 0.4 - 0.02 i along the path; joints from 20 on stay at the container.
    EXPECT_NEAR(arm.arm->ArmJoints[0]->Position().x, 0.4f, 1e-4f);
    EXPECT_NEAR(arm.arm->ArmJoints[5]->Position().x, 0.3f, 1e-4f);
    // The path's points lie at z 0, so the 0.5 here comes from the container and not from the
    // curve.
    EXPECT_NEAR(arm.arm->ArmJoints[5]->Position().z, 0.5f, 1e-6f);
    EXPECT_NEAR(arm.arm->ArmJoints[30]->Position().x, 0, 1e-6f);
    EXPECT_EQ(arm.arm->ArmJoints[0]->ChildCount(), 1u);  // every fourth joint has a stripe
    EXPECT_EQ(arm.arm->ArmJoints[1]->ChildCount(), 0u);
    EXPECT_NEAR(arm.root->Find("Hand")->Position().z, -0.5f, 1e-6f);

    arm.arm->ExtendArm(0.1f);  // joints past 5 keep where they were
    EXPECT_NEAR(arm.arm->ArmJoints[0]->Position().x, 0.1f, 1e-4f);
    // Joint 10 would now come out at 0.1 - 0.02 x 10 = -0.1, before the path's start, so it keeps
    // 0.4 - 0.2 = 0.2 from the first extension and lies further along than joint 0.
    EXPECT_NEAR(arm.arm->ArmJoints[10]->Position().x, 0.2f, 1e-4f);
}

TEST(PlivetArm, RetractingStopsAtThreeTenths) {
    Arm arm = LoadArm();
    arm.arm->Initialize();
    RoutineHandle out = arm.arm->StartRoutine(arm.arm->FollowPathAsync(true));
    FoundationTesting::Frames(50);
    // The first routine must have ended before the second starts, or both would be moving the same
    // arm.
    EXPECT_FALSE(out.IsRunning());
    EXPECT_GT(arm.arm->ArmJoints[0]->Position().x, 0.97f);
    arm.arm->StartRoutine(arm.arm->FollowPathAsync(false));
    FoundationTesting::Frames(50);
    EXPECT_NEAR(arm.arm->ArmJoints[0]->Position().x, 0.3f, 1e-4f);

    Node& thing = Node::Create("Thing", arm.root);
    // The thing starts well away from the hand and at a depth of its own, so the checks can tell
    // that holding moves its x to the hand's 0.3 but keeps its z of 2.
    thing.SetPosition({5, 5, 2});
    arm.arm->HoldInHand(thing);
    EXPECT_EQ(thing.Parent(), arm.root->Find("Hand"));
    EXPECT_NEAR(thing.Position().x, 0.3f, 1e-4f);
    EXPECT_NEAR(thing.Position().z, 2, 1e-5f);
    arm.arm->DropObject();
    EXPECT_EQ(thing.Parent(), arm.root);
}

TEST(PathController, AnUnknownNameKeepsTheCurrentPath) {
    Arm arm = LoadArm();
    Pudlet::Utils::Path* straight = arm.root->Find("Paths/Straight")->GetComponent<Pudlet::Utils::Path>();
    // Nothing has called SetActivePath yet: the single entry in Paths is active from the start.
    EXPECT_EQ(arm.paths->ActivePath(), straight);
    arm.paths->SetActivePath("Nowhere");
    EXPECT_EQ(arm.paths->ActivePath(), straight);
    EXPECT_EQ(arm.paths->GetActivePath("Straight"), straight);
    EXPECT_NEAR(arm.paths->PathPoint(0.5f).x, 0.5f, 1e-4f);
}
