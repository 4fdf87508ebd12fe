// The swing's behaviour driver: mood from energy, the rest timeout, and scenery events.
#include <gtest/gtest.h>

#include "pudlet/activities/swing/swing_face_behaviour.h"
#include "pudlet/activities/swing/swing_trigger.h"
#include "pudlet/puppet/face/face_behaviour.h"
#include "swing_fixture.h"

using namespace Engine;
using namespace Pudlet::Swing;
using FoundationTesting::Frame;
using FoundationTesting::Frames;
using SwingTesting::FaceName;
using SwingTesting::LoadSwingScene;

TEST(SwingSceneController, MoodAndPanicFollowTheEnergy) {
    struct Case {
        float e;
        int mood;
    };
    const Case cases[] = {{0, 4}, {0.03f, 4}, {0.05f, 3}, {0.1f, 3}, {0.15f, 2}, {0.3f, 1}, {0.41f, 0}, {1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(SwingSceneController::MoodFor(c.e), c.mood) << c.e;
    EXPECT_FLOAT_EQ(SwingSceneController::PanicFor(0), 0);
    EXPECT_FLOAT_EQ(SwingSceneController::PanicFor(0.5f), 1 - 0.0625f);
    EXPECT_FLOAT_EQ(SwingSceneController::PanicFor(1), 1);
}

TEST(SwingSceneController, StartsHighAndFindsItsPieces) {
    SwingTesting::SwingScene swing = LoadSwingScene();
    ASSERT_EQ(SwingSceneController::Current(), swing.scene);
    Frame();
    EXPECT_EQ(swing.puppet->Mood, Pudlet::BabyPuppet::MoodKey::High);
    EXPECT_EQ(swing.scene->GetSwing(), swing.seat);
    Node* look = swing.scene->LookTarget();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->Name(), "LookTarget");
    EXPECT_EQ(look->Parent(), swing.seat->GetNode().Parent());
    EXPECT_FLOAT_EQ(look->Position().y, 1);
}

// Left alone, the baby asks for more after 1 s of unclassified motion and 5 s of rest, then every 6 s.
TEST(SwingSceneController, TheRestTimeoutComesAfterSixSecondsAndThenEverySix) {
    SwingTesting::SwingScene swing = LoadSwingScene();
    swing.seat->BungeeDamping = 1;
    auto framesToTimeout = [&] {
        for (int i = 1; i <= 1000; ++i) {
            float before = swing.scene->Timeout().Elapsed;
            Frame();
            if (swing.scene->Timeout().Elapsed < before)
                return i;
        }
        return -1;
    };
    int first = framesToTimeout();
    EXPECT_NEAR(first, 360, 2);
    EXPECT_EQ(FaceName(*swing.puppet), "OnSwingTimeout");
    EXPECT_EQ(swing.puppet->Mood, Pudlet::BabyPuppet::MoodKey::VeryHigh);
    EXPECT_EQ(swing.puppet->Target(), nullptr);
    EXPECT_FLOAT_EQ(swing.scene->Timeout().Elapsed, -1);
    EXPECT_NEAR(framesToTimeout(), 360, 2);

    // A push during the cool-down holds it there: the next timeout still needs 6 s of rest.
    swing.seat->SetMotion(SwingMotion::Fast);
    swing.seat->BungeeDamping = 0.02f;
    swing.seat->Velocity = {1, 0};
    Frame();
    EXPECT_LE(swing.scene->Timeout().Elapsed, 0);
}

// Scenery met right after a drag, or tapped while the seat swings fast, only turns the baby's eyes.
TEST(SwingSceneController, SceneryWhileSwingingOnlyTurnsTheEyes) {
    SwingTesting::SwingScene swing =
        LoadSwingScene(R"(, {"name": "Bush", "components": [{"type": "Pudlet.Swing.SwingTrigger"}]})");
    Frame();
    SwingTrigger& bush = *swing.root->Find("Bush")->GetComponent<SwingTrigger>();
    swing.scene->SetFaceBehaviour(SwingEvent::OnSwingDragEnded);
    swing.puppet->SetMood(Pudlet::BabyPuppet::MoodKey::Low);
    swing.scene->OnSwingTriggerEnter(bush);
    EXPECT_EQ(swing.puppet->Target(), &bush.GetNode());
    EXPECT_EQ(FaceName(*swing.puppet), "OnSwingDragEnded");
    EXPECT_EQ(swing.puppet->Mood, Pudlet::BabyPuppet::MoodKey::Low);

    swing.puppet->SetTarget(nullptr);
    swing.seat->SetMotion(SwingMotion::Fast);
    swing.scene->OnSwingTriggerTouchBegan(bush);
    EXPECT_EQ(swing.puppet->Target(), &bush.GetNode());
    EXPECT_EQ(FaceName(*swing.puppet), "OnSwingDragEnded");

    // At rest the tap is looked at properly, and the look ends in the idle face.
    swing.seat->SetMotion(SwingMotion::Stop);
    swing.scene->OnSwingTriggerTouchBegan(bush);
    EXPECT_EQ(FaceName(*swing.puppet), "OnTriggerTouchBegan");
    auto* face = dynamic_cast<Pudlet::BabyPuppet::FaceBehaviour*>(swing.puppet->FaceBehaviour());
    ASSERT_NE(face, nullptr);
    swing.scene->OnFaceBehaviourComplete(*face);
    EXPECT_EQ(FaceName(*swing.puppet), "Idle");

    // Otherwise scenery cheers the baby up.
    swing.scene->OnSwingTriggerEnter(bush);
    EXPECT_EQ(FaceName(*swing.puppet), "OnTriggerEnter");
    EXPECT_EQ(swing.puppet->Mood, Pudlet::BabyPuppet::MoodKey::VeryHigh);
}

// A gently swung baby nods, strongest at panic 0.25; one pulled high shakes its head, strongest at panic 1.
TEST(SwingFaceBehaviour, NodsWhenCalmAndShakesWhenScared) {
    float quarter = 1.0f / 8;  // a quarter period of the 2 Hz nod
    EXPECT_NEAR(SwingFaceBehaviour::OffsetFor(0.25f, quarter).y, 1.5f, 1e-4f);
    EXPECT_NEAR(SwingFaceBehaviour::OffsetFor(0.25f, quarter).x, 0, 1e-6f);
    EXPECT_NEAR(SwingFaceBehaviour::OffsetFor(0, quarter).y, 0, 1e-6f);
    EXPECT_NEAR(SwingFaceBehaviour::OffsetFor(0.49999f, quarter).y, 0, 1e-3f);
    float sixth = 1.0f / 12;  // a quarter period of the 3 Hz shake
    EXPECT_NEAR(SwingFaceBehaviour::OffsetFor(1, sixth).x, 3.5f, 1e-4f);
    EXPECT_NEAR(SwingFaceBehaviour::OffsetFor(1, sixth).y, 0, 1e-6f);
    EXPECT_NEAR(SwingFaceBehaviour::OffsetFor(0.5f, sixth).x, 0, 1e-6f);
}
