// The drink as a child plays it, on the shipped scene, with each of the four babies: bottles arrive on Quombo's
// arms, are pulled, given, drunk from, dropped, fetched, thrown away and replaced.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/navigation/scene_navigator.h"
#include "drive/driver.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "pudlet/activities/drink/bottle.h"
#include "pudlet/activities/drink/drink_scene_controller.h"
#include "pudlet/activities/drink/puppet_master.h"
#include "pudlet/activities/drink/tentacle.h"
#include "pudlet/activity/activity_baby_chooser.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/puppet_behaviour.h"
#include "pudlet/puppet/torso.h"

using namespace Pudlet::Drink;
using Engine::Vector2;
using Engine::Vector3;
using Pudlet::BabyPuppet::BabyName;

namespace {

constexpr int FINGER = 1;

std::string BabyTestName(const testing::TestParamInfo<BabyName>& info) {
    static const char* const NAMES[] = {"Wubbin", "Tazzle", "Pomrik", "Flinny"};
    return NAMES[static_cast<int>(info.param)];
}

class DrinkPlay : public testing::TestWithParam<BabyName> {
protected:
    void SetUp() override {
        Pudlet::Activity::ActivityBabyChooser::SetActiveBaby(GetParam());
        Drive::Options options;
        options.Scene = "Drink";
        std::string error;
        m_Driver = Drive::Driver::Open(options, error);
        ASSERT_TRUE(m_Driver) << error;
        m_Scene = DrinkSceneController::Current();
        ASSERT_NE(m_Scene, nullptr);
    }

    Drive::Driver& Drive() { return *m_Driver; }
    DrinkSceneController& Scene() { return *m_Scene; }
    PuppetMaster& Driver() { return *m_Scene->GetPuppetMaster(); }

    std::vector<Bottle*> Bottles() { return m_Scene->GetNode().GetComponentsInChildren<Bottle>(); }
    int Held() {
        int held = 0;
        for (Tentacle* arm : Tentacle::All())
            held += arm->IsHoldingBottle() ? 1 : 0;
        return held;
    }
    Bottle* HeldBottle(TentacleId id) {
        for (Tentacle* arm : Tentacle::All())
            if (arm->TentacleIdentifier() == id && arm->IsHoldingBottle())
                return arm->GetBottle();
        return nullptr;
    }
    Tentacle* Arm(TentacleId id) {
        for (Tentacle* arm : Tentacle::All())
            if (arm->TentacleIdentifier() == id)
                return arm;
        return nullptr;
    }
    Vector2 Screen(Vector3 world) { return Vector2(m_Scene->GetCamera()->WorldToScreenPoint(world)); }
    Drive::At Pixel(Vector2 pixel) { return {pixel, ""}; }

    /// Takes a bottle by its middle and drags it, over some frames, to a world point; the finger stays down.
    void Grab(Bottle& bottle) {
        m_Finger = Screen(bottle.GetNode().Position());
        ASSERT_EQ(Drive().Down(FINGER, Pixel(m_Finger)), "");
    }
    void DragTo(Vector3 world, int frames) {
        m_Finger = Screen(world);
        ASSERT_EQ(Drive().Move(FINGER, Pixel(m_Finger), frames), "");
    }
    void Hold(int frames) {
        for (int i = 0; i < frames; ++i)
            ASSERT_EQ(Drive().Move(FINGER, Pixel(m_Finger), 1), "");
    }
    void Release() { ASSERT_EQ(Drive().Up(FINGER), ""); }
    /// Where a bottle's root comes to lie when its teat is at the baby's mouth.
    Vector3 MouthApproach() {
        Vector3 mouth = Driver().MouthTransform()->Position();
        return mouth + Vector3(-0.45f, 0.2f, 0);
    }

    /// The names of the clips that started playing in this frame, anywhere in the scene.
    std::vector<std::string> StartedClips() {
        std::vector<std::string> started;
        std::set<const Engine::AudioSource*> playing;
        for (Engine::AudioSource* source : Scene().GetNode().GetComponentsInChildren<Engine::AudioSource>()) {
            if (!source->IsPlaying() || !source->Clip())
                continue;
            playing.insert(source);
            if (!m_Playing.contains(source) || source->Time() < m_LastTime[source])
                started.push_back(source->Clip()->Name());
            m_LastTime[source] = source->Time();
        }
        m_Playing = std::move(playing);
        return started;
    }

    std::unique_ptr<Drive::Driver> m_Driver;
    DrinkSceneController* m_Scene = nullptr;
    std::set<const Engine::AudioSource*> m_Playing;
    std::map<const Engine::AudioSource*, float> m_LastTime;
    Vector2 m_Finger{0.0f};
};

}  // namespace

TEST_P(DrinkPlay, FourBottlesArriveAndAPulledTipSpringsBack) {
    Drive().Wait(150);
    EXPECT_EQ(Held(), 4);
    ASSERT_NE(Driver().GetPuppet(), nullptr);
    EXPECT_TRUE(Driver().GetPuppet()->GetNode().ActiveInHierarchy());

    Tentacle& arm = *Arm(TentacleId::UpperRight);
    Bottle& bottle = *arm.GetBottle();
    Vector3 rest = arm.StartPoint();
    Grab(bottle);
    DragTo(bottle.GetNode().Position() + Vector3(0.5f, -0.2f, 0), 8);
    EXPECT_EQ(bottle.State(), BottleState::Dragging);
    EXPECT_TRUE(arm.IsFollowingBottle());
    EXPECT_GT(glm::distance(Vector2(arm.StartPoint()), Vector2(rest)), 0.1f);
    DragTo(bottle.GetNode().Position() + Vector3(1.5f, -0.3f, 0), 10);
    Hold(10);
    // The tip let go at 0.875 from its rest and springs back for 1.5 s and 0.2 s a unit: under 1.8 s.
    EXPECT_FALSE(arm.IsFollowingBottle());
    EXPECT_EQ(arm.State(), TentacleState::ReturingToIdle);
    Drive().Wait(110);
    EXPECT_EQ(arm.State(), TentacleState::Idle);
    EXPECT_LT(glm::distance(Vector2(arm.StartPoint()), Vector2(rest)), 0.2f);
    Release();
}

TEST_P(DrinkPlay, NearTheFaceTheBabyNodsOrShakesAndAGivenBottleIsDrunkThriceThenReplaced) {
    Drive().Wait(150);
    Bottle* bottle = HeldBottle(TentacleId::UpperRight);
    ASSERT_NE(bottle, nullptr);
    Engine::Ref<Bottle> given = bottle;
    for (int drink = 1; drink <= 3; ++drink) {
        ASSERT_TRUE(given) << drink;
        Drive().Wait(30);
        Grab(*given);
        DragTo(MouthApproach(), 20);
        Hold(40);
        if (drink == 1 && given->Appeal() != Pudlet::BabyPuppet::MoodKey::Neutral) {
            EXPECT_GT(Driver().GetPuppet()->PanicLevel, 0.2f);  // the nod or the shake grows with it
        }
        float before = given->FillPercent();
        Release();
        ASSERT_EQ(given->State(), BottleState::PrepareToDrink) << drink;
        Drive().Wait(40);
        ASSERT_EQ(given->State(), BottleState::Drinking) << drink;
        EXPECT_NEAR(given->BottleRotation(), 240, 5);
        EXPECT_TRUE(Driver().IsDrinking());
        Drive().Wait(300);  // 5 s of drinking
        EXPECT_EQ(given->State(), BottleState::Dynamic) << drink;
        EXPECT_FALSE(Driver().IsDrinking());
        EXPECT_NEAR(given->FillPercent(), drink < 3 ? before - 0.35f : 0.0f, 0.03f) << drink;
        if (drink == 3)
            break;
        // Fallen to the floor, it is fetched back after 2 s: half a second out and half a second back.
        Drive().Wait(200);
        EXPECT_EQ(given->State(), BottleState::AttachedToTentacle) << drink;
        Drive().Wait(60);
    }
    // The emptied bottle is fetched and then replaced by the arm's new-bottle animation.
    Drive().Wait(400);
    EXPECT_FALSE(given);
    EXPECT_EQ(Held(), 4);
}

// A drink is heard through to its end: the baby hums as it starts, then swallows again and again, and the air
// bubbles up in the bottle.
TEST_P(DrinkPlay, ADrinkIsHeardSwallowBySwallow) {
    Drive().Wait(150);
    Bottle* bottle = HeldBottle(TentacleId::UpperRight);
    ASSERT_NE(bottle, nullptr);
    Grab(*bottle);
    DragTo(MouthApproach(), 20);
    Hold(40);
    Release();
    Drive().Wait(40);
    ASSERT_EQ(bottle->State(), BottleState::Drinking);
    StartedClips();
    int gulps = 0, bubbles = 0, lastGulp = 0, frame = 0;
    for (; frame < 300 && bottle->State() == BottleState::Drinking; ++frame) {
        Drive().Wait(1);
        for (const std::string& clip : StartedClips()) {
            if (clip == "gulp") {
                ++gulps;
                lastGulp = frame;
            }
            bubbles += clip == "bubble" ? 1 : 0;
        }
    }
    EXPECT_GE(gulps, 5);
    EXPECT_GE(bubbles, 2);
    EXPECT_GT(lastGulp, frame - 45);  // no long silence before the drink ends
}

TEST_P(DrinkPlay, AShakenBottleSloshesAndSquirtsAThrownOneIsReplacedAndOneLetGoByAnArmHangsThere) {
    Drive().Wait(150);
    Engine::Ref<Bottle> bottle = HeldBottle(TentacleId::LowerRight);
    ASSERT_TRUE(bottle);
    Grab(*bottle);
    Vector3 centre = bottle->GetNode().Position() + Vector3(0.8f, 0.3f, 0);
    DragTo(centre, 10);
    // Shaken for two seconds, frame by frame: the milk sloshes and squirts, at most four bursts a second.
    Engine::ParticleSystem& squirt = *bottle->GetNode().GetComponentInChildren<Engine::ParticleSystem>();
    int bursts = 0;
    bool wasEmitting = squirt.IsEmitting();
    std::set<std::string> heard;
    for (int frame = 0; frame < 120; ++frame) {
        DragTo(centre + Vector3(frame / 3 % 2 == 0 ? 1.5f : -1.5f, 0, 0), 1);
        bursts += squirt.IsEmitting() && !wasEmitting ? 1 : 0;
        wasEmitting = squirt.IsEmitting();
        for (const std::string& clip : StartedClips())
            heard.insert(clip);
    }
    EXPECT_GT(bottle->MilkDisturbanceLevel(), 0.05f);
    EXPECT_GE(bursts, 2);
    EXPECT_LE(bursts, 9);
    EXPECT_TRUE(heard.contains("squirt") && heard.contains("slosh"));
    // Thrown off the right of the screen.
    DragTo(centre + Vector3(8, 1, 0), 3);
    Release();
    EXPECT_EQ(bottle->State(), BottleState::Dynamic);
    Drive().Wait(200);
    EXPECT_FALSE(bottle);
    Drive().Wait(150);
    EXPECT_EQ(Held(), 4);

    // Pulled off an arm, a bottle let go near that arm's tip hangs back on it.
    Tentacle& arm = *Arm(TentacleId::LowerLeft);
    Engine::Ref<Bottle> hung = arm.GetBottle();
    ASSERT_TRUE(hung);
    Grab(*hung);
    DragTo(hung->GetNode().Position() + Vector3(0.3f, 0, 0), 6);
    DragTo(hung->GetNode().Position() - Vector3(0.1f, 0, 0), 6);
    Hold(10);
    Release();
    EXPECT_EQ(hung->State(), BottleState::AttachedToTentacle);
    EXPECT_EQ(hung->GetTentacle(), &arm);
}

TEST_P(DrinkPlay, AfterRandomPlayThereAreBottlesToGiveAndABabyThatWillDrink) {
    Drive().Wait(150);
    Drive().Monkey(3000);
    Drive().Wait(600);  // every bottle dropped is fetched, everything lost is replaced
    // A toy that is not a bottle is never fetched: one left lying in view keeps its arm empty until it is taken.
    int lying = 0;
    for (Bottle* item : Bottles())
        lying += item->State() == BottleState::Dynamic && !item->IsDrinkable() ? 1 : 0;
    EXPECT_EQ(Held() + lying, 4);
    EXPECT_FALSE(Driver().IsDrinking());
    Bottle* drinkable = nullptr;
    for (Tentacle* arm : Tentacle::All())
        if (arm->IsHoldingBottle() && arm->GetBottle()->IsDrinkable() && !arm->GetBottle()->IsEmpty())
            drinkable = arm->GetBottle();
    ASSERT_NE(drinkable, nullptr);
    Grab(*drinkable);
    DragTo(MouthApproach(), 20);
    Hold(40);
    Release();
    Drive().Wait(40);
    EXPECT_EQ(drinkable->State(), BottleState::Drinking);
}

TEST_P(DrinkPlay, OnlyTheActiveBabyShowsAPokeIsAnsweredAndHomeTakesTwoTaps) {
    Drive().Wait(90);
    int shown = 0;
    for (Pudlet::BabyPuppet::Puppet* puppet :
         Scene().GetNode().GetComponentsInChildren<Pudlet::BabyPuppet::Puppet>(true))
        shown += puppet->GetNode().ActiveInHierarchy() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    Pudlet::BabyPuppet::Puppet& puppet = *Driver().GetPuppet();
    EXPECT_NE(puppet.GetNode().Name().find(BabyTestName({GetParam(), 0})), std::string::npos);

    Vector2 torso = puppet.GetTorso()->Position();
    ASSERT_EQ(Drive().Tap(Pixel(Screen({torso, 0}))), "");
    Drive().Wait(2);
    ASSERT_NE(puppet.FaceBehaviour(), nullptr);
    EXPECT_EQ(puppet.FaceBehaviour()->GetNode().Name(), "OnPoke");

    // The house sits in the top left corner, over everything.
    auto* navigator = KavoNavigation::SceneNavigator::Instance();
    Vector2 home{80, static_cast<float>(Engine::Device::ScreenSize().y) - 80};
    ASSERT_EQ(Drive().Tap(Pixel(home)), "");
    EXPECT_FALSE(navigator->IsBusy());
    Drive().Wait(30);
    ASSERT_EQ(Drive().Tap(Pixel(home)), "");
    EXPECT_TRUE(navigator->IsBusy());
}

INSTANTIATE_TEST_SUITE_P(EachBaby, DrinkPlay,
                         testing::Values(BabyName::Wubbin, BabyName::Tazzle, BabyName::Pomrik, BabyName::Flinny),
                         BabyTestName);
