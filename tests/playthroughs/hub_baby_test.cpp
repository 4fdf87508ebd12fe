// The hub's babies under a finger, on the shipped content: tapped, dragged, lifted, thrown, set down, and put
// to bed in the nursery.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "animation/mesh/mesh_animator.h"
#include "animation/mesh/mesh_animator_multiplexer.h"
#include "foundation/math/math_util.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "playthroughs/shell_fixture.h"
#include "pudlet/world/blob_shadow.h"
#include "pudlet/world/camera_controller.h"
#include "pudlet/world/sleeping_area.h"
#include "pudlet/world/world_baby.h"

using Pudlet::World::WorldBaby;
using BabyState = WorldBaby::WorldBabyState;

namespace {

constexpr float HALLWAY_X = 83.0f;  // a stretch of the house with no entrance and no prop to touch
constexpr float GRAVITY = -9.8f;

struct Hub {
    ShellPlay::App App;
    WorldBaby* Hero = nullptr;
    WorldBaby* Other = nullptr;

    Hub() {
        App.OpenContent();
        App.Frames(60);
        App.Run("tap Tazzle");
        if (!App.Reach("World"))
            return;
        Hero = WorldBaby::Hero();
        for (WorldBaby* baby : WorldBaby::All())
            if (baby != Hero && !Other)
                Other = baby;
    }

    Pudlet::World::CameraController& Camera() { return *Pudlet::World::CameraController::Current(); }

    /// Puts the hero at x with the camera on it, and another baby beside it, both sitting on the floor.
    void Gather(float x, float otherOffset) {
        Hero->SetPosition({x, Hero->FloorY(), Hero->Position().z});
        Other->SetPosition({x + otherOffset, Other->FloorY(), Other->Position().z});
        Camera().SnapToHero();
        App.Frames(2);
    }

    Engine::Vector2 Pixel(Engine::Vector3 world) {
        Engine::Vector3 point = Camera().GetCamera()->WorldToScreenPoint(world);
        return {point.x, point.y};
    }

    /// The middle of the collider that takes the finger, on screen.
    Engine::Vector2 Middle(WorldBaby& baby) {
        Engine::Collider2D* collider = baby.CurrentCollider();
        Engine::Vector3 point = baby.Position() + Engine::Vector3(0, 1.1f, 0);
        if (collider)
            point = collider->GetNode().TransformPoint(Engine::Vector3(collider->Offset(), 0.0f));
        return Pixel(point);
    }

    void Down(Engine::Vector2 pixel) {
        Drive::At at;
        at.Pixel = pixel;
        EXPECT_EQ(App.Driver->Down(1, at), "");
    }
    void Move(Engine::Vector2 pixel, int frames) {
        Drive::At at;
        at.Pixel = pixel;
        EXPECT_EQ(App.Driver->Move(1, at, frames), "");
    }
    void Up() { EXPECT_EQ(App.Driver->Up(1), ""); }

    /// Puts a finger on the baby and moves it by that many pixels over that many frames, leaving it down. Returns
    /// where it went down.
    Engine::Vector2 Drag(WorldBaby& baby, Engine::Vector2 by, int frames) {
        Engine::Vector2 from = Middle(baby);
        Down(from);
        Move(from + by, frames);
        return from;
    }

    /// Steps until the baby is in the state, at most the given number of frames.
    bool Await(WorldBaby& baby, BabyState state, int limit) {
        for (int i = 0; i < limit && baby.State() != state; ++i)
            App.Frames(1);
        return baby.State() == state;
    }
};

std::string Shown(WorldBaby& baby) {
    KavoMesh::MeshAnimator* shown = baby.Mux()->Animator();
    return shown ? shown->GetNode().Name() : std::string();
}

float Tilt(WorldBaby& baby) {
    return KavoUtils::MathUtil::WrappedAngle(baby.GetNode().EulerAngles().z);
}

/// The shadow's growth, as the fraction of the baby's width that it spans over its width setting.
float ShadowGrowth(WorldBaby& baby) {
    auto* shadow = baby.GetNode().GetComponentInChildren<Pudlet::World::BlobShadow>(true);
    return shadow->GetNode().LocalScale().y / shadow->InitialScale().y;
}

float ShadowAlpha(WorldBaby& baby) {
    auto* shadow = baby.GetNode().GetComponentInChildren<Pudlet::World::BlobShadow>(true);
    return shadow->Material()->GetColor().a;
}

}  // namespace

TEST(HubBaby, ATapMakesItLaughAndTheHeroAndASidewaysDragMakesItCrawlAfterTheFinger) {
    Hub hub;
    ASSERT_TRUE(hub.Hero && hub.Other);
    WorldBaby& baby = *hub.Other;
    hub.Gather(HALLWAY_X + 2.5f, -3.5f);  // the other baby left of the middle, the hero to its right
    ASSERT_TRUE(baby.IsSittingState());

    hub.App.Tap(hub.Middle(baby));
    EXPECT_EQ(baby.State(), BabyState::Happy);
    EXPECT_EQ(Shown(baby), "Happy");
    EXPECT_EQ(WorldBaby::Hero(), &baby);
    ASSERT_TRUE(hub.Await(baby, BabyState::Sitting, 240));

    // A drag to the right: it crawls fast after the finger, and sits where the finger let go.
    float start = baby.Position().x;
    hub.Drag(baby, {250, 0}, 15);
    EXPECT_EQ(baby.State(), BabyState::CrawlingFast);
    float target = start + 2.5f;
    hub.App.Frames(40);  // it sets off once it is down on all fours
    EXPECT_GT(baby.Position().x, start + 0.5f);
    hub.Up();
    ASSERT_TRUE(hub.Await(baby, BabyState::Sitting, 240));
    EXPECT_NEAR(baby.Position().x, target, 0.3f);
    EXPECT_FLOAT_EQ(baby.Position().y, baby.FloorY());
}

TEST(HubBaby, LiftedItHangsByTheStrapThrownHighItBouncesAtAFifthAndShakesItOff) {
    Hub hub;
    ASSERT_TRUE(hub.Hero && hub.Other);
    WorldBaby& baby = *hub.Hero;
    hub.Gather(HALLWAY_X, 4.0f);

    // A drag up, steeper than 30 degrees: it is lifted by its diaper and hangs from the finger.
    Engine::Vector2 from = hub.Drag(baby, {40, 120}, 6);
    EXPECT_EQ(baby.State(), BabyState::Carrying);
    float largestTilt = 0.0f;
    float leastGrowth = 10.0f, mostAlpha = 0.0f;
    auto watch = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            hub.App.Frames(1);
            largestTilt = std::max(largestTilt, std::abs(Tilt(baby)));
            leastGrowth = std::min(leastGrowth, ShadowGrowth(baby));
            mostAlpha = std::max(mostAlpha, ShadowAlpha(baby));
        }
    };
    watch(1);
    // Up high and swung from side to side.
    Engine::Vector2 high = from + Engine::Vector2(0, 330);
    hub.Move(high, 10);
    watch(40);
    for (int swing = 0; swing < 3; ++swing) {
        hub.Move(high + Engine::Vector2(350, 0), 8);
        watch(20);
        hub.Move(high - Engine::Vector2(350, 0), 8);
        watch(20);
    }
    hub.Move(high, 8);
    watch(60);
    EXPECT_GT(largestTilt, 10.0f);  // it does swing
    EXPECT_LT(largestTilt, 40.0f);
    EXPECT_GE(leastGrowth, 0.63f - 1e-3f);  // at least half grown: Lerp(0.01, 1.25, 0.5)
    EXPECT_LE(mostAlpha, 0.15f + 1e-3f);
    EXPECT_GT(baby.Position().y, baby.FloorY() + 1.5f);
    Engine::Node& strap = baby.CarryDiaper();
    EXPECT_TRUE(strap.ActiveInHierarchy());
    EXPECT_GT(strap.LocalScale().y, 0.1f);

    // Let go: it falls, bounces once at a fifth of its speed, lands, shakes it off and sits.
    hub.Up();
    EXPECT_EQ(baby.State(), BabyState::Dropped);
    EXPECT_TRUE(Shown(baby).starts_with("Drop"));
    std::set<BabyState> states;
    std::set<std::string> shown;
    int bounces = 0;
    float before = baby.Velocity().y;
    for (int i = 0; i < 600 && baby.State() != BabyState::Sitting; ++i) {
        hub.App.Frames(1);
        states.insert(baby.State());
        shown.insert(Shown(baby));
        float after = baby.Velocity().y;
        if (before < 0.0f && after > 0.0f) {
            ++bounces;
            if (bounces == 1) {
                EXPECT_NEAR(after, -0.2f * (before + GRAVITY / 60.0f), 1e-3f);
            }
        }
        before = after;
    }
    EXPECT_EQ(baby.State(), BabyState::Sitting);
    EXPECT_GE(bounces, 1);
    EXPECT_TRUE(states.contains(BabyState::ShakeItOff));
    EXPECT_TRUE(shown.contains(WorldBaby::GetAnimatorName(WorldBaby::DIR_ANIM_DROP_HIT_FLOOR, baby.Facing())));
    EXPECT_TRUE(shown.contains("DropShakeOff"));
    EXPECT_FLOAT_EQ(baby.Position().y, baby.FloorY());
    EXPECT_NEAR(Tilt(baby), 0.0f, 0.01f);
    EXPECT_LT(ShadowGrowth(baby), 0.05f);
}

TEST(HubBaby, LetGoJustAboveTheFloorItSetsItselfDown) {
    Hub hub;
    ASSERT_TRUE(hub.Hero && hub.Other);
    WorldBaby& baby = *hub.Hero;
    hub.Gather(HALLWAY_X, 4.0f);

    hub.Drag(baby, {0, 40}, 4);
    ASSERT_EQ(baby.State(), BabyState::Carrying);
    hub.App.Frames(40);
    EXPECT_LT(baby.Position().y, baby.FloorY() + 0.75f);
    EXPECT_LE(baby.Velocity().y, 0.25f);
    hub.Up();
    EXPECT_EQ(baby.State(), BabyState::Dropped);
    std::string pickup = WorldBaby::GetAnimatorName(WorldBaby::DIR_ANIM_SITTING_TO_PICKUP, baby.Facing());
    EXPECT_EQ(Shown(baby), pickup);
    EXPECT_EQ(baby.Mux()->Animator()->Direction(), KavoMesh::MeshAnimatorDirection::Reverse);
    std::set<BabyState> states;
    for (int i = 0; i < 240 && baby.State() != BabyState::Sitting; ++i) {
        hub.App.Frames(1);
        states.insert(baby.State());
        EXPECT_FALSE(Shown(baby).starts_with("Drop")) << "frame " << i;
    }
    EXPECT_EQ(baby.State(), BabyState::Sitting);
    EXPECT_FALSE(states.contains(BabyState::ShakeItOff));
}

TEST(HubBaby, DroppedInTheNurseryItCrawlsToAFreeSpotAndSleepsAndATapKeepsItAwakeFiveSeconds) {
    Hub hub;
    ASSERT_TRUE(hub.Hero && hub.Other);
    auto* area = Pudlet::World::SleepingArea::Current();
    ASSERT_NE(area, nullptr);
    WorldBaby& baby = *hub.Hero;
    // In the area, in the gap between its first two spots, with every other baby far away.
    float left = area->LeftEdge()->Position().x;
    auto spotX = [area](size_t i) {
        return area->GetNode().TransformPoint({area->SleepingSpots()[i].m_Center, 0, 0}).x;
    };
    float x = 0.5f * (spotX(0) + spotX(1));
    float away = left + 40.0f;
    for (WorldBaby* other : WorldBaby::All())
        if (other != &baby) {
            other->SetPosition({away, other->FloorY(), other->Position().z});
            away += 3.0f;
        }
    baby.SetPosition({x - baby.SleepCenterOffset(), baby.FloorY(), baby.Position().z});
    hub.Camera().SnapToHero();
    hub.App.Frames(2);

    // Lifted and let go high over the area.
    hub.Drag(baby, {0, 250}, 8);
    ASSERT_EQ(baby.State(), BabyState::Carrying);
    hub.App.Frames(30);
    hub.Up();
    ASSERT_EQ(baby.State(), BabyState::Dropped);
    std::set<BabyState> states;
    for (int i = 0; i < 300 && baby.State() != BabyState::Sitting; ++i) {
        hub.App.Frames(1);
        states.insert(baby.State());
    }
    ASSERT_EQ(baby.State(), BabyState::Sitting);
    EXPECT_FALSE(states.contains(BabyState::ShakeItOff));  // inside the area it sits at once
    ASSERT_TRUE(baby.IsInSleepingArea());

    // Half a second sitting, then it crawls to a free spot and falls asleep on it.
    float sat = baby.Position().x;
    hub.App.Frames(25);
    EXPECT_EQ(baby.State(), BabyState::Sitting);
    EXPECT_FLOAT_EQ(baby.Position().x, sat);
    ASSERT_TRUE(hub.Await(baby, BabyState::Crawling, 30));
    ASSERT_TRUE(hub.Await(baby, BabyState::Sleeping, 600));
    auto* spot = baby.GetSleepingSpot();
    ASSERT_NE(spot, nullptr);
    EXPECT_TRUE(spot->IsOccupied);
    EXPECT_TRUE(area->InRange(baby.SleepPosition(), spot));
    EXPECT_GT(std::abs(baby.Position().x - sat), 0.25f);  // it did crawl to its spot
    hub.App.Frames(60);
    EXPECT_EQ(Shown(baby), WorldBaby::GetAnimatorName(WorldBaby::DIR_ANIM_SLEEPING, baby.Facing()));

    // A tap wakes it; it stays awake for 5 s though it sits on the spot, then sleeps again.
    hub.App.Tap(hub.Middle(baby));
    EXPECT_EQ(baby.State(), BabyState::Sitting);
    EXPECT_FALSE(spot->IsOccupied);
    for (int i = 0; i < 60 * 5 - 5; ++i) {
        hub.App.Frames(1);
        ASSERT_NE(baby.State(), BabyState::Sleeping) << "asleep again after " << i << " frames";
    }
    EXPECT_TRUE(hub.Await(baby, BabyState::Sleeping, 120));
}
