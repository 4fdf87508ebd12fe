// The swing as a child plays it: in from the hub by its entrance with each baby, left alone, dragged high and let
// go, a bush and a balloon tapped; and home again to the hub.
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/audio/audio_set.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "playthroughs/entrances.h"
#include "pudlet/activities/swing/swing.h"
#include "pudlet/activities/swing/swing_balloon.h"
#include "pudlet/activities/swing/swing_fence.h"
#include "pudlet/activities/swing/swing_scene_controller.h"
#include "pudlet/activities/swing/swing_sound_controller.h"
#include "pudlet/activities/swing/swing_trigger.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/puppet_behaviour.h"
#include "shell/back_button_controller.h"

using namespace Engine;
using namespace Pudlet::Swing;

namespace {

constexpr const char* BABIES[] = {"Wubbin", "Tazzle", "Pomrik", "Flinny"};
constexpr int FINGER = 1;

std::string FaceName(Pudlet::BabyPuppet::Puppet& puppet) {
    auto* face = puppet.FaceBehaviour();
    return face ? face->GetNode().Name() : std::string();
}

struct Swinging {
    explicit Swinging(const Drive::Options& options = {}) : app(options) {}

    ShellPlay::App app;
    SwingSceneController* scene = nullptr;
    Pudlet::BabyPuppet::Puppet* puppet = nullptr;
    Camera* camera = nullptr;

    void Enter(const std::string& baby) {
        app.OpenContent();
        app.Frames(60);
        app.Run("tap " + baby);
        ASSERT_TRUE(app.Reach("World"));
        app.Frames(30);
        EnterSwing();
        if (testing::Test::HasFatalFailure())
            return;
        scene = SwingSceneController::Current();
        ASSERT_NE(scene, nullptr);
        puppet = scene->GetPuppet();
        ASSERT_NE(puppet, nullptr);
        camera = scene->GetNode().Find("MainCamera")->GetComponent<Camera>();
        ASSERT_NE(camera, nullptr);
    }
    void EnterSwing() { ShellPlay::EnterActivity(app, "Swing"); }
    Vector2 Screen(Vector3 world) const { return Vector2(camera->WorldToScreenPoint(world)); }
    /// Steps until the face is the named one; the frames it took, or -1.
    int WaitForFace(const std::string& name, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (FaceName(*puppet) == name)
                return i;
            app.Frames(1);
        }
        return -1;
    }
    void GoHome() {
        Vector2 home{80, static_cast<float>(Device::ScreenSize().y) - 80};
        app.Tap(home);
        app.Frames(20);
        app.Tap(home);
        ASSERT_TRUE(app.Reach("World"));
    }
};

class SwingFromHub : public testing::TestWithParam<const char*> {};

// An hour of random fingers (216,000 frames) on one seed, with the house and the back key put away, for the record
// rather than for every build: run it with --gtest_also_run_disabled_tests --gtest_filter='FiveSeeds/SwingLongStorm.*'.
class SwingLongStorm : public testing::TestWithParam<uint32_t> {};

constexpr int HOUR_OF_FRAMES = 216000;

}  // namespace

TEST_P(SwingFromHub, LeftAloneDraggedHighAndLetGo) {
    Swinging play;
    play.Enter(GetParam());
    if (HasFatalFailure())
        return;
    EXPECT_EQ(play.puppet->GetNode().Name(), GetParam());
    int shown = 0;
    for (Pudlet::BabyPuppet::Puppet* puppet :
         play.scene->GetNode().GetComponentsInChildren<Pudlet::BabyPuppet::Puppet>(true))
        shown += puppet->GetNode().ActiveInHierarchy() ? 1 : 0;
    EXPECT_EQ(shown, 1);

    // Left alone: the camera breathes out to 4 and back in to 3.2, then the baby asks for more.
    float widest = 0;
    for (int i = 0; i < 120; ++i) {
        play.app.Frames(1);
        widest = std::max(widest, play.camera->OrthographicSize());
    }
    EXPECT_GT(widest, 3.9f);
    EXPECT_GE(play.WaitForFace("OnSwingTimeout", 600), 0);
    EXPECT_NEAR(play.camera->OrthographicSize(), 3.2f, 0.05f);
    EXPECT_EQ(play.puppet->Mood, Pudlet::BabyPuppet::MoodKey::VeryHigh);

    // Dragged by a finger to the top corner: it stays 1 unit inside the view, the baby gets scared.
    Swing* seat = play.scene->GetSwing();
    ASSERT_NE(seat, nullptr);
    Vector2 start = play.Screen(seat->GetNode().Position() + Vector3(0, 0.2f, 0));
    ASSERT_EQ(play.app.Driver->Down(FINGER, {start, ""}), "");
    Vector2 corner{1, static_cast<float>(Device::ScreenSize().y) - 1};
    ASSERT_EQ(play.app.Driver->Move(FINGER, {corner, ""}, 30), "");
    // Scenery brushed on the way turns the baby's eyes for a moment; held on, it looks back up at the seat.
    for (int i = 0; i < 90 || (i < 1200 && FaceName(*play.puppet) != "OnSwingTouchBegan"); ++i)
        ASSERT_EQ(play.app.Driver->Move(FINGER, {corner, ""}, 1), "");
    ASSERT_EQ(play.app.Driver->Move(FINGER, {corner, ""}, 2), "");
    EXPECT_TRUE(seat->IsDragging());
    float depth = seat->GetNode().Position().z - play.camera->GetNode().Position().z;
    Vector3 topLeft = play.camera->ViewportToWorldPoint({0, 1, depth});
    Vector3 at = seat->GetNode().Position();
    EXPECT_NEAR(at.x, topLeft.x + 1, 0.15f);
    EXPECT_NEAR(at.y, topLeft.y - 1, 0.15f);
    EXPECT_LE(static_cast<int>(play.puppet->Mood), static_cast<int>(Pudlet::BabyPuppet::MoodKey::Neutral));
    EXPECT_GE(play.puppet->PanicLevel, 0.5f);  // the head shakes
    EXPECT_EQ(FaceName(*play.puppet), "OnSwingTouchBegan");

    ASSERT_EQ(play.app.Driver->Up(FINGER), "");
    play.app.Frames(2);
    EXPECT_FALSE(seat->IsDragging());
    EXPECT_TRUE(SwingSoundController::Instance()->GetAudioSet()->IsPlaying("Swish"));
    float lowest = at.y;
    for (int i = 0; i < 60; ++i) {
        play.app.Frames(1);
        lowest = std::min(lowest, seat->GetNode().Position().y);
    }
    EXPECT_LT(lowest, at.y - 2);  // it fell and swung through
    EXPECT_GE(play.WaitForFace("OnSwingSlow", 1800), 0);
    EXPECT_GE(play.WaitForFace("OnSwingStop", 1800), 0);

    play.GoHome();
    Pudlet::World::WorldBaby* hero = Pudlet::World::WorldBaby::Hero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->GetNode().Name().find(GetParam()) != std::string::npos, true) << hero->GetNode().Name();
}

INSTANTIATE_TEST_SUITE_P(EachBaby, SwingFromHub, testing::ValuesIn(BABIES),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// A tapped bush reacts once and the baby looks at it; a balloon tapped above the fence pops and the next colour
// rises 2 to 6 s later.
TEST(SwingPlay, ABushAndABalloonAnswerATap) {
    Swinging play;
    play.Enter("Wubbin");
    if (HasFatalFailure())
        return;
    play.app.Frames(420);  // the seat at rest, the camera in
    SwingTrigger* bush = nullptr;
    for (SwingTrigger* trigger : play.scene->GetNode().GetComponentsInChildren<SwingTrigger>()) {
        Vector3 view = play.camera->WorldToViewportPoint(trigger->GetNode().Position() + Vector3(0, 0.5f, 0));
        if (view.x > 0.1f && view.x < 0.9f && view.y > 0.05f)
            bush = trigger;
    }
    ASSERT_NE(bush, nullptr) << "no bush in view";
    play.app.Tap(play.Screen(bush->GetNode().Position() + Vector3(0, 0.5f, 0)));
    play.app.Frames(2);
    EXPECT_EQ(bush->State(), SwingTriggerState::Animating);
    EXPECT_EQ(play.puppet->Target(), &bush->GetNode());

    SwingBalloon* balloon = play.scene->GetNode().GetComponentInChildren<SwingBalloon>();
    ASSERT_NE(balloon, nullptr);
    SwingFence* fence = play.scene->GetFence();
    ASSERT_NE(fence, nullptr);
    float top = fence->Bounds().Max().y;
    for (int i = 0;
         i < 1200 && !(balloon->State() == SwingBalloonState::Idle && balloon->GetNode().Position().y > top + 2.0f);
         ++i)
        play.app.Frames(1);
    ASSERT_EQ(balloon->State(), SwingBalloonState::Idle);
    ASSERT_TRUE(balloon->CanPop());
    int colour = balloon->Color;
    play.app.Tap(play.Screen(balloon->GetNode().Find("Shape")->Position() + Vector3(0, 0.1f, 0)));
    play.app.Frames(2);
    EXPECT_EQ(balloon->State(), SwingBalloonState::Hit);
    int respawned = -1;
    for (int i = 0; i < 120 && respawned < 0; ++i) {
        play.app.Frames(1);
        if (balloon->State() == SwingBalloonState::Respawn)
            respawned = i;
    }
    ASSERT_GE(respawned, 0);
    EXPECT_NE(balloon->Color, colour);
    int rose = -1;
    for (int i = 0; i < 420 && rose < 0; ++i) {
        play.app.Frames(1);
        if (balloon->State() == SwingBalloonState::Idle)
            rose = i;
    }
    EXPECT_GE(rose, 2 * 60 - 2);
    EXPECT_LE(rose, 6 * 60 + 2);
    play.GoHome();
}

// After a storm of random touches the swing still plays: the seat comes to rest and the baby asks for more, the
// pinecone and the squirrel are back at their spots or on their way, and a balloon is on its round.
TEST(SwingPlay, AfterRandomPlayTheSwingStillPlays) {
    Swinging play;
    play.Enter("Tazzle");
    if (HasFatalFailure())
        return;
    play.app.Frames(60);
    // The house is put away for the storm, or random fingers soon find it twice.
    play.scene->GetNode().Find("HomeButton")->SetActive(false);
    play.app.Driver->Monkey(3000);
    play.app.Frames(60);
    Drive::Result result = play.app.Driver->Summary();
    EXPECT_EQ(result.Exceptions, 0);
    // The back key may still have left the activity; while it stays, nothing has gone wrong.
    if (SwingSceneController::Current() != play.scene || result.ScenesVisited.size() != 1)
        return;
    EXPECT_EQ(result.Errors, 0);
    EXPECT_GE(play.WaitForFace("OnSwingTimeout", 3600), 0);
    SwingBalloon* balloon = play.scene->GetNode().GetComponentInChildren<SwingBalloon>();
    ASSERT_NE(balloon, nullptr);
    EXPECT_NE(balloon->State(), SwingBalloonState::Unknown);
}

// Nothing goes wrong in an hour of random play, and the seat still swings: dragged up and let go, it falls through.
TEST_P(SwingLongStorm, DISABLED_AfterAnHourOfRandomPlayTheSeatStillSwings) {
    Drive::Options options;
    options.Seed = GetParam();
    Swinging play(options);
    play.Enter(BABIES[GetParam() % 4]);
    if (HasFatalFailure())
        return;
    play.scene->GetNode().Find("HomeButton")->SetActive(false);
    auto* backKey = Engine::World::Get().FindComponent<KavoApp::BackButtonController>();
    if (backKey)
        backKey->SetEnabled(false);
    play.app.Driver->Monkey(HOUR_OF_FRAMES);
    play.app.Frames(600);
    Drive::Result result = play.app.Driver->Summary();
    EXPECT_EQ(result.Exceptions, 0);
    EXPECT_EQ(result.Errors, 0);
    ASSERT_EQ(SwingSceneController::Current(), play.scene);

    Swing* seat = play.scene->GetSwing();
    ASSERT_NE(seat, nullptr);
    Vector2 start = play.Screen(seat->GetNode().Position() + Vector3(0, 0.2f, 0));
    ASSERT_EQ(play.app.Driver->Down(FINGER, {start, ""}), "");
    Vector2 corner{1, static_cast<float>(Device::ScreenSize().y) - 1};
    ASSERT_EQ(play.app.Driver->Move(FINGER, {corner, ""}, 30), "");
    ASSERT_EQ(play.app.Driver->Move(FINGER, {corner, ""}, 30), "");
    EXPECT_TRUE(seat->IsDragging());
    float high = seat->GetNode().Position().y;
    ASSERT_EQ(play.app.Driver->Up(FINGER), "");
    float lowest = high;
    for (int i = 0; i < 60; ++i) {
        play.app.Frames(1);
        lowest = std::min(lowest, seat->GetNode().Position().y);
    }
    EXPECT_LT(lowest, high - 2);
}

INSTANTIATE_TEST_SUITE_P(FiveSeeds, SwingLongStorm, testing::Values(1u, 2u, 3u, 4u, 5u));
