// The food as a child plays it, with each of the four babies: from the title and the menu through the hub's
// entrance into the shipped scene; bowls arrive, the baby left alone feels neglected, a blob is fed, another
// splats and is wiped off with a towel, a set is replaced after its timeout, the baby is poked, and home leads
// back to the hub.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "drive/driver.h"
#include "platform/device/device.h"
#include "platform/device/random.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/scene/node.h"
#include "playthroughs/entrances.h"
#include "pudlet/activities/food/bowl_controller.h"
#include "pudlet/activities/food/face_food_overlay.h"
#include "pudlet/activities/food/food_blob.h"
#include "pudlet/activities/food/food_scene_controller.h"
#include "pudlet/activities/food/food_splat.h"
#include "pudlet/activities/food/food_splats_controller.h"
#include "pudlet/activities/food/puppet_master.h"
#include "pudlet/activities/food/towel.h"
#include "pudlet/activities/food/towel_dispenser.h"
#include "pudlet/puppet/face/face.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/puppet_behaviour.h"

using namespace Pudlet::Food;
using Engine::Vector2;
using Engine::Vector3;
using Pudlet::BabyPuppet::MoodKey;

namespace {

constexpr int FINGER = 1;
constexpr const char* BABIES[] = {"Wubbin", "Tazzle", "Pomrik", "Flinny"};

class FoodFromHub : public testing::TestWithParam<const char*> {
public:
    void SetUp() override {
        m_App.OpenContent();
        m_App.Frames(60);
        m_App.Run(std::string("tap ") + GetParam());
        ASSERT_TRUE(m_App.Reach("World"));
        m_App.Frames(30);
        ShellPlay::EnterActivity(m_App, "Food");
        if (HasFatalFailure())
            return;
        m_Scene = FoodSceneController::Current();
        ASSERT_NE(m_Scene, nullptr);
    }

    Drive::Driver& Drive() { return *m_App.Driver; }
    FoodSceneController& Scene() { return *m_Scene; }
    PuppetMaster& Driver() { return *m_Scene->GetPuppetMaster(); }
    Pudlet::BabyPuppet::Puppet& Puppet() { return *Driver().GetPuppet(); }
    FaceFoodOverlay& Overlay() { return *m_Scene->GetFaceFoodOverlay(); }
    FoodSplatsController& Splats() { return *m_Scene->GetFoodSplatsController(); }

    std::string Face() {
        auto* face = Puppet().FaceBehaviour();
        return face ? face->GetNode().Name() : "";
    }
    Vector2 Mouth() { return Vector2(Overlay().MouthSocket()->GetNode().Position()); }
    Vector2 FaceCentre() { return Vector2(Overlay().GetNode().Position()); }

    Drive::At Pixel(Vector2 world) {
        Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(Vector3(world, 0));
        return {Vector2(screen), ""};
    }
    void Down(Vector2 world) {
        m_Finger = world;
        ASSERT_EQ(Drive().Down(FINGER, Pixel(world)), "");
    }
    void MoveTo(Vector2 world, int frames) {
        m_Finger = world;
        ASSERT_EQ(Drive().Move(FINGER, Pixel(world), frames), "");
    }
    void Up() { ASSERT_EQ(Drive().Up(FINGER), ""); }

    /// Steps until the condition holds, at most the given frames; false if it never did.
    template <class Condition>
    bool WaitFor(Condition condition, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (condition())
                return true;
            Drive().Step();
        }
        return condition();
    }

    int Crumbs() {
        int count = 0;
        for (size_t i = 0; i < Scene().GetNode().ChildCount(); ++i)
            count += Scene().GetNode().Child(i).Name() == "FoodCrumb" ? 1 : 0;
        return count;
    }

    BowlController* BowlOf(bool (*wanted)(MoodKey)) {
        for (const auto& bowl : Scene().Bowls())
            if (bowl && wanted(bowl->FoodMood()))
                return bowl.Get();
        return nullptr;
    }

    FoodBlob* RestingBlob(BowlController& bowl) {
        for (const auto& blob : bowl.FoodBlobs())
            if (blob && blob->IsAlive() && blob->GetNode().ActiveInHierarchy() && !blob->Activated())
                return blob.Get();
        return nullptr;
    }

    /// Scoops a resting blob of the bowl and lifts it well out of the bowl; the finger stays down.
    FoodBlob* Scoop(BowlController& bowl) {
        FoodBlob* blob = RestingBlob(bowl);
        if (!blob)
            return nullptr;
        Vector2 at(blob->GetNode().Position());
        Down(at);
        Drive().Wait(2);
        MoveTo(at + Vector2(0, 0.9f), 24);
        Drive().Wait(10);
        return blob;
    }

    /// Carries the held blob to a place on the moving face and keeps it there until it is there too.
    void CarryTo(FoodBlob& blob, Vector2 (FoodFromHub::*place)()) {
        for (int i = 0; i < 60; ++i) {
            Vector2 target = (this->*place)();
            MoveTo(target, 1);
            if (glm::distance(Vector2(blob.GetNode().Position()), target) < 0.02f && i > 20)
                return;
        }
    }

    Vector2 EatingPoint() {
        // A closed mouth takes food a little above it; the open one at the mouth itself.
        return Driver().IsMouthOpen() ? Mouth() : Mouth() + Vector2(0, 0.15f);
    }
    Vector2 Cheek() { return FaceCentre() + Vector2(0.3f, -0.12f); }

    ShellPlay::App m_App;
    FoodSceneController* m_Scene = nullptr;
    Vector2 m_Finger{0.0f};
};

bool Liked(MoodKey mood) {
    return mood >= MoodKey::High;
}

bool Disliked(MoodKey mood) {
    return mood <= MoodKey::Low;
}

}  // namespace

TEST_P(FoodFromHub, BowlsArriveAFedBlobIsChewedASplatIsWipedAndANewSetComes) {
    if (HasFatalFailure())
        return;
    // Only the chosen baby is there.
    EXPECT_EQ(Puppet().GetNode().Name(), GetParam());
    int babies = 0;
    for (auto* puppet : Engine::World::Get().FindComponents<Pudlet::BabyPuppet::Puppet>())
        babies += puppet->GetNode().ActiveInHierarchy() ? 1 : 0;
    EXPECT_EQ(babies, 1);

    // The bowls arrive a second apart, and their blobs drop in.
    auto arrived = [this](size_t i) {
        BowlController* bowl = Scene().Bowls().at(i).Get();
        return glm::distance(bowl->GetNode().Position(), bowl->Slot().TablePosition->Position()) < 0.01f;
    };
    ASSERT_TRUE(WaitFor([&] { return arrived(0); }, 300));
    EXPECT_FALSE(arrived(1));
    ASSERT_TRUE(WaitFor([&] { return arrived(1); }, 66));
    EXPECT_FALSE(arrived(2));
    ASSERT_TRUE(WaitFor([&] { return arrived(2); }, 66));
    Drive().Wait(90);
    for (const auto& bowl : Scene().Bowls())
        for (const auto& blob : bowl->FoodBlobs()) {
            ASSERT_TRUE(blob->GetNode().ActiveInHierarchy());
            EXPECT_LT(blob->DistanceFromBowl(), BowlController::RADIUS);
        }
    ASSERT_TRUE(WaitFor([this] { return Face() == "Idle"; }, 120));
    // Left alone at rest, the baby feels neglected within five seconds.
    ASSERT_TRUE(WaitFor([this] { return Face() == "OnNeglect"; }, 60 * 5 + 10));

    // 1. A liked blob is lifted out, the baby wants it, and it is fed at the mouth.
    BowlController* liked = BowlOf(Liked);
    ASSERT_NE(liked, nullptr);
    FoodBlob* blob = Scoop(*liked);
    ASSERT_NE(blob, nullptr);
    EXPECT_TRUE(blob->RemovedFromBowl());
    EXPECT_EQ(Face(), "WantFood");
    EXPECT_EQ(Puppet().Target(), &blob->GetNode());
    CarryTo(*blob, &FoodFromHub::EatingPoint);
    Up();
    Drive().Wait(1);
    EXPECT_FALSE(blob->IsAlive());
    EXPECT_EQ(Crumbs(), 9);
    EXPECT_EQ(Face(), "Chew");
    ASSERT_TRUE(WaitFor([this] { return Face() == "FedReaction"; }, 240));
    // Back at rest 1.5 s later at the latest; a fed face that is a single take gives way to rest by itself.
    ASSERT_TRUE(WaitFor([this] { return Face() == "Idle"; }, 95));
    EXPECT_EQ(Crumbs(), 0);

    // A disliked blob: the baby wants it only when it is not disliked outright.
    BowlController* disliked = BowlOf(Disliked);
    ASSERT_NE(disliked, nullptr);
    blob = Scoop(*disliked);
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(Face(), disliked->FoodMood() == MoodKey::VeryLow ? "AvoidFood" : "WantFood");

    // 2. Let go on a cheek, it splats: one big splat and up to eight small ones round it.
    CarryTo(*blob, &FoodFromHub::Cheek);
    Up();
    Drive().Wait(2);
    EXPECT_FALSE(blob->IsAlive());
    size_t splats = Splats().FoodSplats().size();
    EXPECT_GE(splats, 1u);
    EXPECT_LE(splats, 9u);
    EXPECT_EQ(Face(), "OnFaceSplat");
    Engine::Ref<FoodSplat> main = Splats().FoodSplats().front().first;
    float mainScale = main->GetNode().LocalScale().x;

    // A towel pulled from the dispenser below its mark wipes them off.
    TowelDispenser* dispenser = nullptr;
    for (auto* candidate : Engine::World::Get().FindComponents<TowelDispenser>())
        if (candidate->GetNode().ActiveInHierarchy())
            dispenser = candidate;
    ASSERT_NE(dispenser, nullptr);
    Vector2 strip(dispenser->TowelStretcher()->Position().x, dispenser->Top() - 0.3f);
    Down(strip);
    Drive().Wait(2);
    MoveTo({strip.x, dispenser->Bottom() + 0.1f}, 20);
    EXPECT_EQ(dispenser->Touch() != nullptr, true);
    MoveTo({strip.x, dispenser->Bottom() - 0.1f}, 4);
    Towel* towel = nullptr;
    for (auto* candidate : dispenser->GetNode().GetComponentsInChildren<Towel>())
        towel = candidate;
    ASSERT_NE(towel, nullptr);
    EXPECT_EQ(Puppet().Target(), &towel->GetNode());
    Engine::Ref<Towel> held = towel;
    Vector2 splatAt(main->GetNode().Position());
    MoveTo(splatAt, 40);
    Drive().Wait(20);
    EXPECT_TRUE(!main || main->GetNode().LocalScale().x < mainScale);
    EXPECT_GT(held->StainAlpha(), 0);
    // Rubbed over each splat left until the face is clean, and it sparkles.
    for (int rub = 0; rub < 40 && !Splats().FoodSplats().empty(); ++rub) {
        Vector2 at(Splats().FoodSplats().front().first->GetNode().Position());
        MoveTo(at + Vector2(rub % 2 ? 0.1f : -0.1f, 0), 12);
    }
    ASSERT_TRUE(Splats().FoodSplats().empty());
    EXPECT_TRUE(Splats().SparkleController()->IsPlaying());
    Up();
    Drive().Wait(30);
    ASSERT_TRUE(held);
    EXPECT_GT(held->CrumpleMesh()->LocalScale().x, 0.8f);
    EXPECT_LT(held->TowelMesh()->LocalScale().x, 0.3f);
    EXPECT_TRUE(WaitFor([&] { return !held; }, 400));

    // 3. A scoop starts the fifteen-second clock; after it a new set slides in.
    ASSERT_TRUE(WaitFor([this] { return Face() != "OnClean"; }, 120));
    Engine::Node* oldFirst = &Scene().Bowls().at(0)->GetNode();
    FoodBlob* touched = RestingBlob(*Scene().Bowls().at(0));
    ASSERT_NE(touched, nullptr);
    Down(Vector2(touched->GetNode().Position()));
    Drive().Wait(3);
    Up();
    EXPECT_TRUE(Scene().ShouldCountDown());
    Drive().Wait(60 * 15 - 30);
    EXPECT_FALSE(Scene().Bowls().at(0)->IsLeaving());
    ASSERT_TRUE(WaitFor([this] { return Scene().Bowls().at(0)->IsLeaving(); }, 60));
    EXPECT_EQ(Face(), "OnFinishedFood");
    ASSERT_TRUE(WaitFor([&] { return &Scene().Bowls().at(0)->GetNode() != oldFirst; }, 200));
    ASSERT_TRUE(WaitFor([&] { return arrived(0) && arrived(1) && arrived(2); }, 400));
    EXPECT_EQ(Face(), "Interested");

    // Tapped, the baby answers; home, tapped twice, leads back to the hub.
    Drive().Wait(30);
    Drive::At poke = Pixel(FaceCentre() + Vector2(0, 0.25f));
    ASSERT_EQ(Drive().Tap(poke), "");
    Drive().Wait(2);
    EXPECT_EQ(Face(), "OnPoke");
    Vector2 home{80, static_cast<float>(Engine::Device::ScreenSize().y) - 80};
    m_App.Tap(home);
    m_App.Frames(20);
    m_App.Tap(home);
    ASSERT_TRUE(m_App.Reach("World"));
}

INSTANTIATE_TEST_SUITE_P(EachBaby, FoodFromHub, testing::ValuesIn(BABIES),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

namespace {

class FoodStorm : public FoodFromHub {
public:
    /// Random fingers in the food for that many frames. The monkey's back key leaves the food now and then; it
    /// is then entered again from the hub, as a child would, so that the storm stays in the food.
    void Storm(int frames) {
        constexpr int CHUNK = 300;
        for (int done = 0; done < frames; done += CHUNK) {
            if (!FoodSceneController::Current()) {
                ReturnToFood();
                if (HasFatalFailure())
                    return;
            }
            // The house is put away, or random fingers aimed at what takes touches soon find it twice.
            if (Engine::Node* house = FoodSceneController::Current()->GetNode().Find("HomeButton"))
                house->SetActive(false);
            Drive().Monkey(CHUNK);
        }
        Drive().Wait(600);  // whatever the fingers started has ended
    }

    /// From wherever the fingers went (another activity, the hub, the title), back into the food.
    void ReturnToFood() {
        Drive().Wait(240);  // a navigation under way ends first
        for (int step = 0; step < 6 && !FoodSceneController::Current(); ++step) {
            std::string scene = m_App.Scene();
            if (scene == "Title") {
                m_App.Run("tap StartButton");
                ASSERT_TRUE(m_App.ReachContent());
                m_App.Frames(60);
            } else if (scene == "Menu") {
                m_App.Run(std::string("tap ") + GetParam());
                ASSERT_TRUE(m_App.Reach("World"));
                m_App.Frames(30);
            } else if (scene == "World") {
                ShellPlay::EnterActivity(m_App, "Food");
                if (HasFatalFailure())
                    return;
                Drive().Wait(330);
            } else {
                Drive().Back();
                Drive().Wait(240);
            }
        }
        ASSERT_NE(FoodSceneController::Current(), nullptr) << "the storm ended in " << m_App.Scene();
    }
};

// A minute of random fingers; PUDLET_FOOD_STORM_FRAMES and PUDLET_FOOD_STORM_SEED set another length and seed for
// longer runs by hand.
int StormFrames() {
    const char* frames = std::getenv("PUDLET_FOOD_STORM_FRAMES");
    return frames ? std::atoi(frames) : 60 * 60;
}

}  // namespace

TEST_P(FoodStorm, AfterAStormOfFingersThereIsStillFoodToFeedTheBaby) {
    if (HasFatalFailure())
        return;
    Drive().Wait(330);
    if (const char* seed = std::getenv("PUDLET_FOOD_STORM_SEED"))
        Engine::Random::SetSeed(static_cast<uint32_t>(std::atoi(seed)));
    Storm(StormFrames());
    if (HasFatalFailure())
        return;
    Drive::Result result = Drive().Summary();
    EXPECT_EQ(result.Exceptions, 0);
    EXPECT_EQ(result.Errors, 0);
    ReturnToFood();
    if (HasFatalFailure())
        return;
    m_Scene = FoodSceneController::Current();
    // There is always a liked blob to feed, at once or once the next set has come in.
    BowlController* liked = nullptr;
    FoodBlob* blob = nullptr;
    ASSERT_TRUE(WaitFor(
        [&] {
            liked = BowlOf(Liked);
            blob = liked && !liked->IsLeaving() ? RestingBlob(*liked) : nullptr;
            return blob != nullptr;
        },
        60 * 30));
    Drive().Wait(60);
    blob = Scoop(*liked);
    ASSERT_NE(blob, nullptr);
    ASSERT_EQ(Face(), "WantFood");
    CarryTo(*blob, &FoodFromHub::EatingPoint);
    Up();
    Drive().Wait(1);
    EXPECT_FALSE(blob->IsAlive());
    EXPECT_EQ(Face(), "Chew");
}

INSTANTIATE_TEST_SUITE_P(OneBaby, FoodStorm, testing::Values("Pomrik"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
