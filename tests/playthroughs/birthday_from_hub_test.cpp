// The birthday as a child plays it, on the shipped scene entered from the hub with each of the four babies: the
// hat stays on, a gift comes onto the table, a finger carries it slowly to the baby and lets go; a wrapped gift
// lands, the baby dances behind the cloud and the gift opens (a toy plays once, or balloons float up and a tap
// pops one), food is eaten or falls, a gift flung out of view is replaced; and home again to the hub. After a
// storm of fingers a gift still comes and can be given.
#include <gtest/gtest.h>

#include <algorithm>

#include "animation/mesh/mesh_animator.h"
#include "content/navigation/fade_transition.h"
#include "content/navigation/scene_navigator.h"
#include "foundation/audio/audio_set.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "playthroughs/entrances.h"
#include "pudlet/activities/birthday/animating_gift.h"
#include "pudlet/activities/birthday/balloon.h"
#include "pudlet/activities/birthday/balloon_gift.h"
#include "pudlet/activities/birthday/birthday_scene_controller.h"
#include "pudlet/activities/birthday/cloud_controller.h"
#include "pudlet/activities/birthday/food_gift.h"
#include "pudlet/activities/birthday/gift.h"
#include "pudlet/activities/birthday/gift_controller.h"
#include "pudlet/activities/birthday/open_gift_animator.h"
#include "pudlet/activities/dance/pose.h"
#include "pudlet/activities/dance/pose_adapter.h"
#include "pudlet/activities/dress/dress_item_socket.h"
#include "pudlet/activities/dress/hat.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/puppet_behaviour.h"
#include "shell/back_button_controller.h"
#include "shell/loading_spinner.h"

using namespace Engine;
using namespace Pudlet::Birthday;

namespace {

constexpr const char* BABIES[] = {"Wubbin", "Tazzle", "Pomrik", "Flinny"};
constexpr int FINGER = 1;

std::string FaceName(Pudlet::BabyPuppet::Puppet& puppet) {
    auto* face = puppet.FaceBehaviour();
    return face ? face->GetNode().Name() : std::string();
}

struct Party {
    explicit Party(const Drive::Options& options = {}) : app(options) {}

    ShellPlay::App app;
    BirthdaySceneController* scene = nullptr;
    Pudlet::BabyPuppet::Puppet* puppet = nullptr;
    Camera* camera = nullptr;

    void Enter(const std::string& baby) {
        app.OpenContent();
        app.Frames(60);
        app.Run("tap " + baby);
        ASSERT_TRUE(app.Reach("World"));
        app.Frames(30);
        ShellPlay::EnterActivity(app, "Birthday");
        if (testing::Test::HasFatalFailure())
            return;
        scene = BirthdaySceneController::Current();
        ASSERT_NE(scene, nullptr);
        puppet = scene->GetPuppet();
        ASSERT_NE(puppet, nullptr);
        camera = Camera::Main();
        ASSERT_NE(camera, nullptr);
    }
    Vector2 Screen(Vector2 world) const { return Vector2(camera->WorldToScreenPoint({world, 0})); }
    Drive::At Pixel(Vector2 world) const { return {Screen(world), ""}; }

    /// The gift in play: the last one that still lives at the scene's top.
    Gift* GiftInPlay() const {
        Gift* found = nullptr;
        Node& root = scene->GetNode();
        for (size_t i = 0; i < root.ChildCount(); ++i)
            if (auto* gift = root.Child(i).GetComponent<Gift>();
                gift && gift->Enabled() && !root.Child(i).IsMarkedForDestroy() && !gift->WasOpened)
                found = gift;
        return found;
    }
    /// Steps until a gift is in play and has come to rest; the frames it took, or -1.
    int WaitForGift(int limit) {
        for (int i = 0; i < limit; ++i) {
            Gift* gift = GiftInPlay();
            if (gift && std::abs(gift->Velocity.y) < 1e-3f && !gift->IsGrabbed() && gift->Position().y < 0.5f)
                return i;
            app.Frames(1);
        }
        return -1;
    }
    /// Picks the gift up where it rests, carries it slowly toward the baby, holds still and lets go.
    void CarryToBaby(Gift& gift) {
        Vector2 at = gift.Position() + Vector2(0, 0.3f);
        ASSERT_EQ(app.Driver->Down(FINGER, Pixel(at)), "");
        ASSERT_EQ(app.Driver->Move(FINGER, Pixel(at), 2), "");
        ASSERT_TRUE(gift.IsGrabbed());
        Vector2 near{-0.9f, -0.2f};
        ASSERT_EQ(app.Driver->Move(FINGER, Pixel(near), 40), "");
        ASSERT_EQ(app.Driver->Move(FINGER, Pixel(near), 40), "");
        ASSERT_EQ(app.Driver->Up(FINGER), "");
    }
    /// Flings the gift off the right of the screen with a fast finger.
    void Fling(Gift& gift) {
        Vector2 at = gift.Position() + Vector2(0, 0.3f);
        ASSERT_EQ(app.Driver->Down(FINGER, Pixel(at)), "");
        ASSERT_EQ(app.Driver->Move(FINGER, Pixel(at), 2), "");
        ASSERT_EQ(app.Driver->Move(FINGER, Pixel(at + Vector2(2.5f, 0.8f)), 4), "");
        ASSERT_EQ(app.Driver->Up(FINGER), "");
    }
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

    /// Gives gifts until a wrapped one has been given and opened; food on the way is fed or falls.
    void OpenAWrappedGift() {
        for (int round = 0; round < 8; ++round) {
            ASSERT_GE(WaitForGift(900), 0) << "no gift came";
            Gift* gift = GiftInPlay();
            ASSERT_NE(gift, nullptr);
            if (auto* food = dynamic_cast<FoodGift*>(gift)) {
                CarryToBaby(*food);
                if (food->IsWanted()) {
                    EXPECT_GE(WaitForFace("OnEat", 240), 0);
                    // Eaten, it stays where it vanished; the next gift comes 2 s later.
                    app.Frames(112);
                    EXPECT_EQ(GiftInPlay(), nullptr);
                    app.Frames(12);
                    EXPECT_NE(GiftInPlay(), nullptr);
                } else {
                    // Never given: it falls, and a fling sends it out of view.
                    EXPECT_TRUE(food->GetTouchArea() != nullptr);
                    app.Frames(30);
                    if (GiftInPlay() == food)
                        Fling(*food);
                    for (int i = 0; i < 400 && GiftInPlay() == food; ++i)
                        app.Frames(1);
                }
                continue;
            }
            Ref<Gift> wrapped(gift);
            ASSERT_NE(gift->GetGiftbox(), nullptr);
            CarryToBaby(*gift);
            int landed = -1;
            for (int i = 0; i < 240 && landed < 0; ++i) {
                if (wrapped && wrapped->IsOpening)
                    landed = i;
                else
                    app.Frames(1);
            }
            ASSERT_GE(landed, 0) << "the gift never reached the baby";
            ASSERT_NE(wrapped->Sounds(), nullptr);
            EXPECT_TRUE(wrapped->Sounds()->IsPlaying("Land"));
            std::string face = FaceName(*puppet);
            EXPECT_TRUE(face == "OnUnwrapGift" || face == "OnUnwrapGiftLookUp") << face;
            auto* cloud = scene->GetCloudController();
            ASSERT_NE(cloud, nullptr);
            // The baby dances a pose each quarter second: about 14 before the gift opens.
            auto* adapter = scene->GetOpenGiftAnimator()->GetPoseAdapter();
            ASSERT_NE(adapter, nullptr);
            int poses = 0;
            const Pudlet::Dance::Pose* last = nullptr;
            auto step = [&] {
                app.Frames(1);
                if (adapter->TargetPose && adapter->TargetPose.get() != last) {
                    last = adapter->TargetPose.get();
                    ++poses;
                }
            };
            for (int i = 0; i < 74; ++i)
                step();
            EXPECT_NEAR(cloud->Scale(), 1.0f, 1e-3f);  // full 1.2 s after the landing
            int opened = -1;
            for (int i = 0; i < 240 && opened < 0; ++i) {
                if (!wrapped || wrapped->WasOpened)
                    opened = i;
                else
                    step();
            }
            EXPECT_GE(poses, 12);
            EXPECT_LE(poses, 14);
            ASSERT_GE(opened, 0);
            EXPECT_NEAR(74 + opened, 210, 4);  // 3.5 s of dance
            EXPECT_EQ(FaceName(*puppet), "OnOpenGift");
            if (auto* balloons = dynamic_cast<BalloonGift*>(wrapped.Get())) {
                app.Frames(20);
                ASSERT_EQ(balloons->Balloons().size(), 3u);
                Balloon* balloon = balloons->Balloons()[0].Get();
                for (int i = 0; i < 200 && glm::distance(balloon->Position(), balloon->TargetPosition) > 0.05f; ++i)
                    app.Frames(1);
                app.Tap(Screen(balloon->Position()));
                app.Frames(2);
                EXPECT_TRUE(balloon->Popped);
                std::string popFace = FaceName(*puppet);
                EXPECT_TRUE(popFace == "OnBalloonPopHappy" || popFace == "OnBalloonPopScared") << popFace;
            } else if (auto* toy = dynamic_cast<AnimatingGift*>(wrapped.Get())) {
                ASSERT_NE(toy->GetMeshAnimator(), nullptr);
                EXPECT_TRUE(toy->GetMeshAnimator()->IsPlaying());
            }
            // The next gift comes once the opened one has finished, and a second later.
            int gone = -1;
            for (int i = 0; i < 1500 && gone < 0; ++i) {
                if (!wrapped || wrapped->GetNode().IsMarkedForDestroy())
                    gone = i;
                else
                    app.Frames(1);
            }
            ASSERT_GE(gone, 0) << "the opened gift never finished";
            app.Frames(50);
            EXPECT_EQ(GiftInPlay(), nullptr);
            app.Frames(20);
            EXPECT_NE(GiftInPlay(), nullptr);
            return;
        }
        FAIL() << "no wrapped gift came";
    }
};

class BirthdayFromHub : public testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(BirthdayFromHub, AGiftCarriedToTheBabyIsUnwrappedAndOpens) {
    Party party;
    party.Enter(GetParam());
    if (HasFatalFailure())
        return;
    EXPECT_EQ(party.puppet->GetNode().Name(), GetParam());
    int shown = 0;
    for (auto* puppet : party.scene->GetNode().GetComponentsInChildren<Pudlet::BabyPuppet::Puppet>(true))
        shown += puppet->GetNode().ActiveInHierarchy() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    // The hat is on the chosen baby and stays at its size.
    Pudlet::Dress::Hat* hat = party.scene->GetHat();
    ASSERT_NE(hat, nullptr);
    ASSERT_NE(hat->GetSocket(), nullptr);
    EXPECT_TRUE(hat->GetSocket()->GetNode().ActiveInHierarchy());
    party.OpenAWrappedGift();
    if (HasFatalFailure())
        return;
    EXPECT_NEAR(hat->Scale(), 1.0f, 1e-3f);
    party.GoHome();
    Pudlet::World::WorldBaby* hero = Pudlet::World::WorldBaby::Hero();
    ASSERT_NE(hero, nullptr);
    EXPECT_NE(hero->GetNode().Name().find(GetParam()), std::string::npos) << hero->GetNode().Name();
}

INSTANTIATE_TEST_SUITE_P(EachBaby, BirthdayFromHub, testing::ValuesIn(BABIES),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Entered as Flinny, only Flinny shows; two taps on the house within 3 s fade out, show the spinner and lead to
// the hub.
TEST(BirthdayPlay, OnlyTheChosenBabyShowsAndTwoTapsOnTheHouseGoHome) {
    Party party;
    party.Enter("Flinny");
    if (HasFatalFailure())
        return;
    int shown = 0;
    for (auto* puppet : party.scene->GetNode().GetComponentsInChildren<Pudlet::BabyPuppet::Puppet>(true))
        shown += puppet->GetNode().ActiveInHierarchy() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(party.puppet->GetNode().Name(), "Flinny");
    party.app.Frames(90);
    auto* navigator = KavoNavigation::SceneNavigator::Instance();
    Vector2 home{80, static_cast<float>(Device::ScreenSize().y) - 80};
    party.app.Tap(home);
    EXPECT_FALSE(navigator->IsBusy());
    party.app.Frames(30);
    size_t fades = Engine::World::Get().FindComponents<KavoNavigation::FadeTransition>(true).size();
    party.app.Tap(home);
    EXPECT_TRUE(navigator->IsBusy());
    EXPECT_GT(Engine::World::Get().FindComponents<KavoNavigation::FadeTransition>(true).size(), fades);
    bool spinner = false;
    for (int frame = 0; frame < 600 && !spinner; ++frame) {
        party.app.Frames(1);
        spinner = !Engine::World::Get().FindComponents<KavoApp::LoadingSpinner>().empty();
    }
    EXPECT_TRUE(spinner);
    ASSERT_TRUE(party.app.Reach("World"));
}

// The first gift comes 2 s after the party begins; one flung off the screen goes a second after it has left the
// view, and the next comes 2 s later.
TEST(BirthdayPlay, AGiftFlungOutOfViewIsReplaced) {
    Party party;
    party.Enter("Pomrik");
    if (HasFatalFailure())
        return;
    // The first gift comes within 2 s, and the supply announces it half a second later.
    int came = -1;
    for (int i = 0; i < 300 && came < 0; ++i) {
        if (party.GiftInPlay())
            came = i;
        else
            party.app.Frames(1);
    }
    // The scene starts while it still fades in, a little before it is the active one.
    EXPECT_GE(came, 0);
    EXPECT_LE(came, 125);
    KavoAudio::AudioSet* supply = party.scene->GetGiftController()->Sounds();
    ASSERT_NE(supply, nullptr);
    party.app.Frames(25);
    EXPECT_FALSE(supply->IsPlaying("New Gift"));
    party.app.Frames(8);
    EXPECT_TRUE(supply->IsPlaying("New Gift"));
    ASSERT_GE(party.WaitForGift(900), 0);
    Gift* gift = party.GiftInPlay();
    ASSERT_NE(gift, nullptr);
    Ref<Gift> flung(gift);
    party.Fling(*gift);
    EXPECT_NE(FaceName(*party.puppet), "OnUnwrapGift");
    int gone = -1;
    for (int i = 0; i < 600 && gone < 0; ++i) {
        if (!flung || flung->GetNode().IsMarkedForDestroy())
            gone = i;
        else
            party.app.Frames(1);
    }
    ASSERT_GE(gone, 0) << "the flung gift was never discarded";
    EXPECT_EQ(FaceName(*party.puppet), "OnDiscardGift");
    party.app.Frames(110);
    EXPECT_EQ(party.GiftInPlay(), nullptr);
    party.app.Frames(20);
    EXPECT_NE(party.GiftInPlay(), nullptr);
}

// After a storm of random touches there is still a gift to give, and it opens.
TEST(BirthdayPlay, AfterRandomPlayAGiftStillOpens) {
    Party party;
    party.Enter("Tazzle");
    if (HasFatalFailure())
        return;
    party.scene->GetNode().Find("HomeButton")->SetActive(false);
    auto* backKey = Engine::World::Get().FindComponent<KavoApp::BackButtonController>();
    if (backKey)
        backKey->SetEnabled(false);
    party.app.Driver->Monkey(3000);
    party.app.Frames(60);
    Drive::Result result = party.app.Driver->Summary();
    EXPECT_EQ(result.Exceptions, 0);
    EXPECT_EQ(result.Errors, 0);
    ASSERT_EQ(BirthdaySceneController::Current(), party.scene);
    party.OpenAWrappedGift();
}

namespace {

// An hour of random fingers (216,000 frames) on one seed, with the house and the back key put away, for the record
// rather than for every build: run it with --gtest_also_run_disabled_tests
// --gtest_filter='FiveSeeds/BirthdayLongStorm.*'.
class BirthdayLongStorm : public testing::TestWithParam<uint32_t> {};

constexpr int HOUR_OF_FRAMES = 216000;

}  // namespace

TEST_P(BirthdayLongStorm, DISABLED_AfterAnHourOfRandomPlayAGiftStillOpens) {
    Drive::Options options;
    options.Seed = GetParam();
    Party party(options);
    party.Enter(BABIES[GetParam() % 4]);
    if (HasFatalFailure())
        return;
    party.scene->GetNode().Find("HomeButton")->SetActive(false);
    auto* backKey = Engine::World::Get().FindComponent<KavoApp::BackButtonController>();
    if (backKey)
        backKey->SetEnabled(false);
    party.app.Driver->Monkey(HOUR_OF_FRAMES);
    party.app.Frames(600);
    Drive::Result result = party.app.Driver->Summary();
    EXPECT_EQ(result.Exceptions, 0);
    EXPECT_EQ(result.Errors, 0);
    ASSERT_EQ(BirthdaySceneController::Current(), party.scene);
    party.OpenAWrappedGift();
}

INSTANTIATE_TEST_SUITE_P(FiveSeeds, BirthdayLongStorm, testing::Values(1u, 2u, 3u, 4u, 5u));
