// The hub's small props on the shipped content: flowers that open for a passing baby, utensils that swing and
// twist, the kitchen clock, and the mirror ball over the dance floor.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "foundation/audio/audio_set.h"
#include "foundation/math/math_util.h"
#include "platform/device/date_time.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "playthroughs/shell_fixture.h"
#include "pudlet/world/camera_controller.h"
#include "pudlet/world/flower.h"
#include "pudlet/world/game.h"
#include "pudlet/world/mirrorball.h"
#include "pudlet/world/utensil.h"
#include "pudlet/world/world_baby.h"

using Pudlet::World::Flower;
using FlowerState = Flower::FlowerState;
using Pudlet::World::WorldBaby;
using BabyState = WorldBaby::WorldBabyState;

namespace {

Engine::Node* HubNode(const std::string& path) {
    return Engine::World::Get().ActiveScene().Roots().front()->Find(path);
}

struct Hub {
    ShellPlay::App App;
    WorldBaby* Hero = nullptr;

    Hub() {
        App.OpenContent();
        App.Frames(60);
        App.Run("tap Tazzle");
        if (App.Reach("World"))
            Hero = WorldBaby::Hero();
    }

    /// The hero alone at x, sitting, with the camera on it; the others far off.
    void Place(float x) {
        float away = x + 30.0f;
        for (WorldBaby* baby : WorldBaby::All())
            if (baby != Hero) {
                baby->SetPosition({away, baby->FloorY(), baby->Position().z});
                away += 4.0f;
            }
        Hero->SetPosition({x, Hero->FloorY(), Hero->Position().z});
        Pudlet::World::CameraController::Current()->SnapToHero();
        App.Frames(2);
    }

    Engine::Vector2 Pixel(const Engine::Vector3& world) {
        Engine::Vector3 point = Pudlet::World::CameraController::Current()->GetCamera()->WorldToScreenPoint(world);
        return {point.x, point.y};
    }

    /// The hero crawls fast to x; each frame on the way is handed to the watcher.
    template <class Watch>
    void CrawlTo(float x, Watch watch) {
        Hero->MovementTouchUpdate(x, true);
        for (int i = 0; i < 900 && (i < 2 || Hero->State() != BabyState::Sitting); ++i) {
            App.Frames(1);
            watch();
        }
        EXPECT_NEAR(Hero->Position().x, x, 0.1f);
    }
};

float Angle(const Engine::Node& node) {
    return KavoUtils::MathUtil::WrappedAngle(node.EulerAngles().z);
}

/// A fixed afternoon for the device's calendar.
struct HalfPastThree : Engine::DateClock {
    Engine::DateTime At() {
        Engine::DateTime t;
        t.Year = 2026;
        t.Hour = 15;
        t.Minute = 30;
        return t;
    }
    Engine::DateTime UtcNow() override { return At(); }
    Engine::DateTime LocalNow() override { return At(); }
};

}  // namespace

TEST(HubProps, AFlowerSpringsOpenForAPassingBabyAndClosesInAFewFrames) {
    Hub hub;
    ASSERT_NE(hub.Hero, nullptr);
    Engine::Node* node = HubNode("Strip/Props/Flower 1");
    ASSERT_NE(node, nullptr);
    Flower* flower = node->GetComponent<Flower>();
    float x = node->Position().x;
    hub.Place(x - 4.0f);
    // With no baby near, every flower is closed: no sensor sees another's flower or the scenery.
    for (Flower* each : Engine::World::Get().FindComponents<Flower>())
        EXPECT_EQ(each->State(), FlowerState::Inactive) << each->GetNode().Name();
    EXPECT_FALSE(flower->Visuals()->ActiveSelf());

    float largest = 0.0f;
    int opened = 0, closing = 0, closingFrames = 0;
    bool closedBeforeOpening = false;
    FlowerState last = flower->State();
    hub.CrawlTo(x + 4.0f, [&] {
        FlowerState state = flower->State();
        if (state != last && state == FlowerState::Activating)
            ++opened;
        if (state == FlowerState::Activating || state == FlowerState::Active)
            largest = std::max(largest, flower->Scale().x);
        if (state == FlowerState::Deactivating) {
            closing += last != FlowerState::Deactivating ? 1 : 0;
            ++closingFrames;
            closedBeforeOpening = closedBeforeOpening || largest == 0.0f;
        }
        last = state;
    });
    hub.App.Frames(30);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closing, 1);
    EXPECT_FALSE(closedBeforeOpening);
    EXPECT_GT(largest, 1.0f);      // the bounce overshoots before it settles
    EXPECT_LE(closingFrames, 10);  // 0.15 s
    EXPECT_EQ(flower->State(), FlowerState::Inactive);
    EXPECT_FALSE(flower->Visuals()->ActiveSelf());

    // A baby that crawls up and sits beside it keeps it open, though it changes from crawling to sitting there.
    hub.CrawlTo(x + 0.3f, [] {});
    hub.App.Frames(120);
    EXPECT_EQ(flower->State(), FlowerState::Active);
}

TEST(HubProps, UtensilsSwingWhenKnockedSoundAtMostEveryTwoSecondsAndTwistUnderAFinger) {
    Hub hub;
    ASSERT_NE(hub.Hero, nullptr);
    Engine::Node* node = HubNode("Strip/Props/Utensil Rail/Ladle");
    ASSERT_NE(node, nullptr);
    auto* ladle = node->GetComponent<Pudlet::World::Utensil>();
    KavoAudio::AudioSet* sound = node->GetComponentInChildren<KavoAudio::AudioSet>(true);
    ASSERT_TRUE(ladle && sound);
    float x = node->Position().x;
    constexpr float PAST = 2.6f;  // far enough that a swinging utensil cannot reach a baby sitting there
    hub.Place(x - PAST);
    // A baby may have sat under the rail when the hub opened: let the utensils come to rest first.
    hub.App.Frames(600);

    int sounds = 0;
    bool playing = false;
    float swing = 0.0f;
    auto watch = [&] {
        bool now = sound->IsPlaying("Utensil Sound");
        sounds += now && !playing ? 1 : 0;
        playing = now;
        swing = std::max(swing, std::abs(Angle(*node)));
    };
    // Past it, and straight back as soon as it is clear, within 2 s: it swings, but sounds once.
    hub.Hero->MovementTouchUpdate(x + PAST, true);
    for (int i = 0; i < 300 && hub.Hero->Position().x < x + 1.6f; ++i) {
        hub.App.Frames(1);
        watch();
    }
    hub.CrawlTo(x - PAST, watch);
    EXPECT_GT(swing, 2.0f);
    EXPECT_EQ(sounds, 1);
    for (int i = 0; i < 150; ++i) {
        hub.App.Frames(1);
        watch();
    }
    hub.CrawlTo(x + PAST, watch);
    EXPECT_EQ(sounds, 2);

    // Let it hang still, then twist it with a finger: it turns under the finger, sounds, and swings free after.
    hub.Place(x - 4.0f);
    hub.App.Frames(600);
    ladle->SetAngularVelocity(0.0f);
    node->SetLocalEulerAngles({0, 0, 0});
    hub.App.Frames(1);
    auto* collider = ladle->Collider();
    Engine::Vector2 grip =
        hub.Pixel(node->TransformPoint(Engine::Vector3(collider->Offset().x, collider->Offset().y - 0.4f, 0.0f)));
    Drive::At at;
    at.Pixel = grip;
    ASSERT_EQ(hub.App.Driver->Down(1, at), "");
    EXPECT_EQ(ladle->Touch() != nullptr, true);
    EXPECT_TRUE(sound->IsPlaying("Utensil Sound"));
    at.Pixel = grip + Engine::Vector2(90, 0);
    ASSERT_EQ(hub.App.Driver->Move(1, at, 12), "");
    float twisted = Angle(*node);
    EXPECT_GT(std::abs(twisted), 10.0f);
    ASSERT_EQ(hub.App.Driver->Up(1), "");
    EXPECT_EQ(ladle->Touch(), nullptr);
    // Free again, it swings back through the middle with each swing smaller than the one before.
    std::vector<float> peaks;
    float previous = Angle(*node), peak = 0.0f;
    for (int i = 0; i < 600; ++i) {
        hub.App.Frames(1);
        float angle = Angle(*node);
        peak = std::max(peak, std::abs(angle));
        if ((angle > 0) != (previous > 0)) {
            peaks.push_back(peak);
            peak = 0.0f;
        }
        previous = angle;
    }
    ASSERT_GE(peaks.size(), 3u);
    for (size_t i = 2; i < peaks.size(); ++i)
        EXPECT_LT(peaks[i], peaks[i - 1]);
}

TEST(HubProps, TheClockShowsTheDevicesLocalTime) {
    Hub hub;
    ASSERT_NE(hub.Hero, nullptr);
    // After the driver's start, which puts in a calendar of its own.
    Engine::Dates::SetClock(std::make_shared<HalfPastThree>());
    Engine::Node* hour = HubNode("Strip/Props/Kitchen Clock/Hour");
    Engine::Node* minute = HubNode("Strip/Props/Kitchen Clock/Minute");
    ASSERT_TRUE(hour && minute);
    hub.App.Frames(1);
    EXPECT_NEAR(KavoUtils::MathUtil::WrappedAngle(hour->LocalEulerAngles().z), -105.0f, 0.01f);
    EXPECT_NEAR(std::abs(KavoUtils::MathUtil::WrappedAngle(minute->LocalEulerAngles().z)), 180.0f, 0.01f);
}

TEST(HubProps, TheMirrorBallSpinsAQuarterTurnASecondWithItsFacetsOnlyWhileTheCameraIsNear) {
    Hub hub;
    ASSERT_NE(hub.Hero, nullptr);
    Engine::Node* node = HubNode("Strip/Props/Mirror Ball");
    ASSERT_NE(node, nullptr);
    auto* ball = node->GetComponent<Pudlet::World::Mirrorball>();
    EXPECT_EQ(ball->Shinies().size(), Pudlet::World::Game::IsSlowDevice() ? 10u : 20u);
    hub.Place(node->Position().x + 2.0f);
    EXPECT_TRUE(ball->IsVisible());
    auto turned = [&](int frames) {
        Engine::Quaternion from = node->LocalRotation();
        hub.App.Frames(frames);
        Engine::Quaternion to = node->LocalRotation();
        return 2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(from, to)))) * 57.29578f;
    };
    EXPECT_NEAR(turned(30), 45.0f, 0.5f);
    int lit = 0;
    for (const auto& shiny : ball->Shinies())
        lit += shiny->MeshRenderer() && shiny->MeshRenderer()->Enabled() ? 1 : 0;
    EXPECT_GT(lit, 0);

    // Ten units or more away it rests, and the spots keep their look.
    hub.Place(node->Position().x + 12.0f);
    EXPECT_FALSE(ball->IsVisible());
    EXPECT_NEAR(turned(30), 0.0f, 0.01f);
}
