// The bath as a child plays it, on the shipped scene, entered from the hub through its entrance with each of the
// four babies: the chosen baby alone, a pull and a poke, suds under the sponge, the hose's stream rinsing them and
// pushing the head, a toy dropped between the hands and toys and the sponge flung away and back, a storm of fingers
// after which there is still soap to raise, and the house back to the hub.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "content/navigation/scene_navigator.h"
#include "drive/driver.h"
#include "foundation/audio/audio_player.h"
#include "foundation/audio/audio_set.h"
#include "platform/device/device.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "pudlet/activities/bath/bath_behaviour_controller.h"
#include "pudlet/activities/bath/bath_scene_controller.h"
#include "pudlet/activities/bath/bath_sound_controller.h"
#include "pudlet/activities/bath/bath_sponge.h"
#include "pudlet/activities/bath/bath_toy.h"
#include "pudlet/activities/bath/bath_toy_stash.h"
#include "pudlet/activities/bath/body_soap_overlay.h"
#include "pudlet/activities/bath/body_soap_sud.h"
#include "pudlet/activities/bath/body_soap_tile.h"
#include "pudlet/activities/bath/face_soap_overlay.h"
#include "pudlet/activities/bath/face_soap_tile.h"
#include "pudlet/activities/bath/head_collider_overlay.h"
#include "pudlet/activities/bath/hose_anchor.h"
#include "pudlet/activities/bath/hose_nozzle.h"
#include "pudlet/activities/bath/tub.h"
#include "pudlet/activities/bath/tub_bubble.h"
#include "pudlet/activities/bath/tub_splash_particle.h"
#include "pudlet/activity/activity_baby_chooser.h"
#include "pudlet/puppet/body_part.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/puppet_behaviour.h"
#include "pudlet/puppet/torso.h"
#include "pudlet/world/activity_trigger.h"
#include "shell/back_button_controller.h"

using namespace Pudlet::Bath;
using Engine::Vector2;
using Engine::Vector3;
using Pudlet::BabyPuppet::BabyName;
using Pudlet::BabyPuppet::MoodKey;

namespace {

constexpr int FINGER = 1;
constexpr int ARRIVAL_FRAMES = 900;
const char* const BABIES[] = {"Wubbin", "Tazzle", "Pomrik", "Flinny"};

std::string BabyTestName(const testing::TestParamInfo<BabyName>& info) {
    return BABIES[static_cast<int>(info.param)];
}

class BathPlaying : public testing::Test {
protected:
    virtual BabyName Baby() const = 0;
    virtual uint32_t Seed() const { return 1; }

    void SetUp() override {
        Pudlet::Activity::ActivityBabyChooser::SetActiveBaby(Baby());
        Drive::Options options;
        options.Scene = "World";
        options.Seed = Seed();
        std::string error;
        m_Driver = Drive::Driver::Open(options, error);
        ASSERT_TRUE(m_Driver) << error;
        Drive().Wait(2);
        Pudlet::World::ActivityTrigger* entrance = nullptr;
        for (auto* trigger : Engine::World::Get().FindComponents<Pudlet::World::ActivityTrigger>(true))
            if (trigger->GetNode().Parent() && trigger->GetNode().Parent()->Name() == "Bath")
                entrance = trigger;
        ASSERT_NE(entrance, nullptr);
        entrance->SetState(Pudlet::World::ActivityTriggerState::Navigate);
        ASSERT_EQ(Drive().Until("Bath", ARRIVAL_FRAMES), "");
        m_Scene = BathSceneController::Current();
        ASSERT_NE(m_Scene, nullptr);
        Drive().Wait(120);  // faded in; the toy has risen to the surface
    }

    Drive::Driver& Drive() { return *m_Driver; }
    BathSceneController& Scene() { return *m_Scene; }
    BathBehaviourController& Driver() { return *m_Scene->BehaviourController(); }
    Pudlet::BabyPuppet::Puppet& Puppet() { return *m_Scene->GetPuppet(); }
    std::string Face() { return Puppet().FaceBehaviour() ? Puppet().FaceBehaviour()->GetNode().Name() : ""; }
    BathSponge& Sponge() { return *m_Scene->Sponge(); }
    HoseNozzle& Nozzle() { return *m_Scene->GetHoseNozzle(); }
    BathToyStash& Stash() { return *m_Scene->ToyStash(); }
    template <class T>
    T* Active() {
        for (T* found : Engine::World::Get().FindComponents<T>())
            if (found->GetNode().ActiveInHierarchy())
                return found;
        return nullptr;
    }
    template <class T>
    int Live() {
        int live = 0;
        for (T* found : Engine::World::Get().FindComponents<T>())
            live += found->GetNode().ActiveInHierarchy() && found->GetNode().Name().find("Pool") == std::string::npos;
        return live;
    }

    Vector2 Screen(Vector2 world) { return Vector2(m_Scene->GetCamera()->WorldToScreenPoint(Vector3(world, 0))); }
    Drive::At At(Vector2 world) { return {Screen(world), ""}; }
    void Down(Vector2 world) { ASSERT_EQ(Drive().Down(FINGER, At(world)), ""); }
    void MoveTo(Vector2 world, int frames) { ASSERT_EQ(Drive().Move(FINGER, At(world), frames), ""); }
    void Up() { ASSERT_EQ(Drive().Up(FINGER), ""); }
    static Drive::At House() { return {Vector2(80, static_cast<float>(Engine::Device::ScreenSize().y) - 80), ""}; }

    /// Long strokes of the sponge to and fro across a point, fast enough for full lather; the finger stays down.
    void Rub(Vector2 over, int strokes) {
        for (int i = 0; i < strokes; ++i) {
            MoveTo(over + Vector2(i % 2 == 0 ? 0.9f : -0.9f, 0), 9);
            if (HasFatalFailure())
                return;
        }
    }
    /// The body tile nearest a point, of the chosen baby's soap.
    BodySoapTile* BodyTileNear(Vector2 point) {
        BodySoapTile* best = nullptr;
        for (auto& [key, tile] : Active<BodySoapOverlay>()->Tiles())
            if (!best || glm::distance(Vector2(tile->GetNode().Position()), point) <
                             glm::distance(Vector2(best->GetNode().Position()), point))
                best = tile.Get();
        return best;
    }
    FaceSoapTile* FaceTileNear(Vector2 point) {
        FaceSoapTile* best = nullptr;
        for (auto& [key, tile] : Active<FaceSoapOverlay>()->Tiles())
            if (!best || glm::distance(Vector2(tile->GetNode().Position()), point) <
                             glm::distance(Vector2(best->GetNode().Position()), point))
                best = tile.Get();
        return best;
    }
    static float Target(BodySoapTile& tile) { return tile.Suds().front()->ScaleProgressTarget(); }

    /// Rubs the chest; true when a tile there was brought to full lather, Scrub followed the rubbing and the face
    /// washed, and once let go the wash ended a wince later.
    void RubTheChestToFullLather() {
        BodySoapTile* tile = BodyTileNear(Puppet().GetTorso()->Position() + Vector2(0, 0.45f));
        ASSERT_NE(tile, nullptr);
        Vector2 chest(tile->GetNode().Position());
        Down(Sponge().Position());
        MoveTo(chest, 20);
        int bubblesBefore = Live<TubBubble>();
        Rub(chest, 4);
        EXPECT_FLOAT_EQ(Target(*tile), 1.0f);
        EXPECT_GT(tile->ScaleProgress(), 0.5f);
        EXPECT_EQ(Face(), "OnWash");
        EXPECT_GT(BathSoundController::Instance()->ScrubVolumeTarget, 0.9f);
        EXPECT_GT(BathSoundController::Instance()->ScrubPlayer()->Volume(), 0.5f);
        EXPECT_GT(Live<TubBubble>(), bubblesBefore);
        Up();
        EXPECT_EQ(BathSoundController::Instance()->ScrubVolumeTarget, 0.0f);
        int frames = 0;
        while (Face() == "OnWash" && frames < 240) {
            Drive().Step();
            ++frames;
        }
        EXPECT_EQ(Face(), "OnWashEnd");
        float wince = Driver().WinceDuration * 60;
        EXPECT_NEAR(static_cast<float>(frames), wince, 3.0f);
    }

    /// A storm of random fingers in the bath, with the house and the back key, which lead out, put away.
    void Storm(int frames) {
        Scene().GetNode().Find("HomeButton")->SetActive(false);
        auto* backKey = Engine::World::Get().FindComponent<KavoApp::BackButtonController>();
        if (backKey)
            backKey->SetEnabled(false);
        Drive().Monkey(frames);
        Drive().Wait(600);
        EXPECT_EQ(Drive().Summary().Exceptions, 0);
        EXPECT_EQ(Drive().Summary().Errors, 0);
        ASSERT_EQ(BathSceneController::Current(), m_Scene);
        Scene().GetNode().Find("HomeButton")->SetActive(true);
        if (backKey)
            backKey->SetEnabled(true);
        Drive().Wait(120);
    }

    std::unique_ptr<Drive::Driver> m_Driver;
    BathSceneController* m_Scene = nullptr;
};

class BathPlay : public BathPlaying, public testing::WithParamInterface<BabyName> {
protected:
    BabyName Baby() const override { return GetParam(); }
};

// An hour of random play on one seed, for the record rather than for every build: run it with
// --gtest_also_run_disabled_tests.
class BathLongStorm : public BathPlaying, public testing::WithParamInterface<uint32_t> {
protected:
    BabyName Baby() const override { return static_cast<BabyName>(GetParam() % 4); }
    uint32_t Seed() const override { return GetParam(); }
};

constexpr int HOUR_OF_FRAMES = 216000;

}  // namespace

TEST_P(BathPlay, TheChosenBabyIsWashedRinsedAndPlayedWithAndTheHouseLeadsBack) {
    // The frame: only the chosen baby, which answers a poke.
    int shown = 0;
    for (auto* puppet : Scene().GetNode().GetComponentsInChildren<Pudlet::BabyPuppet::Puppet>(true))
        shown += puppet->GetNode().ActiveInHierarchy() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Puppet().GetNode().Name(), BABIES[static_cast<int>(GetParam())]);
    Drive().Wait(180);  // the first toy has popped up from the stash and settled
    // Pulled, a hand follows the finger and springs back once let go.
    Pudlet::BabyPuppet::BodyPart& arm = *Puppet().GetBodyPart(Pudlet::BabyPuppet::BodyPartKey::ArmLeft);
    Vector2 tip = arm.EndPoint();
    Down(tip);
    MoveTo(tip + Vector2(0.5f, 0.4f), 12);
    MoveTo(tip + Vector2(0.5f, 0.4f), 6);
    EXPECT_GT(glm::distance(arm.EndPoint(), tip), 0.06f);
    Up();
    Drive().Wait(120);
    EXPECT_LT(glm::distance(arm.EndPoint(), arm.CalculateRestingEndPoint()), 0.06f);
    ASSERT_EQ(Drive().Tap(At(Puppet().GetTorso()->Position() + Vector2(0, 0.3f))), "");
    Drive().Wait(2);
    EXPECT_EQ(Face(), "OnPoke");
    Drive().Wait(60);

    // 1. The sponge rubbed over the chest raises full suds, bubbles and the scrub, and the wash face.
    RubTheChestToFullLather();
    if (HasFatalFailure())
        return;
    Drive().Wait(60);

    // Soap on the face for the stream to rinse.
    FaceSoapTile* cheek = FaceTileNear(Vector2(Active<HeadColliderOverlay>()->Collider()->GetBounds().Center));
    ASSERT_NE(cheek, nullptr);
    Down(Sponge().Position());
    MoveTo(Vector2(cheek->GetNode().Position()), 20);
    Rub(Vector2(cheek->GetNode().Position()), 4);
    Up();
    Drive().Wait(30);
    // The highest face tile, which the stream reaches first.
    FaceSoapTile* top = nullptr;
    for (auto& [key, tile] : Active<FaceSoapOverlay>()->Tiles())
        if (tile->Suds().front()->ScaleProgressTarget() >= 1 &&
            (!top || tile->GetNode().Position().y > top->GetNode().Position().y))
            top = tile.Get();
    ASSERT_NE(top, nullptr) << "the sponge raised no full suds on the face";

    // 2. The nozzle held over the tile: drops rinse it, push the head and raise the panic a little each.
    Vector2 rest = Nozzle().Position();
    Down(rest);
    Vector2 over(top->GetNode().Position().x, Active<HeadColliderOverlay>()->Collider()->GetBounds().Max().y + 0.6f);
    MoveTo(over, 20);
    Pudlet::BabyPuppet::BodyPart& head = *Puppet().GetBodyPart(Pudlet::BabyPuppet::BodyPartKey::Head);
    float panic = Puppet().PanicLevel;
    float target = top->Suds().front()->ScaleProgressTarget();
    float pushed = 0;
    int rinses = 0;
    int hits = 0;
    for (int frame = 0; frame < 120 && top->Suds().front()->ScaleProgressTarget() > 0; ++frame) {
        MoveTo(over, 1);
        float rise = Puppet().PanicLevel - panic;
        panic = Puppet().PanicLevel;
        if (rise > 0.001f) {
            EXPECT_NEAR(rise, 0.03f, 1e-4f);  // one drop on the head a frame at most
            ++hits;
        }
        float now = top->Suds().front()->ScaleProgressTarget();
        if (now < target) {
            EXPECT_NEAR(target - now, std::min(0.2f, target), 1e-5f);
            ++rinses;
        }
        target = now;
        pushed = std::max(pushed, glm::distance(head.EndPoint(), head.CalculateRestingEndPoint()));
    }
    EXPECT_EQ(top->Suds().front()->ScaleProgressTarget(), 0.0f);
    EXPECT_EQ(rinses, 5);  // a full tile takes five drops
    EXPECT_GE(hits, rinses);
    EXPECT_GT(pushed, 0.02f);
    EXPECT_EQ(Face(), "OnWash");
    EXPECT_TRUE(BathSoundController::Instance()->GetAudioSet()->IsPlaying("Hose Spray"));
    Up();
    Drive().Wait(30);  // the spray's sound fades out in 0.4 s
    EXPECT_FALSE(BathSoundController::Instance()->GetAudioSet()->IsPlaying("Hose Spray"));
    for (int frame = 0; frame < 120 && Face() == "OnWash"; ++frame)
        Drive().Step();
    EXPECT_EQ(Face(), "OnWashEnd");
    EXPECT_EQ(Puppet().PanicLevel, 0.0f);
    Drive().Wait(180);
    HoseAnchor& anchor = *Nozzle().Anchor();
    EXPECT_LT(glm::distance(Nozzle().Position(), anchor.Position()), anchor.RestingLength + 0.3f);  // sprung back
    Drive().Wait(60);

    // 3. The toy dropped between the hands splashes, bobs and delights.
    BathToy& toy = *Stash().CurrentToy();
    Down(toy.Position());
    MoveTo({0, 0.6f}, 30);
    MoveTo({0, 0.6f}, 40);  // held a while, so the face may change when it falls
    Up();
    bool splashed = false;
    MoodKey mood = MoodKey::VeryLow;
    for (int frame = 0; frame < 120 && !splashed; ++frame) {
        Drive().Step();
        if (Face() == "OnSplashItem") {
            splashed = true;
            mood = Puppet().Mood;
        }
    }
    EXPECT_TRUE(splashed);
    EXPECT_EQ(mood, MoodKey::VeryHigh);
    EXPECT_GT(Live<TubSplashParticle>() - Live<TubBubble>(), 0);
    Drive().Wait(120);
    Tub& tub = *Scene().GetNode().GetComponentInChildren<Tub>();
    EXPECT_NEAR(toy.Bottom().y, tub.SurfaceAt(toy.Bottom().x), 0.15f);  // afloat

    // Flung out sideways it is lost, and the next toy rises from the stash.
    int index = Stash().CurrentIndex;
    float edge = Vector2(m_Scene->GetCamera()->ViewportToWorldPoint({1, 0.5f, 0})).x;
    Down(toy.Position());
    MoveTo({edge - 1.2f, 0.5f}, 15);
    MoveTo({edge - 0.05f, 0.6f}, 3);
    Up();
    for (int frame = 0; frame < 400 && Stash().CurrentIndex == index; ++frame)
        Drive().Step();
    EXPECT_NE(Stash().CurrentIndex, index);
    Drive().Wait(180);
    BathToy& next = *Stash().CurrentToy();
    EXPECT_TRUE(next.GetNode().ActiveInHierarchy());
    EXPECT_NEAR(next.Bottom().y, tub.SurfaceAt(next.Bottom().x), 0.15f);

    // A flung sponge comes back to its place.
    Vector2 start = Sponge().StartPosition;
    Down(Sponge().Position());
    MoveTo({edge - 1.5f, 0.5f}, 20);
    MoveTo({edge - 0.05f, 0.7f}, 3);
    Up();
    bool back = false;
    for (int frame = 0; frame < 400 && !back; ++frame) {
        Drive().Step();
        back = glm::distance(Sponge().Position(), start) < 0.05f;
    }
    EXPECT_TRUE(back);

    // After a storm of fingers there is still a sponge to rub and soap to raise.
    Storm(1800);
    if (HasFatalFailure())
        return;
    RubTheChestToFullLather();
    Drive().Wait(60);

    // One tap on the house alone stays; two within 3 s go back to the hub.
    ASSERT_EQ(Drive().Tap(House()), "");
    Drive().Wait(200);
    ASSERT_EQ(Drive().Tap(House()), "");
    EXPECT_FALSE(KavoNavigation::SceneNavigator::Instance()->IsBusy());
    Drive().Wait(30);
    ASSERT_EQ(Drive().Tap(House()), "");
    ASSERT_EQ(Drive().Until("World", ARRIVAL_FRAMES), "");
    EXPECT_EQ(Pudlet::Activity::ActivityBabyChooser::ActiveBaby(), GetParam());
}

TEST_P(BathLongStorm, DISABLED_AfterAnHourOfRandomPlayTheSpongeStillRaisesSuds) {
    Storm(HOUR_OF_FRAMES);
    if (HasFatalFailure())
        return;
    RubTheChestToFullLather();
}

INSTANTIATE_TEST_SUITE_P(FiveSeeds, BathLongStorm, testing::Values(1u, 2u, 3u, 4u, 5u));

INSTANTIATE_TEST_SUITE_P(EachBaby, BathPlay,
                         testing::Values(BabyName::Wubbin, BabyName::Tazzle, BabyName::Pomrik, BabyName::Flinny),
                         BabyTestName);
