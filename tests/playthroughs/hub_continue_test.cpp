// The playset's continue button, shipped as a template, put into an activity room: a tap arms it, time or a
// touch elsewhere disarms it, and a second tap in time leads to the hub.
#include <gtest/gtest.h>

#include "foundation/layout/artboard.h"
#include "platform/render/camera.h"
#include "playthroughs/entrances.h"
#include "playthroughs/shell_fixture.h"
#include "pudlet/activity/continue_button.h"
#include "pudlet/world/world_baby.h"

using Pudlet::Activity::ContinueButton;
using States = ContinueButton::States;

TEST(HubContinue, ATapArmsItTimeOrATouchElsewhereDisarmsItAndASecondTapGoesToTheHub) {
    ShellPlay::App app;
    app.OpenContent();
    app.Frames(60);
    app.Run("tap Wubbin");
    ASSERT_TRUE(app.Reach("World"));
    app.Frames(10);
    // Into the bath, whose room has no play of its own yet.
    ShellPlay::EnterActivity(app, "Bath");
    app.Frames(30);

    ContinueButton* button = ContinueButton::Current();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(ContinueButton::Current(), button);  // one shared instance
    app.Frames(2);
    ASSERT_EQ(button->State(), States::Showing);
    ASSERT_TRUE(button->Continue()->ActiveInHierarchy());
    Engine::Vector2 at = ShellPlay::App::OnScreen(*button->Continue(), button->Artboard()->GetCamera());
    Engine::Vector2 elsewhere(at.x < 500 ? at.x + 400 : at.x - 400, 320);

    // Armed, it shows its confirm face and falls back after 1.75 s.
    app.Tap(at);
    EXPECT_EQ(button->State(), States::Armed);
    EXPECT_TRUE(button->Confirm()->ActiveInHierarchy());
    EXPECT_FALSE(button->Continue()->ActiveInHierarchy());
    app.Frames(100);
    EXPECT_EQ(button->State(), States::Armed);
    app.Frames(8);
    EXPECT_EQ(button->State(), States::Showing);
    EXPECT_TRUE(button->Continue()->ActiveInHierarchy());

    // A touch anywhere else disarms it, and the room stays.
    app.Tap(at);
    ASSERT_EQ(button->State(), States::Armed);
    app.Frames(20);
    app.Tap(elsewhere);
    EXPECT_EQ(button->State(), States::Showing);
    EXPECT_EQ(app.Scene(), "Bath");

    // Two taps a tenth of a second apart disarm it; two a third of a second apart lead to the hub.
    app.Tap(at);
    app.Tap(at);
    EXPECT_EQ(button->State(), States::Showing);
    app.Tap(at);
    app.Frames(18);
    app.Tap(at);
    EXPECT_EQ(button->State(), States::Fired);
    ASSERT_TRUE(app.Reach("World"));
    EXPECT_EQ(Pudlet::World::WorldBaby::Hero()->GetBabyName(), Pudlet::BabyPuppet::BabyName::Wubbin);
}
