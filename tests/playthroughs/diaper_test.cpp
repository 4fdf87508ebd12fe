// The diaper as a child plays it, on the shipped scene entered from the hub, with each of the four babies: the baby
// fills its diaper, the diaper is pulled off and dropped into the can, the stain is wiped with a tissue, Plivet
// brings a clean diaper and the next fill comes; home leads back to the hub.
#include <gtest/gtest.h>

#include <string>

#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/scene/world.h"
#include "playthroughs/entrances.h"
#include "pudlet/activities/diaper/diaper_overlay.h"
#include "pudlet/activities/diaper/diaper_scene_controller.h"
#include "pudlet/activities/diaper/dirty_diaper.h"
#include "pudlet/activities/diaper/puppet_master.h"
#include "pudlet/activities/diaper/stain_controller.h"
#include "pudlet/activities/diaper/tissue.h"
#include "pudlet/activities/diaper/tissue_box.h"
#include "pudlet/activities/diaper/trashcan.h"
#include "pudlet/puppet/face/face.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/puppet_behaviour.h"
#include "pudlet/puppet/torso.h"
#include "shell/back_button_controller.h"

using namespace Pudlet::Diaper;
using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr const char* BABIES[] = {"Wubbin", "Tazzle", "Pomrik", "Flinny"};
constexpr int FINGER = 1;

Drive::Options Seeded(uint32_t seed) {
    Drive::Options options;
    options.Seed = seed;
    return options;
}

/// The diaper entered from the hub with one baby, and the steps a child takes in it.
class DiaperPlaying : public testing::Test {
protected:
    explicit DiaperPlaying(uint32_t seed = 1) : m_App(Seeded(seed)) {}

    void Enter(const char* baby) {
        m_App.OpenContent();
        m_App.Frames(60);
        m_App.Run(std::string("tap ") + baby);
        ASSERT_TRUE(m_App.Reach("World"));
        m_App.Frames(30);
        ShellPlay::EnterActivity(m_App, "Diaper");
        if (HasFatalFailure())
            return;
        m_Scene = DiaperSceneController::Current();
        ASSERT_NE(m_Scene, nullptr);
    }

    Drive::Driver& Drive() { return *m_App.Driver; }
    PuppetMaster& Driver() { return *m_Scene->GetPuppetMaster(); }
    std::string Face() { return Driver().CurrentFace(); }
    Vector2 Screen(Vector3 world) {
        Engine::Camera* camera = Engine::Camera::Main();
        return Vector2(camera->WorldToScreenPoint(world));
    }
    Drive::At Pixel(Vector2 pixel) { return {pixel, ""}; }
    /// Steps until the face shows, at most the given frames; returns the frames it took.
    int WaitForFace(const std::string& face, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (Face() == face)
                return i;
            Drive().Step();
        }
        return limit;
    }

    void Press(Vector3 world) {
        m_Finger = Screen(world);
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

    /// Waits for the full diaper, pulls it off and drops it into the can from above.
    void PullAndThrowIntoTheCan() {
        for (int i = 0; i < 600 && !m_Scene->IsDiaperFull; ++i)
            Drive().Step();
        ASSERT_TRUE(m_Scene->IsDiaperFull);
        Pudlet::BabyPuppet::Puppet* puppet = Driver().GetPuppet();
        Vector2 head = puppet->GetFace()->Position();
        // The full diaper comes off under the finger; held near the face, the baby panics.
        DiaperOverlay* overlay = m_Scene->GetDiaperOverlay();
        ASSERT_NE(overlay, nullptr);
        Press(overlay->DiaperCenter->Position());
        Hold(2);
        Engine::Ref<DirtyDiaper> loose = m_Scene->GetDirtyDiaper();
        ASSERT_TRUE(loose);
        DragTo({head, 0}, 15);
        Hold(20);
        EXPECT_GT(puppet->PanicLevel, 0.9f);

        // Held above the can, the lid opens; let go gently, the diaper drops in.
        Trashcan* can = m_Scene->GetTrashcan();
        Vector3 above = can->ThrowHeight->Position() + Vector3(0, 0.45f, 0);
        DragTo(above, 25);
        Hold(40);
        EXPECT_NEAR(can->CurrentRotation(), Trashcan::OPEN_ROTATION, 0.01f);
        Release();
        Drive().Wait(2);
        EXPECT_TRUE(loose && loose->IsGoingInTrash);
        for (int i = 0; i < 200 && m_Scene->GetDirtyDiaper(); ++i)
            Drive().Step();
        EXPECT_EQ(m_Scene->GetDirtyDiaper(), nullptr);
    }

    /// Pulls a tissue a unit up out of the box and rubs the stain with it until it is clean; counts the wipe faces.
    int WipeTheStain() {
        StainController* stain = m_Scene->GetStainController();
        TissueBox* box = m_Scene->GetTissueBox();
        int before = box->ActiveTissueCount();
        Press(box->PullBottom->Position());
        DragTo(box->PullBottom->Position() + Vector3(0, 1.2f, 0), 12);
        Hold(4);
        EXPECT_EQ(box->ActiveTissueCount(), before + 1);
        Vector3 spot = stain->GetNode().Position();
        DragTo(spot, 20);
        int wipes = 0;
        std::string last = Face();
        for (int i = 0; i < 40 && !stain->CleanedUp; ++i) {
            for (float dx : {0.25f, -0.25f}) {
                DragTo(spot + Vector3(dx, 0, 0), 6);
                if (Face() == "OnWipe" && last != "OnWipe")
                    ++wipes;
                last = Face();
            }
        }
        Release();
        for (int i = 0; i < 60 && !stain->CleanedUp; ++i)
            Drive().Step();
        EXPECT_TRUE(stain->CleanedUp);
        return wipes;
    }

    /// A storm of random fingers, with the house and the back key, which lead out, put away.
    void Storm(int frames) {
        m_Scene->GetNode().Find("HomeButton")->SetActive(false);
        auto* backKey = Engine::World::Get().FindComponent<KavoApp::BackButtonController>();
        if (backKey)
            backKey->SetEnabled(false);
        Drive().Monkey(frames);
        Drive().Wait(300);
        EXPECT_EQ(Drive().Summary().Exceptions, 0);
        EXPECT_EQ(Drive().Summary().Errors, 0);
        ASSERT_EQ(DiaperSceneController::Current(), m_Scene);
        m_Scene->GetNode().Find("HomeButton")->SetActive(true);
        if (backKey)
            backKey->SetEnabled(true);
    }

    /// After a storm: lets the cycle come round to a full diaper again, wiping a stain left uncleaned.
    void BackToAFullDiaper() {
        StainController* stain = m_Scene->GetStainController();
        for (int i = 0; i < 1200 && !m_Scene->IsDiaperFull; ++i) {
            if (stain && stain->IsReady && !stain->CleanedUp && stain->HasFadedIn()) {
                WipeTheStain();
                continue;
            }
            Drive().Step();
        }
        EXPECT_TRUE(m_Scene->IsDiaperFull);
    }

    ShellPlay::App m_App;
    DiaperSceneController* m_Scene = nullptr;
    Vector2 m_Finger{0.0f};
};

class DiaperFromHub : public DiaperPlaying, public testing::WithParamInterface<const char*> {};

// An hour of random fingers (216,000 frames) on one seed, for the record rather than for every build: run it with
// --gtest_also_run_disabled_tests --gtest_filter='FiveSeeds/DiaperLongStorm.*'.
class DiaperLongStorm : public DiaperPlaying, public testing::WithParamInterface<uint32_t> {
protected:
    DiaperLongStorm() : DiaperPlaying(GetParam()) {}
};

constexpr int HOUR_OF_FRAMES = 216000;

}  // namespace

TEST_P(DiaperFromHub, FillPullThrowWipeAndANewDiaper) {
    Enter(GetParam());
    if (HasFatalFailure())
        return;
    Pudlet::BabyPuppet::Puppet* puppet = Driver().GetPuppet();
    ASSERT_NE(puppet, nullptr);
    EXPECT_EQ(puppet->GetNode().Name(), GetParam());
    int shown = 0;
    for (auto* each : m_Scene->GetNode().GetComponentsInChildren<Pudlet::BabyPuppet::Puppet>(true))
        shown += each->GetNode().ActiveInHierarchy() ? 1 : 0;
    EXPECT_EQ(shown, 1);

    // A tap on the baby's head is a poke.
    Vector2 head = puppet->GetFace()->Position();
    ASSERT_EQ(Drive().Tap(Pixel(Screen({head, 0}))), "");
    Drive().Wait(2);
    EXPECT_EQ(Face(), "OnPoke");

    // 1. The strain comes two seconds into the cycle, and the stain 1.7 s after it.
    EXPECT_LT(WaitForFace("OnDiaperFill", 200), 200);
    StainController* stain = m_Scene->GetStainController();
    ASSERT_NE(stain, nullptr);
    Drive().Wait(60);
    EXPECT_EQ(stain->StainAlpha(), 0);
    Drive().Wait(45);
    EXPECT_NEAR(stain->StainAlpha(), 0.5f, 0.02f);

    // 2. Pulled off, it panics the baby near the face and drops into the can let go gently above it.
    PullAndThrowIntoTheCan();
    if (HasFatalFailure())
        return;

    // 3. A tissue wipes the stain: "OnWipe" at each step, then the sparkle.
    EXPECT_GE(WipeTheStain(), 1);
    ASSERT_NE(Driver().GetSparkle(), nullptr);
    EXPECT_TRUE(Driver().GetSparkle()->IsAlive());

    // Plivet comes 1.5 s later; the clean diaper is on 2 s after its slide; the next fill 4 s after that.
    DiaperOverlay* overlay = m_Scene->GetDiaperOverlay();
    Drive().Wait(120);
    EXPECT_FALSE(overlay->DirtyDiaperOnPuppet);
    Drive().Wait(80);
    EXPECT_TRUE(overlay->DirtyDiaperOnPuppet);
    EXPECT_LT(WaitForFace("OnDiaperFill", 300), 300);

    // Two taps on the house within 3 s lead back to the hub.
    Vector2 home{80, static_cast<float>(Engine::Device::ScreenSize().y) - 80};
    m_App.Tap(home);
    m_App.Frames(20);
    m_App.Tap(home);
    ASSERT_TRUE(m_App.Reach("World"));
}

// After a storm of fingers the cycle goes on: the diaper fills again and can be pulled off and thrown away.
TEST_P(DiaperFromHub, AfterAShortStormThereIsStillADiaperToChange) {
    Enter(GetParam());
    if (HasFatalFailure())
        return;
    Storm(1200);
    if (HasFatalFailure())
        return;
    BackToAFullDiaper();
    PullAndThrowIntoTheCan();
}

TEST_P(DiaperLongStorm, DISABLED_AfterAnHourOfRandomPlayThereIsStillADiaperToChange) {
    Enter(BABIES[GetParam() % 4]);
    if (HasFatalFailure())
        return;
    Storm(HOUR_OF_FRAMES);
    if (HasFatalFailure())
        return;
    BackToAFullDiaper();
    PullAndThrowIntoTheCan();
}

INSTANTIATE_TEST_SUITE_P(FiveSeeds, DiaperLongStorm, testing::Values(1u, 2u, 3u, 4u, 5u));

INSTANTIATE_TEST_SUITE_P(EachBaby, DiaperFromHub, testing::ValuesIn(BABIES),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
