// The dance as a child plays it: in from the hub by its entrance with each baby, the toys coming out one after
// another, a toy grabbed and shaken until the baby dances to it, left alone until it cools down and rests, a toy
// dropped and one thrown out of the room; a storm of fingers; and home again to the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "content/navigation/fade_transition.h"
#include "content/navigation/scene_navigator.h"
#include "foundation/audio/audio_animation.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/audio_player.h"
#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "playthroughs/entrances.h"
#include "playthroughs/shell_fixture.h"
#include "pudlet/activities/dance/dance_bubble.h"
#include "pudlet/activities/dance/dance_item.h"
#include "pudlet/activities/dance/dance_item_instrument.h"
#include "pudlet/activities/dance/dance_item_stash.h"
#include "pudlet/activities/dance/dance_move_controller.h"
#include "pudlet/activities/dance/dance_scene_controller.h"
#include "pudlet/activities/dance/pose_adapter.h"
#include "pudlet/activity/activity_baby_chooser.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/puppet_behaviour.h"
#include "shell/back_button_controller.h"
#include "shell/loading_spinner.h"

using namespace Engine;
using namespace Pudlet::Dance;
using Pudlet::BabyPuppet::MoodKey;

namespace {

constexpr const char* BABIES[] = {"Wubbin", "Tazzle", "Pomrik", "Flinny"};
constexpr int FINGER = 1;

std::string FaceName(Pudlet::BabyPuppet::Puppet& puppet) {
    auto* face = puppet.FaceBehaviour();
    return face ? face->GetNode().Name() : std::string();
}

/// The clips of a score that are sounding now.
int Sounding(const KavoAudio::AudioAnimation& score) {
    std::set<const AudioClip*> clips;
    for (const auto& cue : score.Elements())
        clips.insert(cue.AudioClip.get());
    int count = 0;
    for (auto* player :
         KavoAudio::AudioManager::Instance()->GetNode().GetComponentsInChildren<KavoAudio::AudioPlayer>(true)) {
        AudioSource& source = player->Source();
        if (source.IsPlaying() && source.Time() < 0.2f && clips.contains(source.Clip().get()))
            ++count;
    }
    return count;
}

struct Dancing {
    ShellPlay::App app;
    explicit Dancing(const Drive::Options& options = {}) : app(options) {}

    DanceSceneController* scene = nullptr;
    DanceMoveController* dance = nullptr;
    Pudlet::BabyPuppet::Puppet* puppet = nullptr;
    Camera* camera = nullptr;
    std::vector<DanceItemStash*> stashes;

    void Enter(const std::string& baby) {
        app.OpenContent();
        app.Frames(60);
        app.Run("tap " + baby);
        ASSERT_TRUE(app.Reach("World"));
        app.Frames(30);
        EnterDance();
        if (testing::Test::HasFatalFailure())
            return;
        scene = DanceSceneController::Current();
        ASSERT_NE(scene, nullptr);
        dance = scene->GetDanceMoveController();
        ASSERT_NE(dance, nullptr);
        puppet = scene->GetPuppet();
        ASSERT_NE(puppet, nullptr);
        camera = scene->GetNode().Find("MainCamera")->GetComponent<Camera>();
        ASSERT_NE(camera, nullptr);
        stashes = scene->GetNode().GetComponentsInChildren<DanceItemStash>(true);
        ASSERT_EQ(stashes.size(), 3u);
    }
    void EnterDance() { ShellPlay::EnterActivity(app, "Dance"); }
    int Shown() const {
        int count = 0;
        for (DanceItemStash* stash : stashes)
            for (DanceItem* item : stash->Items())
                count += item->GetNode().ActiveInHierarchy() ? 1 : 0;
        return count;
    }
    /// Waits for every stash to show its toy, and for the toys to come to rest on their floor lines.
    void Settle() {
        for (int i = 0; i < 240 && Shown() < 3; ++i)
            app.Frames(1);
        ASSERT_EQ(Shown(), 3);
        app.Frames(60);
    }
    DanceItem& Toy(int stash) { return *stashes[static_cast<size_t>(stash)]->CurrentItem(); }
    Vector2 Screen(Vector2 world) const { return Vector2(camera->WorldToScreenPoint({world, 0})); }
    /// A point on the toy's body, a little above its bottom.
    Vector2 GripOf(DanceItem& toy) const { return Screen(toy.Position() + Vector2(0, 0.35f)); }
    /// Whether another toy on show lies over the toy's grip.
    bool GripIsCovered(DanceItem& toy) {
        Vector2 grip = toy.Position() + Vector2(0, 0.35f);
        for (DanceItemStash* stash : stashes) {
            DanceItem* other = stash->CurrentItem();
            if (!other || other == &toy || !other->GetNode().ActiveInHierarchy())
                continue;
            Bounds box = other->Bounds();
            if (grip.x >= box.Min().x && grip.x <= box.Max().x && grip.y >= box.Min().y && grip.y <= box.Max().y)
                return true;
        }
        return false;
    }
    std::string Down(Vector2 pixel) { return app.Driver->Down(FINGER, {pixel, ""}); }
    std::string Move(Vector2 pixel, int frames) { return app.Driver->Move(FINGER, {pixel, ""}, frames); }
    std::string Up() { return app.Driver->Up(FINGER); }
    int Bubbles() const {
        int count = 0;
        for (DanceBubble* bubble : scene->GetNode().GetComponentsInChildren<DanceBubble>())
            count += bubble->GetNode().Parent()->Name() == "Bubbles" ? 1 : 0;
        return count;
    }
    void GoHome() {
        Vector2 home{80, static_cast<float>(Device::ScreenSize().y) - 80};
        auto* navigator = KavoNavigation::SceneNavigator::Instance();
        app.Tap(home);
        EXPECT_FALSE(navigator->IsBusy());
        app.Frames(30);
        size_t fades = Engine::World::Get().FindComponents<KavoNavigation::FadeTransition>(true).size();
        app.Tap(home);
        EXPECT_TRUE(navigator->IsBusy());
        EXPECT_GT(Engine::World::Get().FindComponents<KavoNavigation::FadeTransition>(true).size(), fades);
        bool spinner = false;
        for (int frame = 0; frame < 600 && !spinner; ++frame) {
            app.Driver->Step();
            spinner = !Engine::World::Get().FindComponents<KavoApp::LoadingSpinner>().empty();
        }
        EXPECT_TRUE(spinner);
        ASSERT_TRUE(app.Reach("World"));
    }
};

class DanceFromHub : public testing::TestWithParam<const char*> {};

}  // namespace

// Only the chosen baby shows; the toys come out 0.6 s apart; a grab plays a note and puffs bubbles.
TEST_P(DanceFromHub, ToysComeOutOneByOneAndAGrabPlaysANote) {
    Dancing play;
    play.Enter(GetParam());
    if (HasFatalFailure())
        return;
    EXPECT_EQ(play.puppet->GetNode().Name(), GetParam());
    int shown = 0;
    for (auto* puppet : play.scene->GetNode().GetComponentsInChildren<Pudlet::BabyPuppet::Puppet>(true))
        shown += puppet->GetNode().ActiveInHierarchy() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(FaceName(*play.puppet), "Cooldown");

    std::vector<int> appeared;
    for (int frame = 0; frame < 240 && appeared.size() < 3; ++frame) {
        int before = play.Shown();
        play.app.Frames(1);
        if (play.Shown() > before)
            appeared.push_back(frame);
    }
    ASSERT_EQ(appeared.size(), 3u);
    EXPECT_NEAR(appeared[1] - appeared[0], 36, 1);
    EXPECT_NEAR(appeared[2] - appeared[1], 36, 1);
    play.app.Frames(60);
    EXPECT_FLOAT_EQ(play.dance->Mood(), 0);  // they drop in softly: no note, no trigger

    DanceItem& toy = play.Toy(0);
    DanceItemInstrument& instrument = *toy.Instrument();
    ASSERT_NE(instrument.Score, nullptr);
    ASSERT_EQ(play.Down(play.GripOf(toy)), "");
    play.app.Frames(1);
    EXPECT_TRUE(toy.IsGrabbed());
    EXPECT_EQ(toy.TriggerCount, 1);
    EXPECT_GE(Sounding(*instrument.Score), 1);
    EXPECT_GE(play.Bubbles(), 1);
    EXPECT_FLOAT_EQ(play.dance->Mood(), 0.5f);
    EXPECT_EQ(FaceName(*play.puppet), "Warmup");
    ASSERT_EQ(play.Up(), "");
    play.app.Frames(30);
    play.GoHome();
}

// Shaken, a toy sounds a note on each turn; eight triggers warm the baby up, the ninth dances, the 22nd brings in
// the dance's own chords. Held still, the baby cools down after 1.66 s and rests after 3.32 s.
TEST_P(DanceFromHub, ShakingMakesTheBabyDanceAndStillnessCoolsItDown) {
    Dancing play;
    play.Enter(GetParam());
    if (HasFatalFailure())
        return;
    play.Settle();
    if (HasFatalFailure())
        return;
    DanceItem& toy = play.Toy(0);
    Vector2 grip = play.GripOf(toy);
    ASSERT_EQ(play.Down(grip), "");
    play.app.Frames(2);
    ASSERT_EQ(toy.TriggerCount, 1);
    DanceItemInstrument& own = *play.dance->Instrument();
    ASSERT_NE(own.Score, nullptr);
    PoseAdapter& adapter = *play.dance->GetPoseAdapter();
    float unit = play.Screen({1, 0}).x - play.Screen({0, 0}).x;
    Vector2 lifted = grip + Vector2(0, 0.5f * unit);
    ASSERT_EQ(play.Move(lifted, 20), "");
    play.app.Frames(30);
    int triggers = toy.TriggerCount;
    for (int turn = 0; toy.TriggerCount < 22 && turn < 40; ++turn) {
        int before = toy.TriggerCount;
        float side = turn % 2 == 0 ? 0.6f : -0.6f;
        ASSERT_EQ(play.Move(lifted + Vector2(side * unit, 0), 4), "");
        play.app.Frames(6);
        EXPECT_EQ(toy.TriggerCount, before + 1) << "turn " << turn;
        if (toy.TriggerCount == 8) {
            EXPECT_EQ(play.puppet->Mood, MoodKey::VeryHigh);
        }
        if (toy.TriggerCount == 9) {
            EXPECT_EQ(FaceName(*play.puppet), "Dance");
            EXPECT_NE(adapter.TargetPose, nullptr);
            EXPECT_FLOAT_EQ(adapter.Intensity, 0.08f);
        }
        if (toy.TriggerCount == 21) {
            EXPECT_EQ(own.CurrentFrame, 0);
        }
        if (toy.TriggerCount == 22) {
            EXPECT_EQ(own.CurrentFrame, 1);  // the dance's own score has played its first frame
        }
    }
    EXPECT_GT(toy.TriggerCount, triggers);
    ASSERT_EQ(toy.TriggerCount, 22);
    EXPECT_FLOAT_EQ(adapter.Intensity, 1);

    // Held still in the air: no more triggers.
    float last = play.dance->TriggerTimestamp;
    float cooled = -1;
    float rested = -1;
    for (int frame = 0; frame < 260 && rested < 0; ++frame) {
        play.app.Frames(1);
        if (cooled < 0 && FaceName(*play.puppet) == "Cooldown")
            cooled = Time::Now() - last;
        if (rested < 0 && play.dance->IsResting)
            rested = Time::Now() - last;
    }
    EXPECT_EQ(toy.TriggerCount, 22);
    EXPECT_NEAR(cooled, 1.66f, 1.5f / 60);
    EXPECT_NEAR(rested, 3.32f, 2.5f / 60);
    EXPECT_EQ(play.puppet->Mood, MoodKey::VeryLow);
    EXPECT_EQ(adapter.TargetPose, nullptr);
    ASSERT_EQ(play.Up(), "");
    play.app.Frames(60);
}

// Let go 1 unit above its line, a toy lands with a note; thrown out of the room, its stash's other toy comes out.
TEST_P(DanceFromHub, ADroppedToySoundsAndAThrownOneIsReplaced) {
    Dancing play;
    play.Enter(GetParam());
    if (HasFatalFailure())
        return;
    play.Settle();
    if (HasFatalFailure())
        return;
    DanceItem& toy = play.Toy(1);
    DanceItemInstrument& instrument = *toy.Instrument();
    float unit = play.Screen({1, 0}).x - play.Screen({0, 0}).x;
    Vector2 grip = play.GripOf(toy);
    ASSERT_EQ(play.Down(grip), "");
    ASSERT_EQ(play.Move(grip + Vector2(0, unit), 90), "");  // slowly, so as not to shake it
    play.app.Frames(60);
    EXPECT_NEAR(toy.Position().y - toy.Floor, 1, 0.02f);
    int triggers = toy.TriggerCount;
    int frame = instrument.CurrentFrame;
    ASSERT_EQ(play.Up(), "");
    int landed = -1;
    for (int i = 0; i < 60 && landed < 0; ++i) {
        play.app.Frames(1);
        if (!toy.IsAboveFloor())
            landed = i;
    }
    EXPECT_NEAR(landed, 21, 2);
    EXPECT_EQ(toy.TriggerCount, triggers + 1);
    EXPECT_NE(instrument.CurrentFrame, frame);
    EXPECT_GE(Sounding(*instrument.Score), 1);

    // Flung out past the right edge of the room.
    DanceItemStash& stash = *toy.Stash();
    int index = stash.CurrentIndex;
    play.app.Frames(60);
    grip = play.GripOf(toy);
    Vector2 edge{static_cast<float>(Device::ScreenSize().x) - 2, grip.y + 0.6f * unit};
    ASSERT_EQ(play.Down(grip), "");
    ASSERT_EQ(play.Move(edge, 6), "");
    ASSERT_EQ(play.Up(), "");
    int replaced = -1;
    for (int i = 0; i < 600 && replaced < 0; ++i) {
        play.app.Frames(1);
        if (stash.CurrentIndex != index)
            replaced = i;
    }
    ASSERT_GE(replaced, 0) << "the thrown toy never left the room";
    EXPECT_FALSE(toy.GetNode().ActiveInHierarchy());
    EXPECT_EQ(stash.CurrentIndex, (index + 1) % static_cast<int>(stash.Items().size()));
    EXPECT_TRUE(stash.CurrentItem()->GetNode().ActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(EachBaby, DanceFromHub, testing::ValuesIn(BABIES));

// After a storm of random fingers the dance still plays: three toys show, and a grab still sounds a note.
TEST(DancePlay, AfterRandomPlayTheDanceStillPlays) {
    Dancing play;
    play.Enter("Flinny");
    if (HasFatalFailure())
        return;
    play.Settle();
    if (HasFatalFailure())
        return;
    // The house is put away for the storm, or random fingers soon find it twice.
    play.scene->GetNode().Find("HomeButton")->SetActive(false);
    play.app.Driver->Monkey(3000);
    play.app.Frames(600);
    Drive::Result result = play.app.Driver->Summary();
    EXPECT_EQ(result.Exceptions, 0);
    // The back key may still have left the activity; while it stays, nothing has gone wrong.
    if (DanceSceneController::Current() != play.scene || result.ScenesVisited.size() != 1)
        return;
    EXPECT_EQ(result.Errors, 0);
    EXPECT_EQ(play.Shown(), 3);
    for (int stash = 0; stash < 3; ++stash) {
        DanceItem& toy = play.Toy(stash);
        EXPECT_TRUE(toy.IsVisible()) << stash;
        EXPECT_FALSE(toy.IsGrabbed()) << stash;
    }
    DanceItem& toy = play.Toy(2);
    int triggers = toy.TriggerCount;
    ASSERT_EQ(play.Down(play.GripOf(toy)), "");
    play.app.Frames(2);
    EXPECT_EQ(toy.TriggerCount, triggers + 1);
    EXPECT_GE(Sounding(*toy.Instrument()->Score), 1);
    ASSERT_EQ(play.Up(), "");
}

// A toy slid across the room may come to lie behind the front stash's toy: where the two overlap the finger takes
// the toy drawn in front, and beside it, the one behind.
TEST(DancePlay, WhereTwoToysOverlapTheFingerTakesTheOneInFront) {
    Dancing play;
    play.Enter("Pomrik");
    if (HasFatalFailure())
        return;
    play.Settle();
    if (HasFatalFailure())
        return;
    DanceItem& front = play.Toy(2);
    for (int back : {0, 1}) {
        SCOPED_TRACE(back == 0 ? "the left stash's toy behind" : "the right stash's toy behind");
        DanceItem& behind = play.Toy(back);
        Vector2 home = behind.Position();
        behind.SetPosition({front.Position().x, behind.Floor});
        play.app.Frames(2);
        ASSERT_TRUE(play.GripIsCovered(front)) << "the toy behind spans the front toy's grip";
        int frontTriggers = front.TriggerCount;
        int behindTriggers = behind.TriggerCount;
        ASSERT_EQ(play.Down(play.GripOf(front)), "");
        play.app.Frames(1);
        EXPECT_TRUE(front.IsGrabbed());
        EXPECT_FALSE(behind.IsGrabbed());
        EXPECT_EQ(front.TriggerCount, frontTriggers + 1);
        EXPECT_EQ(behind.TriggerCount, behindTriggers);
        ASSERT_EQ(play.Up(), "");
        play.app.Frames(60);

        // Above the front toy's top only the toy behind is under the finger.
        Vector2 above{front.Position().x, front.Bounds().Max().y + 0.05f};
        ASSERT_LT(above.y, behind.Bounds().Max().y);
        ASSERT_EQ(play.Down(play.Screen(above)), "");
        play.app.Frames(1);
        EXPECT_TRUE(behind.IsGrabbed());
        EXPECT_FALSE(front.IsGrabbed());
        ASSERT_EQ(play.Up(), "");
        play.app.Frames(60);
        behind.SetPosition(home);
        behind.Velocity = {0, 0};
        play.app.Frames(30);
    }
}

// An hour of random fingers (216,000 frames) in the dance, with the house and the back key put away: nothing goes
// wrong, and the first playthrough still holds: three toys show and a grab sounds a note and puffs bubbles. Some
// minutes a seed, so it is run by hand: --gtest_also_run_disabled_tests --gtest_filter='FiveSeeds/DanceLongStorm.*'.
class DanceLongStorm : public testing::TestWithParam<uint32_t> {};

TEST_P(DanceLongStorm, DISABLED_AfterAnHourOfRandomPlayAGrabStillSoundsANote) {
    constexpr int HOUR = 216000;
    uint32_t seed = GetParam();
    Drive::Options options;
    options.Seed = seed;
    Dancing play(options);
    play.Enter(BABIES[seed % 4]);
    if (HasFatalFailure())
        return;
    play.Settle();
    if (HasFatalFailure())
        return;
    KavoApp::BackButtonController* backKey = ShellPlay::PutAwayTheWaysOut(play.scene->GetNode());
    float entering = play.app.Driver->Summary().LogicMsMax;
    play.app.Driver->Monkey(HOUR);
    play.app.Frames(600);
    Drive::Result result = play.app.Driver->Summary();
    EXPECT_EQ(result.Exceptions, 0);
    EXPECT_EQ(result.Errors, 0);
    ASSERT_EQ(DanceSceneController::Current(), play.scene);
    std::printf("seed %u: %d frames, %zu nodes, logic p99 %.3f ms, worst %.2f ms (%.2f ms before the storm)\n", seed,
                result.Frames, result.Nodes, result.LogicMsP99, result.LogicMsMax, entering);
    if (backKey)
        backKey->SetEnabled(true);
    EXPECT_EQ(play.Shown(), 3);
    // A child grabs a toy where it shows: when another toy lies over this seed's toy's grip, the front stash's toy,
    // which is drawn over the others.
    int chosen = static_cast<int>(seed % 3);
    if (play.GripIsCovered(play.Toy(chosen)))
        chosen = 2;
    DanceItem& toy = play.Toy(chosen);
    int triggers = toy.TriggerCount;
    int bubbles = play.Bubbles();
    ASSERT_EQ(play.Down(play.GripOf(toy)), "");
    play.app.Frames(1);
    EXPECT_EQ(toy.TriggerCount, triggers + 1);
    EXPECT_GE(Sounding(*toy.Instrument()->Score), 1);
    EXPECT_GT(play.Bubbles(), bubbles);
    ASSERT_EQ(play.Up(), "");
}

INSTANTIATE_TEST_SUITE_P(FiveSeeds, DanceLongStorm, testing::Values(1u, 2u, 3u, 4u, 5u));
