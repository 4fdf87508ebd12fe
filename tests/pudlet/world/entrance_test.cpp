/*
 * Checks the ways into an activity and the music of the hub. The entrance tests build a hub in
 * code, add babies and entrances while it is still switched off, and only then start it, so that
 * the components wake with their setup complete. Which entrance is navigating is state shared by
 * all entrances, and several tests read it through static calls. The music tests need no frames:
 * they place regions under a root and ask for the volumes at a position directly. The last test
 * goes through real touch input and the order of a closing app.
 */
#include <gtest/gtest.h>

#include "content/navigation/fade_transition.h"
#include "content/navigation/scene_navigator.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_source.h"
#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/render/material.h"
#include "pudlet/activity/activity_baby_chooser.h"
#include "pudlet/world/activity_hint.h"
#include "pudlet/world/activity_trigger.h"
#include "pudlet/world/hub_fixture.h"
#include "pudlet/world/world_music.h"
#include "support/log_capture.h"

using namespace HubTesting;
using Pudlet::World::ActivityTrigger;
using Pudlet::World::WorldMusic;

namespace {

// Only compared before and after a step, so fades that already exist do not matter.
size_t FadeCount() {
    return Engine::World::Get().FindComponents<KavoNavigation::FadeTransition>(true).size();
}

// The 2 x 2 collider is centred at y -1 and so reaches from -2 to 0, above the babies' floor line
// at -2.6. Call it before the hub starts.
ActivityTrigger& AddEntrance(Hub& hub, float x) {
    Node& node = Node::Create("Entrance", &hub.Wraps->GetNode());
    node.SetPosition({x, -1, 0});
    node.AddComponent<Engine::BoxCollider2D>().SetSize({2, 2});
    return node.AddComponent<ActivityTrigger>();
}

}  // namespace

// A refusal is easy to fake: if the fade's asset were missing, none would appear either. The test
// therefore mounts the app's data and makes one fade as a probe before it counts.
TEST(ActivityTrigger, ARefusedNavigationMakesNoFades) {
    std::string error;
    ASSERT_TRUE(Engine::Resources::Mount(PUDLET_BUILD_DATA, &error)) << error;  // the app's own fade
    Pudlet::Activity::ActivityBabyChooser::SetActiveBaby(Pudlet::BabyPuppet::BabyName::Tazzle);
    Hub hub;
    hub.AddBaby(Pudlet::BabyPuppet::BabyName::Tazzle, 0);
    ActivityTrigger& entrance = AddEntrance(hub, 1);
    // The entrance names the scene that is current, so the navigator refuses.
    entrance.SetActivityScene(hub.Scene->Scene());
    hub.Start();
    entrance.SetActivityScene(hub.Scene->Scene());
    KavoNavigation::FadeTransition* probe = KavoNavigation::FadeTransition::Create();
    ASSERT_NE(probe, nullptr);  // fades can be made here
    // Destroyed at once and not at the end of the frame, so that the probe is gone before the
    // count is taken.
    Node::DestroyImmediate(probe->GetNode());
    size_t before = FadeCount();
    entrance.Navigate();
    // The entrance and the scene controller enter their navigating states even though the
    // navigator turns the request down; only the fade is held back. The extra frame below catches
    // one that would be made late.
    EXPECT_TRUE(entrance.IsNavigating());
    EXPECT_EQ(hub.Scene->State(), Pudlet::World::SceneControllerState::NavigatingToActivity);
    EXPECT_EQ(FadeCount(), before);
    Frame();
    EXPECT_EQ(FadeCount(), before);
}

// One active trigger locks the others, wherever they are: the second entrance refuses a tap, and a
// baby dropped anywhere is not taken in by an entrance. The first stays the active one after both
// attempts.
TEST(ActivityTrigger, WhileOneEntranceNavigatesTheOthersRefuseTapsAndDrops) {
    Hub hub;
    WorldBaby& baby = hub.AddBaby(Pudlet::BabyPuppet::BabyName::Wubbin, 0);
    ActivityTrigger& first = AddEntrance(hub, 1);
    ActivityTrigger& second = AddEntrance(hub, 5);
    hub.Start();
    first.Navigate();
    ASSERT_TRUE(ActivityTrigger::IsAnyNavigating());
    EXPECT_FALSE(second.CanStartToNavigate());
    EXPECT_FALSE(ActivityTrigger::DropBabyCheck(KavoTouch::Touch(1, 0), baby));
    EXPECT_EQ(ActivityTrigger::ActiveTrigger(), &first);
}

TEST(ActivityTrigger, AnEntranceWithAHiddenHintCannotStart) {
    Hub hub;
    ActivityTrigger& entrance = AddEntrance(hub, 20);
    // The hint has to be a child of the entrance before the hub is switched on, because the
    // entrance looks it up itself; nothing here hands it over.
    Node& hintNode = Node::Create("Hint", &entrance.GetNode());
    hintNode.AddComponent<Pudlet::World::ActivityHint>();
    hub.AddBaby(Pudlet::BabyPuppet::BabyName::Wubbin, 0);
    hub.Root->SetActive(true);
    Frames(2);
    ASSERT_NE(entrance.Hint(), nullptr);
    EXPECT_FALSE(entrance.Hint()->IsShowing());  // the hero is 20 units away
    EXPECT_FALSE(entrance.CanStartToNavigate());
}

namespace {

using Track = WorldMusic::MusicTrackId;
using Setting = WorldMusic::MusicTrackSetting;

// The node stays inactive until its edges and settings are in, so the region does not wake half
// set up. The 6 is the length of the fade, centred on each edge: an edge at 13 fades from 10 to
// 16.
Pudlet::World::WorldMusicRegion& AddRegion(Node& parent, float left, float right, std::vector<Setting> settings) {
    Node& node = Node::Create("Region", &parent);
    node.SetActive(false);
    Node& l = Node::Create("Left", &node);
    l.SetPosition({left, 0, 0});
    Node& r = Node::Create("Right", &node);
    r.SetPosition({right, 0, 0});
    auto& region = node.AddComponent<Pudlet::World::WorldMusicRegion>();
    region.SetRegion(&l, &r, 6, std::move(settings));
    node.SetActive(true);
    return region;
}

// The number is a factor here and not a volume: 0.25 leaves a quarter of whatever the track would
// play at.
Setting Attenuate(Track track, float volume) {
    Setting setting(track, volume);
    setting.Operation = WorldMusic::MusicSettingOperation::Attenuate;
    return setting;
}

}  // namespace

// The fade follows a sine, not a straight line. At the edge itself, x 13, half of the 10 to 16
// stretch is done, which gives 0.8 * sin(45 degrees) = 0.566. On the right it runs from 34, still
// full, to 40, silent.
TEST(WorldMusic, ARegionFadesItsTrackInAndOutAtItsEdges) {
    Node& root = Node::Create("Hub");
    auto& music = Node::Create("Music", &root).AddComponent<WorldMusic>();
    AddRegion(root, 13, 37, {Setting(Track::Main, 0.8f)});
    struct Case {
        float x, volume;
    } cases[] = {{10, 0}, {13, 0.566f}, {16, 0.8f}, {25, 0.8f}, {34, 0.8f}, {40, 0}};
    for (const Case& c : cases) {
        // Looked up with contains first, since operator[] would insert a track that is absent.
        auto volumes = music.RegionVolumes(c.x);
        EXPECT_NEAR(volumes.contains(Track::Main) ? volumes[Track::Main] : 0.0f, c.volume, 1e-3f) << c.x;
        EXPECT_FALSE(volumes.contains(Track::Dance));
    }
}

// At x 25 three regions overlap. The louder play setting, 0.9, beats 0.5, and the deeper cut,
// 0.25, beats 0.5; they are not multiplied together, so the result is 0.9 * 0.25 = 0.225.
TEST(WorldMusic, TheLouderPlayAndTheDeepestCutWinAndARegionMayRunAcrossTheSeam) {
    Node& root = Node::Create("Hub");
    auto& music = Node::Create("Music", &root).AddComponent<WorldMusic>();
    AddRegion(root, 0, 50, {Setting(Track::Outdoor, 0.5f)});
    AddRegion(root, 10, 40, {Setting(Track::Outdoor, 0.9f), Attenuate(Track::Outdoor, 0.5f)});
    AddRegion(root, 20, 30, {Attenuate(Track::Outdoor, 0.25f)});
    // A left edge greater than the right one means that the region runs over the end of the strip
    // and on from its start. Its fades are at 107 to 113 and at 0 to 6, so 113.5 is full, while
    // 4.5 has a quarter of the fade left: sin(22.5 degrees), about 0.383.
    AddRegion(root, 110, 3, {Setting(Track::Dance, 1.0f)});
    auto volumes = music.RegionVolumes(25);
    EXPECT_NEAR(volumes[Track::Outdoor], 0.9f * 0.25f, 1e-4f);
    EXPECT_NEAR(music.RegionVolumes(113.5f)[Track::Dance], 1.0f, 1e-4f);
    EXPECT_NEAR(music.RegionVolumes(4.5f)[Track::Dance], std::sin(0.25f * 3.14159265f / 2), 1e-4f);
    EXPECT_FALSE(music.RegionVolumes(60).contains(Track::Dance));
}

TEST(WorldMusic, OverridesKeepTheFirstSettingOfATrackAndVolumesApproachByHalves) {
    Node& root = Node::Create("Hub");
    auto& music = Node::Create("Music", &root).AddComponent<WorldMusic>();
    // The same track twice: the later 0.9 must not replace the 0.3.
    music.SetOverrideSettings({Setting(Track::Main, 0.3f), Setting(Track::Main, 0.9f)});
    EXPECT_FLOAT_EQ(music.OverrideSettings().at(Track::Main).Volume, 0.3f);
    Engine::AudioSource& source = Node::Create("Source", &root).AddComponent<Engine::AudioSource>();
    source.SetVolume(0);
    // Each call covers half of what is left. After seven calls the gap is 1/128, or 0.0078, and
    // the volume 0.9921875; the gap before that, 0.0156, was still too wide to snap.
    music.UpdateVolume(source, 1);
    EXPECT_FLOAT_EQ(source.Volume(), 0.5f);
    music.UpdateVolume(source, 1);
    music.UpdateVolume(source, 1);
    music.UpdateVolume(source, 1);
    music.UpdateVolume(source, 1);
    music.UpdateVolume(source, 1);
    music.UpdateVolume(source, 1);
    EXPECT_NEAR(source.Volume(), 0.9921875f, 1e-5f);
    music.UpdateVolume(source, 1);
    EXPECT_FLOAT_EQ(source.Volume(), 1.0f);  // within 0.01 it snaps
}

// Closing the app while a finger holds a lifted baby over an entrance: the teardown cancels the touch, and the
// drop that follows must not need the camera, which is going too.
TEST(ActivityTrigger, ABabyHeldWhileTheAppClosesIsDroppedWithoutTheCameraAndGoesNowhere) {
    std::string error;
    ASSERT_TRUE(Engine::Resources::Mount(PUDLET_BUILD_DATA, &error)) << error;
    // As in the app, touch and navigation outlive the hub, so their teardown comes first.
    ASSERT_NE(KavoTouch::TouchDispatcher::Instance(), nullptr);
    ASSERT_NE(KavoNavigation::SceneNavigator::Instance(), nullptr);
    auto log = Testing::LogCapture::Install();
    Hub hub;
    WorldBaby& baby = hub.AddBaby(Pudlet::BabyPuppet::BabyName::Wubbin, 0);
    ActivityTrigger& entrance = AddEntrance(hub, 0);  // the baby hangs over its way in
    entrance.SetDropCollider(entrance.GetComponent<Engine::BoxCollider2D>());
    hub.Start();
    // Inside the baby's collider, which reaches from -2.6 to -1.2.
    Vector2 at = ScreenOf(hub, {0, -2.0f, 0});
    Finger(Engine::PointerEvent::Kind::Down, at);
    FoundationTesting::Frame();
    // The screen shows 6.4 units in 640 pixels, so 20 moves of 8 pixels lift the finger 1.6 units,
    // from y -2 to -0.4, which is inside the entrance. Small steps with a frame between them make
    // it a drag the baby can follow.
    for (int i = 1; i <= 20; ++i) {
        Finger(Engine::PointerEvent::Kind::Move, at + Vector2(0, 8.0f * i));
        FoundationTesting::Frame();
    }
    ASSERT_EQ(baby.State(), BabyState::Carrying);
    // Without this the test could pass for the wrong reason: an entrance that was unable to start
    // would go nowhere anyway.
    ASSERT_TRUE(entrance.CanStartToNavigate());
    int exceptions = Engine::Log::ExceptionCount();
    // The closing app's order: the hub is marked for destruction, then touch goes off and cancels the finger.
    Node::Destroy(*hub.Root);
    KavoTouch::TouchDispatcher::Instance()->SetEnabled(false);
    EXPECT_EQ(baby.State(), BabyState::Dropped);
    EXPECT_EQ(Engine::Log::ExceptionCount(), exceptions);
    EXPECT_EQ(log->Count(Engine::LogType::Error, "Navigate"), 0);
    EXPECT_EQ(log->Texts(Engine::LogType::Exception), std::vector<std::string>{});
    EXPECT_FALSE(ActivityTrigger::IsAnyNavigating());
}
