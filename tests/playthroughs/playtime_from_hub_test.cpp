// The toy play as a child plays it: in from the hub by its entrance with each baby; toys lowered on the ropes,
// pulled off, put into the baby's hands, dropped, stacked, thrown off the screen; the bomb and the cannon put down;
// random fingers for a while; and home again to the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "foundation/audio/audio_set.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/physics/joint_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "playthroughs/entrances.h"
#include "pudlet/activities/playtime/bomb_top.h"
#include "pudlet/activities/playtime/bomb_toy.h"
#include "pudlet/activities/playtime/camera_controller.h"
#include "pudlet/activities/playtime/cannon_ball.h"
#include "pudlet/activities/playtime/cannon_particle_system.h"
#include "pudlet/activities/playtime/cannon_toy.h"
#include "pudlet/activities/playtime/hand_overlay.h"
#include "pudlet/activities/playtime/play_sound_controller.h"
#include "pudlet/activities/playtime/playtime_scene_controller.h"
#include "pudlet/activities/playtime/puppet_container.h"
#include "pudlet/activities/playtime/rope_end.h"
#include "pudlet/activities/playtime/rope_toy_spawner.h"
#include "pudlet/activities/playtime/toy.h"
#include "pudlet/activities/playtime/toy_container.h"
#include "pudlet/activity/activity_baby_chooser.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/puppet_behaviour.h"

using namespace Engine;
using namespace Pudlet::Play;

namespace {

constexpr const char* BABIES[] = {"Wubbin", "Tazzle", "Pomrik", "Flinny"};
constexpr int FINGER = 1;

struct Playing {
    explicit Playing(const Drive::Options& options = {}) : app(options) {}

    ShellPlay::App app;
    PlaytimeSceneController* scene = nullptr;
    Pudlet::BabyPuppet::Puppet* puppet = nullptr;
    Camera* camera = nullptr;
    Vector2 finger{0.0f};

    void Enter(const std::string& baby) {
        app.OpenContent();
        app.Frames(60);
        app.Run("tap " + baby);
        ASSERT_TRUE(app.Reach("World"));
        app.Frames(30);
        ShellPlay::EnterActivity(app, "Playtime");
        if (testing::Test::HasFatalFailure())
            return;
        scene = PlaytimeSceneController::Current();
        ASSERT_NE(scene, nullptr);
        puppet = scene->GetPuppet();
        ASSERT_NE(puppet, nullptr);
        camera = scene->GetCameraController()->GetCamera();
        ASSERT_NE(camera, nullptr);
    }
    Drive::Driver& Drive() { return *app.Driver; }
    /// From wherever random fingers went (the hub, the title, another activity), back into the toy play.
    void ReturnToPlaytime(const std::string& baby) {
        Drive().Wait(240);  // a navigation under way ends first
        for (int step = 0; step < 6 && !PlaytimeSceneController::Current(); ++step) {
            std::string at = app.Scene();
            if (at == "Title") {
                app.Run("tap StartButton");
                ASSERT_TRUE(app.ReachContent());
                app.Frames(60);
            } else if (at == "Menu") {
                app.Run("tap " + baby);
                ASSERT_TRUE(app.Reach("World"));
                app.Frames(30);
            } else if (at == "World") {
                ShellPlay::EnterActivity(app, "Playtime");
                if (testing::Test::HasFatalFailure())
                    return;
                Drive().Wait(60);
            } else {
                Drive().Back();
                Drive().Wait(240);
            }
        }
        ASSERT_NE(PlaytimeSceneController::Current(), nullptr) << "the storm ended in " << app.Scene();
        scene = PlaytimeSceneController::Current();
        camera = scene->GetCameraController()->GetCamera();
        puppet = scene->GetPuppet();
    }
    Vector2 Screen(Vector3 world) const { return Vector2(camera->WorldToScreenPoint(world)); }
    Vector3 World(Vector2 at) const { return {at, 0}; }

    void Down(Toy& toy) {
        finger = Screen(toy.GetNode().Position());
        ASSERT_EQ(Drive().Down(FINGER, {finger, ""}), "");
    }
    void DragTo(Vector2 world, int frames) {
        finger = Screen(World(world));
        ASSERT_EQ(Drive().Move(FINGER, {finger, ""}, frames), "");
    }
    void Hold(int frames) {
        for (int i = 0; i < frames; ++i)
            ASSERT_EQ(Drive().Move(FINGER, {finger, ""}, 1), "");
    }
    void Up() { ASSERT_EQ(Drive().Up(FINGER), ""); }
    /// Takes the toy and puts it down gently at a place.
    void Carry(Toy& toy, Vector2 to) {
        Down(toy);
        DragTo(to, 30);
        Hold(30);
        Up();
    }

    std::vector<RopeToySpawner*> Ropes() { return scene->RopeToySpawners(); }
    /// A rope with a toy lowered on it, if any.
    RopeToySpawner* FullRope() {
        for (RopeToySpawner* rope : Ropes())
            if (rope->GetToy() && rope->GetRopeEnd()->State == RopeEndState::Down)
                return rope;
        return nullptr;
    }
    /// Flings the free toy nearest a side of the screen out past that side, as a child clears the floor.
    void ThrowOffScreen() {
        Toy* outermost = nullptr;
        for (Toy* toy : scene->GetToyContainer()->Toys())
            if (!toy->IsDragging() && toy->Renderer() && toy->Renderer()->IsVisible() &&
                (!outermost || std::fabs(toy->GetNode().Position().x) > std::fabs(outermost->GetNode().Position().x)))
                outermost = toy;
        ASSERT_NE(outermost, nullptr) << "no free toy in sight to throw";
        Vector3 at = outermost->GetNode().Position();
        Down(*outermost);
        DragTo({at.x + (at.x < 0 ? -3.0f : 3.0f), 0.8f}, 4);
        Up();
    }
    /// Pulls the toy of a rope straight down until it comes off; the finger stays down.
    void Pluck(RopeToySpawner& rope) {
        Toy* toy = rope.GetToy();
        ASSERT_NE(toy, nullptr);
        Down(*toy);
        Vector3 at = toy->GetNode().Position();
        for (int step = 1; step <= 15 && rope.GetToy(); ++step)
            DragTo({at.x, at.y - 0.06f * static_cast<float>(step)}, 2);
        for (int wait = 0; wait < 30 && rope.GetToy(); ++wait)
            Hold(1);
    }
    bool IsPlaying(const char* sound) {
        PlaySoundController* sounds = PlaySoundController::Instance();
        return sounds && sounds->GetAudioSet()->IsPlaying(sound);
    }
    /// Plucks toys off the ropes and throws them off the screen until a toy of that kind hangs on one.
    template <class T>
    T* HangingToy() {
        return dynamic_cast<T*>(HangingToyWhere([](Toy* toy) { return dynamic_cast<T*>(toy) != nullptr; }));
    }
    /// A plain toy, neither the bomb nor the cannon, that does nothing by itself.
    Toy* HangingPlainToy() {
        return HangingToyWhere([](Toy* toy) { return !dynamic_cast<BombToy*>(toy) && !dynamic_cast<CannonToy*>(toy); });
    }
    template <class Wanted>
    Toy* HangingToyWhere(Wanted wanted) {
        for (int tries = 0; tries < 40; ++tries) {
            for (RopeToySpawner* rope : Ropes())
                if (rope->GetToy() && wanted(rope->GetToy()))
                    return rope->GetToy();
            RopeToySpawner* full = nullptr;
            for (RopeToySpawner* rope : Ropes())
                full = rope->GetToy() ? rope : full;
            if (!full) {
                Drive().Wait(30);
                continue;
            }
            Pluck(*full);
            DragTo({9, 0.5f}, 4);
            Up();
            Drive().Wait(150);
        }
        return nullptr;
    }
};

std::string FaceName(Pudlet::BabyPuppet::Puppet& puppet) {
    auto* face = puppet.FaceBehaviour();
    return face ? face->GetNode().Name() : std::string();
}

class PlaytimeFromHub : public testing::TestWithParam<const char*> {};

// An hour of random fingers (216,000 frames) on one seed, with the house and the back key put away, for the record
// rather than for every build: run it with --gtest_also_run_disabled_tests
// --gtest_filter='FiveSeeds/PlaytimeLongStorm.*'.
class PlaytimeLongStorm : public testing::TestWithParam<uint32_t> {};

}  // namespace

TEST_P(PlaytimeFromHub, OnlyTheChosenBabyShowsAndTheRopesLowerToysThatComeOffWithAPluck) {
    Playing play;
    play.Enter(GetParam());
    if (HasFatalFailure())
        return;
    for (auto* chooser : play.scene->GetNode().GetComponentsInChildren<Pudlet::Activity::ActivityBabyChooser>(true)) {
        bool mine = chooser->GetNode().Name() == GetParam();
        EXPECT_EQ(chooser->GetNode().ActiveSelf(), mine) << chooser->GetNode().Name();
    }
    EXPECT_EQ(play.puppet->GetNode().Name(), GetParam());

    // The ropes lower a toy each 2 to 3 s after the start, and hold it out of the hands' reach.
    std::vector<RopeToySpawner*> ropes = play.Ropes();
    ASSERT_EQ(ropes.size(), 2u);
    play.Drive().Wait(200);
    for (RopeToySpawner* rope : ropes)
        ASSERT_NE(rope->GetToy(), nullptr);
    for (HandOverlay* hand : play.scene->GetPuppetContainer()->Hands())
        for (RopeToySpawner* rope : ropes)
            EXPECT_GT(glm::length(Vector2(rope->GetToy()->GetNode().Position() - hand->GetNode().Position())), 1.0f);

    // Pulled to a rope of length 1, the toy comes off with a pluck; no new toy while it is dragged.
    RopeToySpawner& rope = *ropes[0];
    Ref<Toy> toy = rope.GetToy();
    play.Pluck(rope);
    EXPECT_EQ(rope.GetToy(), nullptr);
    EXPECT_TRUE(play.IsPlaying("Pluck"));
    EXPECT_EQ(toy->Spawner(), nullptr);
    play.Hold(90);
    EXPECT_EQ(rope.GetToy(), nullptr);
    play.DragTo({-0.8f, -0.9f}, 20);
    play.Up();
    play.Drive().Wait(5);
    EXPECT_NE(rope.GetToy(), nullptr) << "refilled once no toy is dragged";

    // Home, two taps, back to the hub.
    Vector2 home{80, static_cast<float>(Device::ScreenSize().y) - 80};
    play.app.Tap(home);
    play.app.Frames(20);
    play.app.Tap(home);
    ASSERT_TRUE(play.app.Reach("World"));
}

TEST_P(PlaytimeFromHub, ToysGoIntoTheHandsAreDroppedWhenBoredAndALostToyCostsAMoodStep) {
    Playing play;
    play.Enter(GetParam());
    if (HasFatalFailure())
        return;
    PuppetContainer& hands = *play.scene->GetPuppetContainer();
    play.Drive().Wait(200);

    // Two plain toys off the ropes, one dropped on each hand.
    std::vector<Ref<Toy>> held;
    for (int i = 0; i < 2; ++i) {
        Toy* plain = play.HangingPlainToy();
        ASSERT_NE(plain, nullptr);
        RopeToySpawner& rope = *plain->Spawner();
        held.emplace_back(plain);
        play.Pluck(rope);
        // The hand moves as the baby reaches: the finger follows it until the toy sits on it.
        HandOverlay& hand = *hands.Hands()[static_cast<size_t>(i)];
        for (int step = 0; step < 8; ++step) {
            Vector3 at = hand.GetNode().Position();
            play.DragTo({at.x, at.y}, 6);
        }
        play.Up();
        play.Drive().Wait(40);
        ASSERT_TRUE(held.back());
        EXPECT_NE(held.back()->Hand(), nullptr) << "toy " << i << " is held";
    }
    EXPECT_TRUE(hands.HandsFull());
    EXPECT_EQ(FaceName(*play.puppet), "OnHandsFull");

    // Seven seconds alone: both dropped.
    play.Drive().Wait(7 * 60 + 10);
    EXPECT_FALSE(hands.LeftHand()->GetToy());
    EXPECT_FALSE(hands.RightHand()->GetToy());
    EXPECT_EQ(FaceName(*play.puppet), "OnBored");

    // One picked up and dropped away from the hands: 3 s later the baby is one mood step lower.
    play.puppet->SetMood(Pudlet::BabyPuppet::MoodKey::High);
    Toy& toy = *held[0];
    play.Down(toy);
    play.DragTo({1.2f, -0.6f}, 20);
    play.Up();
    play.Drive().Wait(3 * 60 + 10);
    EXPECT_EQ(play.puppet->Mood, Pudlet::BabyPuppet::MoodKey::Neutral);
}

TEST_P(PlaytimeFromHub, AStackZoomsTheViewOutAndAToyThrownOffTheScreenIsTakenAway) {
    Playing play;
    play.Enter(GetParam());
    if (HasFatalFailure())
        return;
    CameraController& zoom = *play.scene->GetCameraController();
    Vector3 bottom = play.camera->ViewportToWorldPoint({0.5f, 0, 0});
    ToyContainer& toys = *play.scene->GetToyContainer();
    play.Drive().Wait(200);

    // Toys off the ropes, stacked one on another at x 1.2 as high as they go.
    for (int i = 0; i < 3; ++i) {
        RopeToySpawner* rope = nullptr;
        for (int wait = 0; wait < 400 && !rope; ++wait) {
            for (RopeToySpawner* candidate : play.Ropes())
                rope = candidate->GetToy() ? candidate : rope;
            if (!rope)
                play.Drive().Wait(1);
        }
        ASSERT_NE(rope, nullptr);
        Ref<Toy> toy = rope->GetToy();
        play.Pluck(*rope);
        float top = -1.25f;
        for (Toy* lying : toys.Toys())
            if (lying != toy.Get() && std::fabs(lying->GetNode().Position().x - 1.2f) < 0.4f)
                top = std::max(top, lying->Bounds().Max().y);
        play.DragTo({1.2f, top + 0.35f}, 30);
        play.Hold(30);
        play.Up();
        play.Drive().Wait(60);
    }
    play.Drive().Wait(5 * 60);
    Bounds pile = toys.Bounds();
    float height = pile.Max().y - bottom.y;
    EXPECT_GT(height, 0.9f) << "the toys stand on one another";
    EXPECT_NEAR(zoom.OrthographicSize(), CameraController::SizeForPile(height), 0.05f);
    EXPECT_GT(zoom.OrthographicSize(), 1.7f);
    Vector3 now = play.camera->ViewportToWorldPoint({0.5f, 0, 0});
    EXPECT_NEAR(now.y, bottom.y, 1e-3f) << "the floor stays put on the screen";

    // Thrown hard off the right edge: it lands out of sight and is taken away.
    Ref<Toy> thrown;
    for (Toy* lying : toys.Toys())
        thrown = lying;
    ASSERT_TRUE(thrown);
    size_t before = toys.Toys().size();
    play.Down(*thrown);
    play.DragTo({thrown->GetNode().Position().x + 2.5f, 0.8f}, 4);
    play.Up();
    for (int i = 0; i < 600 && thrown; ++i)
        play.Drive().Wait(1);
    EXPECT_FALSE(thrown) << "taken away once it lay beyond the screen";
    EXPECT_LT(toys.Toys().size(), before) << "the free toys are fewer (a throw may knock another out too)";
}

TEST_P(PlaytimeFromHub, TheBombPopsAgainAndAgainAndTheCannonFiresItsBallsInTurn) {
    Playing play;
    play.Enter(GetParam());
    if (HasFatalFailure())
        return;
    play.Drive().Wait(200);

    BombToy* bomb = play.HangingToy<BombToy>();
    ASSERT_NE(bomb, nullptr) << "the bomb never came down a rope";
    Ref<BombToy> handle = bomb;
    RopeToySpawner* rope = bomb->Spawner();
    play.Pluck(*rope);
    play.DragTo({-1.0f, -0.9f}, 20);
    play.Hold(20);
    play.Up();
    EXPECT_EQ(handle->State(), Pudlet::Play::BombState::On);
    int frames = 0;
    while (handle->Top()->SpringJoint()->Distance() == 0 && frames < 400) {
        play.Drive().Wait(1);
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, 2.6f, 0.1f) << "it pops 2.6 s after it is put down";
    play.Drive().Wait(90);
    Vector3 gap = handle->Top()->GetNode().Position() - handle->GetNode().Position();
    EXPECT_GT(glm::length(Vector2(gap)), 0.15f) << "its top stands up";
    play.Drive().Wait(60 * 7);
    EXPECT_EQ(handle->Top()->SpringJoint()->Distance(), BombToy::DistanceOn) << "and pops again";

    CannonToy* cannon = play.HangingToy<CannonToy>();
    ASSERT_NE(cannon, nullptr) << "the cannon never came down a rope";
    Ref<CannonToy> gun = cannon;
    // The toys on the right of the floor are thrown away first, so that the right ball flies free.
    std::vector<Ref<Toy>> onTheRight;
    for (Toy* lying : play.scene->GetToyContainer()->Toys())
        if (lying->GetNode().Position().x > 0.9f && !lying->IsDragging())
            onTheRight.emplace_back(lying);
    for (const Ref<Toy>& lying : onTheRight)
        if (lying) {
            play.Down(*lying);
            play.DragTo({lying->GetNode().Position().x + 3, 0.6f}, 4);
            play.Up();
            play.Drive().Wait(20);
        }
    play.Drive().Wait(120);
    play.Pluck(*cannon->Spawner());
    play.DragTo({1.1f, -0.95f}, 20);
    play.Hold(20);
    play.Up();
    CannonBall* left = gun->LeftBall();
    CannonBall* right = gun->RightBall();
    for (int wait = 0; wait < 30 && !left->GetNode().ActiveInHierarchy(); ++wait)
        play.Drive().Wait(1);
    ASSERT_TRUE(left->GetNode().ActiveInHierarchy()) << "the left ball first";
    EXPECT_EQ(gun->CurrentBall.Get(), left);
    for (int wait = 0; wait < 200 && left->GetNode().ActiveSelf(); ++wait)
        play.Drive().Wait(1);
    EXPECT_FALSE(left->GetNode().ActiveSelf()) << "it bursts on what it meets, or after 3 s";
    EXPECT_EQ(Color32::From(gun->ParticleSystem()->System()->StartColor()), (Color32{255, 140, 71, 255}));
    play.Drive().Wait(110);
    EXPECT_FALSE(right->GetNode().ActiveSelf());
    for (int wait = 0; wait < 20 && !right->GetNode().ActiveInHierarchy(); ++wait)
        play.Drive().Wait(1);
    ASSERT_TRUE(right->GetNode().ActiveInHierarchy()) << "the right ball 2 s later";

    // Clear of the cannon, the flying ball is tapped where it will be when the touch is read, after the next
    // frame's fixed steps.
    play.Drive().Wait(4);
    ASSERT_TRUE(right->GetNode().ActiveSelf());
    int steps = 0;
    for (double at = Time::FixedTimeDouble(); at + Time::FixedDeltaTime() <= Time::NowDouble() + 1.0 / 60 + 1e-9;
         at += Time::FixedDeltaTime())
        ++steps;
    Vector2 ahead = Vector2(right->GetNode().Position()) +
                    right->Body()->Velocity() * Time::FixedDeltaTime() * static_cast<float>(steps);
    ASSERT_EQ(play.Drive().Down(FINGER, {play.Screen({ahead, 0}), ""}), "");
    ASSERT_EQ(play.Drive().Up(FINGER), "");
    play.Drive().Wait(2);
    EXPECT_FALSE(right->GetNode().ActiveSelf()) << "a tap bursts it";
    EXPECT_EQ(Color32::From(gun->ParticleSystem()->System()->StartColor()), (Color32{237, 96, 86, 255}));
}

TEST_P(PlaytimeFromHub, AfterRandomFingersThereIsStillSomethingToPlayWith) {
    Playing play;
    play.Enter(GetParam());
    if (HasFatalFailure())
        return;
    // Random fingers in chunks; the monkey's back key leaves now and then, and the toy play is then entered
    // again from the hub as a child would.
    constexpr int CHUNK = 300;
    for (int done = 0; done < 3000; done += CHUNK) {
        if (!PlaytimeSceneController::Current()) {
            play.ReturnToPlaytime(GetParam());
            if (HasFatalFailure())
                return;
        }
        if (Node* house = PlaytimeSceneController::Current()->GetNode().Find("HomeButton"))
            house->SetActive(false);
        play.Drive().Monkey(CHUNK);
    }
    play.Drive().Wait(600);
    Drive::Result result = play.Drive().Summary();
    EXPECT_EQ(result.Exceptions, 0);
    EXPECT_EQ(result.Errors, 0);
    play.ReturnToPlaytime(GetParam());
    if (HasFatalFailure())
        return;
    // Something to play with: a toy hangs on a rope, or comes within a few seconds.
    int hanging = 0;
    for (int wait = 0; wait < 600 && hanging == 0; ++wait) {
        for (RopeToySpawner* rope : play.Ropes())
            hanging += rope->GetToy() ? 1 : 0;
        if (hanging == 0)
            play.Drive().Wait(1);
    }
    EXPECT_GT(hanging, 0);
    EXPECT_LE(play.scene->ToyCount(), play.scene->ToyLimit() + 2);
}

INSTANTIATE_TEST_SUITE_P(EachBaby, PlaytimeFromHub, testing::ValuesIn(BABIES),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Nothing goes wrong in an hour of random play, and the ropes still lower toys that come off with a pluck.
TEST_P(PlaytimeLongStorm, DISABLED_AfterAnHourOfRandomPlayARopeStillGivesAToy) {
    Drive::Options options;
    options.Seed = GetParam();
    Playing play(options);
    play.Enter(BABIES[GetParam() % 4]);
    if (HasFatalFailure())
        return;
    ShellPlay::PutAwayTheWaysOut(play.scene->GetNode());
    float entering = play.Drive().Summary().LogicMsMax;
    play.Drive().Monkey(216000);
    play.Drive().Wait(600);
    Drive::Result result = play.Drive().Summary();
    EXPECT_EQ(result.Exceptions, 0);
    EXPECT_EQ(result.Errors, 0);
    ASSERT_EQ(PlaytimeSceneController::Current(), play.scene);
    std::printf("seed %u: %d frames, %zu nodes, logic p99 %.3f ms, worst %.2f ms (%.2f ms before the storm)\n",
                GetParam(), result.Frames, result.Nodes, result.LogicMsP99, result.LogicMsMax, entering);
    // The ropes wait while the toy limit's worth of toys lies about; a child then throws one away, and a rope
    // lowers a new toy once it is gone.
    RopeToySpawner* full = nullptr;
    int throws = 0;
    for (int wait = 0; wait < 600 * 4 && !full; ++wait) {
        full = play.FullRope();
        if (full)
            break;
        if (wait % 240 == 239 && play.scene->ToyCount() >= play.scene->ToyLimit()) {
            play.ThrowOffScreen();
            if (HasFatalFailure())
                return;
            ++throws;
        }
        play.Drive().Wait(1);
    }
    std::printf("seed %u: %d free toys of %d at the end, %d thrown away before a rope gave a toy\n", GetParam(),
                static_cast<int>(play.scene->GetToyContainer()->Toys().size()), play.scene->ToyLimit(), throws);
    ASSERT_NE(full, nullptr) << "no rope has a toy down";
    // The new toy takes some 3 s to come all the way down.
    for (int wait = 0; wait < 360 && full->RopeLength() < 0.9f * full->GetRopeEnd()->InitialDistance; ++wait)
        play.Drive().Wait(1);
    play.Drive().Wait(60);
    play.Pluck(*full);
    EXPECT_EQ(full->GetToy(), nullptr);
    EXPECT_TRUE(play.IsPlaying("Pluck"));
}

INSTANTIATE_TEST_SUITE_P(FiveSeeds, PlaytimeLongStorm, testing::Values(1u, 2u, 3u, 4u, 5u));
