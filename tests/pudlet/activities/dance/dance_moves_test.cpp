// How the baby's dance is written down and shown: poses, moves and the pose adapter.
#include <gtest/gtest.h>

#include "dance_fixture.h"
#include "platform/assets/asset_readers.h"
#include "pudlet/activities/dance/dance_move.h"
#include "pudlet/activities/dance/pose.h"
#include "pudlet/activities/dance/pose_adapter.h"
#include "pudlet/puppet/body_part.h"
#include "pudlet/puppet/face/face.h"
#include "pudlet/puppet/face/look_controller.h"
#include "pudlet/puppet/torso.h"

using namespace Engine;
using namespace Pudlet::Dance;
using FoundationTesting::Frame;
using Pudlet::BabyPuppet::BodyPartKey;
using Pudlet::BabyPuppet::BodyPartMotionKey;

// Authors write amounts only; loading fixes each parameter's part, channel and sign, whatever the file says.
TEST(Pose, LoadingFixesEveryParametersPartChannelAndSign) {
    std::string error;
    std::optional<Data> data = Data::ParseJson(R"({"Head": {"Amount": 0.5, "PartKey": "ArmLeft"},
        "Stretch": {"Amount": -0.25}, "Torso": {"Amount": 0.1}, "ArmLeft": {"Amount": 1, "Invert": true},
        "ArmRight": {"Amount": -1}, "LegLeft": {"Amount": 0.2}, "LegRight": {"Amount": 0.3},
        "LookOffset": {"Angle": 0.25, "Distance": 0.6}})",
                                               &error);
    ASSERT_TRUE(data) << error;
    std::shared_ptr<Asset> asset = AssetReaders::ReadData("Pudlet.Dance.Pose", *data, error);
    auto pose = std::dynamic_pointer_cast<Pose>(asset);
    ASSERT_TRUE(pose) << error;
    struct Expected {
        float amount;
        BodyPartKey part;
        BodyPartMotionKey motion;
        bool invert;
    };
    const Expected expected[] = {{0.5f, BodyPartKey::Head, BodyPartMotionKey::Swivel, true},
                                 {-0.25f, BodyPartKey::Torso, BodyPartMotionKey::Stretch, false},
                                 {0.1f, BodyPartKey::Torso, BodyPartMotionKey::Swivel, true},
                                 {1, BodyPartKey::ArmLeft, BodyPartMotionKey::Swivel, false},
                                 {-1, BodyPartKey::ArmRight, BodyPartMotionKey::Swivel, false},
                                 {0.2f, BodyPartKey::LegLeft, BodyPartMotionKey::Swivel, false},
                                 {0.3f, BodyPartKey::LegRight, BodyPartMotionKey::Swivel, false}};
    std::vector<PoseBodyParameter> parameters = pose->BodyParameters();
    ASSERT_EQ(parameters.size(), 7u);
    for (size_t i = 0; i < parameters.size(); ++i) {
        EXPECT_FLOAT_EQ(parameters[i].Amount, expected[i].amount) << i;
        EXPECT_EQ(parameters[i].PartKey, expected[i].part) << i;
        EXPECT_EQ(parameters[i].MotionKey, expected[i].motion) << i;
        EXPECT_EQ(parameters[i].Invert, expected[i].invert) << i;
    }
    EXPECT_FLOAT_EQ(pose->LookOffset.Angle, 0.25f);
    EXPECT_FLOAT_EQ(pose->LookOffset.Distance, 0.6f);
}

// A move of four steps over three poses shows 0, 1, 2, 0 and is then complete; a reset starts it at pose 0 again.
TEST(DanceMove, StepsThroughItsPosesInALoopUntilComplete) {
    Node& node = Node::Create("Sway");
    DanceMove& move = node.AddComponent<DanceMove>();
    move.DurationInSteps = 4;
    move.Poses = {DanceTesting::MakePose(0), DanceTesting::MakePose(1), DanceTesting::MakePose(2)};
    EXPECT_EQ(move.Name(), "Sway");
    move.ResetIndex();
    std::vector<int> shown;
    while (!move.IsComplete()) {
        move.Step();
        shown.push_back(move.CurrentIndex);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(move.CurrentPose(), move.Poses[0]);
    move.ResetIndex();
    EXPECT_FALSE(move.IsComplete());
    move.Step();
    EXPECT_EQ(move.CurrentIndex, 0);

    DanceMove& empty = Node::Create("Empty").AddComponent<DanceMove>();
    empty.Step();
    EXPECT_EQ(empty.StepCount, 0);
    EXPECT_EQ(empty.CurrentPose(), nullptr);
    EXPECT_EQ(empty.NextIndex(), 0);
}

// A head amount of 0.5 at intensity 0.5 moves the head's rest target by -0.25 of its range (the head is inverted);
// the torso stretches and the arm swivels by their own amounts, and a clear puts every part back.
TEST(PoseAdapter, PosesBecomeSpringRestTargetsScaledByIntensity) {
    DanceTesting::DanceScene dance = DanceTesting::LoadDanceScene("");
    Frame();
    PoseAdapter& adapter = *dance.root->Find("Driver")->GetComponent<PoseAdapter>();
    ASSERT_EQ(adapter.GetPuppet(), dance.puppet);
    ASSERT_EQ(adapter.Animators().size(), 3u);  // torso, arm and head
    auto* head = dance.puppet->GetBodyPart(BodyPartKey::Head);
    auto* arm = dance.puppet->GetBodyPart(BodyPartKey::ArmLeft);
    auto* torso = dance.puppet->GetTorso();
    float restingRadius = torso->LocalRestingRadius();
    adapter.Intensity = 0.5f;
    adapter.TargetPose = DanceTesting::MakePose(0.5f);
    Frame();
    EXPECT_EQ(adapter.CurrentPose, adapter.TargetPose);
    EXPECT_FLOAT_EQ(head->LocalRestingRotation(), -0.25f * head->AngularRange());
    EXPECT_FLOAT_EQ(arm->LocalRestingRotation(), 0.5f * arm->AngularRange());
    EXPECT_GT(torso->LocalRestingRadius(), restingRadius);
    adapter.Clear();
    EXPECT_EQ(adapter.CurrentPose, nullptr);
    EXPECT_EQ(adapter.TargetPose, nullptr);
    EXPECT_FLOAT_EQ(head->LocalRestingRotation(), 0);
    EXPECT_FLOAT_EQ(arm->LocalRestingRotation(), 0);
}

// A pose is applied once when it becomes the target: later intensity changes show only with the next pose,
// unless the adapter is told to apply every frame.
TEST(PoseAdapter, AppliesAPoseOnceUnlessForcedEachFrame) {
    DanceTesting::DanceScene dance = DanceTesting::LoadDanceScene("");
    Frame();
    PoseAdapter& adapter = *dance.root->Find("Driver")->GetComponent<PoseAdapter>();
    auto* head = dance.puppet->GetBodyPart(BodyPartKey::Head);
    adapter.Intensity = 1;
    adapter.TargetPose = DanceTesting::MakePose(0.5f);
    Frame();
    adapter.Intensity = 0.2f;
    Frame();
    EXPECT_FLOAT_EQ(head->LocalRestingRotation(), -0.5f * head->AngularRange());
    adapter.ForceApplyEachUpdate = true;
    Frame();
    EXPECT_FLOAT_EQ(head->LocalRestingRotation(), -0.1f * head->AngularRange());
}

// Angle 0.5 and distance 1 at full intensity look a whole target distance limit from the face, a quarter turn
// clockwise from its up axis.
TEST(PoseAdapter, TheLookOffsetTurnsClockwiseFromTheFacesUpAxis) {
    Vector2 point = PoseAdapter::LookPoint({1, 2}, {0, 1}, 3, 0.5f);
    EXPECT_NEAR(point.x, 4, 1e-5f);
    EXPECT_NEAR(point.y, 2, 1e-5f);
    point = PoseAdapter::LookPoint({0, 0}, {0, 1}, 1, -0.25f);
    EXPECT_NEAR(point.x, -std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(point.y, std::sqrt(0.5f), 1e-5f);

    DanceTesting::DanceScene dance = DanceTesting::LoadDanceScene("");
    Frame();
    PoseAdapter& adapter = *dance.root->Find("Driver")->GetComponent<PoseAdapter>();
    adapter.Intensity = 1;
    adapter.ApplyLookOffset({0.5f, 1}, 1);
    Vector2 face = dance.puppet->GetFace()->Position();
    Vector3 look = dance.puppet->GetLookController()->LookPointTarget;
    EXPECT_NEAR(look.x, face.x + dance.puppet->TargetDistanceLimit, 1e-4f);
    EXPECT_NEAR(look.y, face.y, 1e-4f);
}
