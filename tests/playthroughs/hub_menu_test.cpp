// The baby menu and the way into the hub, on the shipped content, from the title on.
#include <gtest/gtest.h>

#include "animation/mesh/mesh_animator.h"
#include "animation/mesh/mesh_animator_multiplexer.h"
#include "foundation/touch/touch_dispatcher.h"
#include "playthroughs/shell_fixture.h"
#include "pudlet/activity/activity_baby_chooser.h"
#include "pudlet/menu/menu_button.h"
#include "pudlet/world/camera_controller.h"
#include "pudlet/world/world_baby.h"

using Pudlet::BabyPuppet::BabyName;

namespace {

Pudlet::Menu::MenuButton* Button(const char* name) {
    for (auto* button : Engine::World::Get().FindComponents<Pudlet::Menu::MenuButton>())
        if (button->GetNode().Name() == name)
            return button;
    return nullptr;
}

}  // namespace

TEST(HubMenu, ButtonsPopInOneByOneAndOnlyTheFirstPressChoosesTheBabyForTheHub) {
    ShellPlay::App app;
    app.OpenContent();
    auto* pomrik = Button("Pomrik");
    auto* flinny = Button("Flinny");
    ASSERT_TRUE(pomrik && flinny);
    // Until the last button has popped in (0.8 s after the start) touches are dead.
    EXPECT_FALSE(KavoTouch::TouchDispatcher::ExistingInstance()->Enabled());
    EXPECT_FLOAT_EQ(flinny->Scale(), 0.0f);
    app.Frames(60);
    EXPECT_TRUE(KavoTouch::TouchDispatcher::ExistingInstance()->Enabled());
    EXPECT_GT(flinny->Scale(), 0.3f);
    app.Run("tap Pomrik\nwait 3\ntap Flinny");
    EXPECT_EQ(Pudlet::Activity::ActivityBabyChooser::ActiveBaby(), BabyName::Pomrik);
    auto* mux = pomrik->GetComponent<KavoMesh::MeshAnimatorMultiplexer>();
    EXPECT_NE(mux->Animator()->GetNode().Name(), "Selected");
    app.Frames(66);  // 1.1 s after the press
    EXPECT_EQ(mux->Animator()->GetNode().Name(), "Selected");
    EXPECT_NE(Button("Flinny")->GetComponent<KavoMesh::MeshAnimatorMultiplexer>()->Animator()->GetNode().Name(),
              "Selected");
    // 2 s after the press the menu fades to the hub, which opens on Pomrik.
    ASSERT_TRUE(app.Reach("World"));
    auto* hero = Pudlet::World::WorldBaby::Hero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->GetBabyName(), BabyName::Pomrik);
    app.Frames(2);
    EXPECT_NEAR(Pudlet::World::CameraController::Current()->GetNode().Position().x, hero->Position().x, 1.0f);
}
