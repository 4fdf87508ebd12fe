// The drink reached as a child reaches it: title, menu, hub, the drink's entrance; and home again.
#include <gtest/gtest.h>

#include "platform/device/device.h"
#include "playthroughs/entrances.h"
#include "pudlet/activities/drink/drink_scene_controller.h"
#include "pudlet/activities/drink/puppet_master.h"
#include "pudlet/activities/drink/tentacle.h"
#include "pudlet/puppet/puppet.h"

using namespace Pudlet::Drink;

namespace {

// Walks the whole app once per baby name: the name picks the puppet to tap, then the entered scene
// must show that same puppet and four held bottles before two taps lead back to the hub.
constexpr const char* BABIES[] = {"Wubbin", "Tazzle", "Pomrik", "Flinny"};

class DrinkFromHub : public testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(DrinkFromHub, TheChosenBabyGoesInFindsFourBottlesAndHomeLeadsBack) {
    ShellPlay::App app;
    app.OpenContent();
    app.Frames(60);
    app.Run(std::string("tap ") + GetParam());
    ASSERT_TRUE(app.Reach("World"));
    app.Frames(30);

    ShellPlay::EnterActivity(app, "Drink");
    // A failed ASSERT inside the helper ends only the helper, so the test has to stop itself here.
    if (HasFatalFailure())
        return;
    app.Frames(150);

    DrinkSceneController* scene = DrinkSceneController::Current();
    ASSERT_NE(scene, nullptr);
    Pudlet::BabyPuppet::Puppet* puppet = scene->GetPuppetMaster()->GetPuppet();
    ASSERT_NE(puppet, nullptr);
    EXPECT_EQ(puppet->GetNode().Name(), GetParam());
    int held = 0;
    for (Tentacle* arm : Tentacle::All())
        held += arm->IsHoldingBottle() ? 1 : 0;
    EXPECT_EQ(held, 4);

    // Screen y grows upwards: on a screen 1080 high this is (80, 1000), near the top left corner.
    Engine::Vector2 home{80, static_cast<float>(Engine::Device::ScreenSize().y) - 80};
    app.Tap(home);
    // One tap does not leave; the second must follow within 3 s.
    app.Frames(20);
    app.Tap(home);
    ASSERT_TRUE(app.Reach("World"));
}

INSTANTIATE_TEST_SUITE_P(EachBaby, DrinkFromHub, testing::ValuesIn(BABIES),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
