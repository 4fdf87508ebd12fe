#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/scene/world.h"
#include "playthroughs/shell_fixture.h"
#include "pudlet/world/activity_trigger.h"
#include "pudlet/world/world_baby.h"
#include "shell/back_button_controller.h"

namespace ShellPlay {

/// In the hub: sits the hero down beside the entrance of the named activity, so that its hint shows, and goes in
/// by that entrance. Fails the test when there is no such entrance or it will not start.
inline void EnterActivity(App& app, const std::string& activity) {
    Pudlet::World::ActivityTrigger* entrance = nullptr;
    for (auto* trigger : Engine::World::Get().FindComponents<Pudlet::World::ActivityTrigger>())
        if (trigger->GetNode().Parent() && trigger->GetNode().Parent()->Name() == activity)
            entrance = trigger;
    ASSERT_NE(entrance, nullptr) << "no entrance to " << activity;
    Pudlet::World::WorldBaby* hero = Pudlet::World::WorldBaby::Hero();
    ASSERT_NE(hero, nullptr);
    Engine::Vector3 at = hero->Position();
    // Through the baby, which tells its place on the looping strip too: a node moved behind the strip's back is put
    // back where the strip last knew it as soon as the camera, following it, crosses the seam.
    hero->SetPosition({entrance->GetNode().Position().x + 1, at.y, at.z});
    for (int i = 0; i < 120 && !entrance->CanStartToNavigate(); ++i)
        app.Frames(1);
    ASSERT_TRUE(entrance->CanStartToNavigate()) << "the entrance to " << activity << " will not start";
    entrance->Navigate();
    ASSERT_TRUE(app.Reach(activity));
}

/// For a storm of random fingers that is to stay in the activity: puts away its house and switches the back key
/// off, the two ways out. Returns the back key, if any, to be switched on again afterwards.
inline KavoApp::BackButtonController* PutAwayTheWaysOut(Engine::Node& activity) {
    if (Engine::Node* house = activity.Find("HomeButton"))
        house->SetActive(false);
    auto* backKey = Engine::World::Get().FindComponent<KavoApp::BackButtonController>();
    if (backKey)
        backKey->SetEnabled(false);
    return backKey;
}

}  // namespace ShellPlay
