// The hub world on the shipped content, reached from the menu.
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "playthroughs/shell_fixture.h"
#include "pudlet/activity/activity_baby_chooser.h"
#include "pudlet/world/activity_hint.h"
#include "pudlet/world/activity_trigger.h"
#include "pudlet/world/camera_controller.h"
#include "pudlet/world/game.h"
#include "pudlet/world/movement_hint_controller.h"
#include "pudlet/world/world_baby.h"

using Pudlet::World::WorldBaby;
using BabyState = WorldBaby::WorldBabyState;

namespace {

// A failed ASSERT here returns from this helper only, so the calling test runs on and has to check
// the pointers it fetches. The 60 frames let the menu's buttons finish popping in, since touches
// are dead until 0.8 s.
void OpenHub(ShellPlay::App& app) {
    app.OpenContent();
    app.Frames(60);
    app.Run("tap Tazzle");
    ASSERT_TRUE(app.Reach("World"));
}

}  // namespace

TEST(HubWorld, WithoutATouchTheHintComesAndTheOtherBabiesWanderOff) {
    ShellPlay::App app;
    OpenHub(app);
    auto* hint = Pudlet::World::MovementHintController::Current();
    ASSERT_NE(hint, nullptr);
    // Matched by index with a later call to All(), so this relies on the list keeping its order
    // and length.
    std::vector<float> start;
    for (WorldBaby* baby : WorldBaby::All())
        start.push_back(baby->Position().x);
    // 116 frames at 60 a second are about 1.93 s, some 11 frames past the 1.75 s at which the fade
    // ends.
    app.Frames(70 + 46);  // the hint shows after 1 s and fades in over 0.75 s
    EXPECT_EQ(hint->State(), Pudlet::World::MovementHintControllerState::Showing);
    EXPECT_NEAR(hint->Alpha(), 1.0f, 0.05f);
    app.Frames(60 * 5);
    // Wandering is left to chance, so one baby that moved over half a unit is enough, while the
    // hero must stay put.
    int wandered = 0;
    for (size_t i = 0; i < WorldBaby::All().size(); ++i) {
        WorldBaby* baby = WorldBaby::All()[i];
        float moved = std::abs(baby->Position().x - start[i]);
        if (baby == WorldBaby::Hero())
            EXPECT_LT(moved, 0.01f);
        else
            wandered += moved > 0.5f ? 1 : 0;
    }
    EXPECT_GE(wandered, 1);
}

TEST(HubWorld, HoldingTheBackgroundCrawlsTheHeroRoundTheWholeStripWithTheCamera) {
    ShellPlay::App app;
    OpenHub(app);
    WorldBaby* hero = WorldBaby::Hero();
    ASSERT_NE(hero, nullptr);
    auto* camera = Pudlet::World::CameraController::Current();
    // The finger rests on one pixel near the right edge; as the camera follows the hero, that spot
    // stays ahead of it.
    Engine::Vector2 right(camera->GetCamera()->PixelRect().Width * 0.95f, 320);
    app.Run("down 1 " + std::to_string(right.x) + ",320");
    float travelled = 0;
    float last = hero->Position().x;
    bool wrapped = false;
    // Going 5 units beyond a full round forces a pass over the seam from any starting place. The
    // 45 s cap ends the loop if the hero stalls, and the distance check below then fails.
    for (int i = 0; i < 60 * 45 && travelled < Pudlet::World::Game::WidthInMeters + 5; ++i) {
        app.Frames(1);
        float x = hero->Position().x;
        // The wrapped delta stays a small step across the seam, where the plain difference leaps
        // by nearly the strip's width. That leap, over 50 in one frame, is what marks the wrap.
        float step = WorldBaby::GetWrappedDelta(last, x);
        wrapped = wrapped || std::abs(x - last) > 50;
        travelled += step;
        last = x;
        // The camera keeps the hero on screen all the way.
        EXPECT_LT(std::abs(WorldBaby::GetWrappedDelta(camera->GetNode().Position().x, x)), 6.0f);
    }
    app.Run("up 1");
    EXPECT_GT(travelled, Pudlet::World::Game::WidthInMeters);
    EXPECT_TRUE(wrapped);
    EXPECT_EQ(hero->State(), BabyState::CrawlingFast);
}

TEST(HubWorld, AnEntranceOpensItsActivityOnlyWhileItsHintShows) {
    ShellPlay::App app;
    OpenHub(app);
    WorldBaby* hero = WorldBaby::Hero();
    auto* camera = Pudlet::World::CameraController::Current();
    auto* drink = Engine::World::Get().ActiveScene().Roots().front()->Find("Strip/Entrances/Drink/Entrance");
    ASSERT_TRUE(hero && camera && drink);
    // The hero far from the drink entrance, the camera on the entrance: a tap does nothing.
    hero->SetPosition({drink->Position().x + 5.0f, hero->FloorY(), 0});
    app.Frames(30);
    // Moved after the frames have run, so the camera's own following cannot pull it back before
    // the checks.
    camera->GetNode().SetPosition({drink->Position().x, 0, camera->GetNode().Position().z});
    auto* trigger = drink->GetComponent<Pudlet::World::ActivityTrigger>();
    EXPECT_FALSE(trigger->Hint()->IsShowing());
    EXPECT_FALSE(trigger->CanStartToNavigate());
    // Beside it the hint pops up, and a tap goes into the drink activity with that baby.
    hero->SetPosition({drink->Position().x + 1.5f, hero->FloorY(), 0});
    app.Frames(30);
    ASSERT_TRUE(trigger->Hint()->IsShowing());
    // Projected only after the 30 frames, because the camera moves with the hero and an earlier
    // pixel would be stale.
    Engine::Vector2 at = ShellPlay::App::OnScreen(*drink, *camera->GetCamera()) + Engine::Vector2(0, 30);
    app.Tap(at);
    EXPECT_TRUE(trigger->IsNavigating());
    // Read before Reach, while the hub scene that owns the hero and the trigger is still loaded.
    EXPECT_EQ(Pudlet::Activity::ActivityBabyChooser::ActiveBaby(), hero->GetBabyName());
    ASSERT_TRUE(app.Reach("Drink"));
}
