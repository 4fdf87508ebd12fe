// The road through every scene, alone and after a long storm of random fingers from each place a child can be.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <tuple>

#include "platform/core/log.h"
#include "playthroughs/whole_road.h"
#include "pudlet/world/world_baby.h"

using ShellPlay::App;

namespace {

constexpr int HOUR_OF_FRAMES = 216000;  // PUDLET_STORM_FRAMES asks for another length

int StormFrames() {
    const char* asked = std::getenv("PUDLET_STORM_FRAMES");
    return asked ? std::atoi(asked) : HOUR_OF_FRAMES;
}

/// Where a storm begins: "Launch" (the app's first frame), "World" (the hub), an activity, or "Yard".
void GoTo(App& app, const std::string& start) {
    if (start == "Launch")
        return;
    if (start == "Yard") {
        ShellPlay::EnterTheYard(app);
        return;
    }
    ShellPlay::EnterTheHub(app);
    if (start == "World" || ::testing::Test::HasFatalFailure())
        return;
    app.Frames(ShellPlay::SETTLE_FRAMES);  // as the road does, before the first entrance
    ShellPlay::EnterActivity(app, start);
}

}  // namespace

TEST(WholeRoad, FromTheTitleThroughTheHubEveryActivityAndTheYard) {
    App app;
    ASSERT_TRUE(app.Reach("Title"));
    std::vector<std::string> visited;
    ShellPlay::WalkEveryScene(app, [&](const std::string& scene) { visited.push_back(scene); });
    std::vector<std::string> expected = {"Title", "Menu", "World"};
    expected.insert(expected.end(), ShellPlay::ACTIVITIES.begin(), ShellPlay::ACTIVITIES.end());
    expected.push_back("Yard");
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(Engine::Log::ErrorCount(), 0);
    EXPECT_EQ(Engine::Log::ExceptionCount(), 0);
}

// The entrances a storm starts at, with the hero sitting where the camera sees them on the far side of the strip's
// seam: set down beside one, the hero takes the camera across the seam with it, and must still be there afterwards.
TEST(WholeRoad, TheHeroSetDownBesideAnEntranceAcrossTheSeamStaysThere) {
    App app;
    ShellPlay::EnterTheHub(app);
    ASSERT_FALSE(HasFatalFailure());
    for (float sitting : {8.5f, 27.0f}) {
        for (const char* activity : {"Dance", "Swing"}) {
            SCOPED_TRACE(std::string(activity) + " from " + std::to_string(sitting));
            Pudlet::World::WorldBaby* hero = Pudlet::World::WorldBaby::Hero();
            ASSERT_NE(hero, nullptr);
            hero->SetPosition({sitting, hero->FloorY(), hero->Position().z});
            app.Frames(ShellPlay::SETTLE_FRAMES);
            ShellPlay::EnterActivity(app, activity);
            ASSERT_FALSE(HasFatalFailure());
            app.Frames(ShellPlay::SETTLE_FRAMES);  // the home button springs in
            ShellPlay::PressHome(app);
            ASSERT_TRUE(app.Reach("World"));
            app.Frames(ShellPlay::SETTLE_FRAMES);
        }
    }
}

// An hour of random play from each start and seed, then the whole road. Some 240 hours of play in all, so it is run
// by hand, two at a time, through tests/app/long_storms.sh.
class WholeLongStorm : public testing::TestWithParam<std::tuple<std::string, uint32_t>> {};

TEST_P(WholeLongStorm, DISABLED_AfterAnHourOfRandomPlayTheRoadStillGoesEverywhere) {
    const auto& [start, seed] = GetParam();
    App app(ShellPlay::Seeded(seed));
    GoTo(app, start);
    if (HasFatalFailure())
        return;
    app.Driver->Monkey(StormFrames());
    Drive::Result storm = app.Driver->Summary();
    std::cout << "storm from " << start << " with seed " << seed << ": " << storm.ToJson() << '\n';
    EXPECT_EQ(storm.Errors, 0);
    EXPECT_EQ(storm.Exceptions, 0);
    ShellPlay::BackToTheTitle(app);
    if (HasFatalFailure())
        return;
    ShellPlay::WalkEveryScene(app, {});
    EXPECT_EQ(Engine::Log::ErrorCount(), 0);
    EXPECT_EQ(Engine::Log::ExceptionCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(TwentySeeds, WholeLongStorm,
                         testing::Combine(testing::Values("Launch", "World", "Drink", "Food", "Bath", "Diaper",
                                                          "Playtime", "Dress", "Birthday", "Dance", "Swing", "Yard"),
                                          testing::Range(1u, 21u)),
                         [](const testing::TestParamInfo<WholeLongStorm::ParamType>& info) {
                             return std::get<0>(info.param) + "_" + std::to_string(std::get<1>(info.param));
                         });
