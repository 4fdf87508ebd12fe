/*
 * Runs the hub scene: it picks the hero, places the babies, passes touches on and ties the scene's
 * changes to the music and the saved world state. OnEnable makes this controller the current one,
 * sets the hero and gives the music back to the regions, and OnStart then sets the state and
 * shuffles the babies. The way in lets the world state save again and wraps the world at once, and
 * the way out returns the state to Normal.
 */
#include "pudlet/world/world_scene_controller.h"

#include <vector>

#include "platform/device/random.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "pudlet/activity/activity_baby_chooser.h"
#include "pudlet/world/camera_controller.h"
#include "pudlet/world/world_baby.h"
#include "pudlet/world/world_music.h"
#include "pudlet/world/world_state.h"
#include "pudlet/world/wrap_controller.h"
#include "shell/project/project_home_button_handler.h"

namespace Pudlet::World {

ENGINE_REGISTER(WorldSceneController, "Pudlet.World.WorldSceneController");

void WorldSceneController::Describe(Engine::Schema<WorldSceneController>& schema) {
    schema.Base<KavoApp::BaseSceneController>();
    schema.Field("m_Gravity", &WorldSceneController::m_Gravity);
}

void WorldSceneController::Reset() {
    BaseSceneController::Reset();
    SetReceiveTouches(true);
}

KavoApp::ProjectHomeButtonHandler* WorldSceneController::HomeButtonHandler() {
    return Engine::CachedOnNode(m_HomeButton, GetNode());
}

CameraController* WorldSceneController::GetCameraController() {
    return Engine::CachedInChildren(m_CameraController, GetNode(), true);
}

WrapController* WorldSceneController::GetWrapController() {
    return Engine::CachedInChildren(m_WrapController, GetNode(), true);
}

void WorldSceneController::SetState(SceneControllerState state) {
    m_State = state;
}

void WorldSceneController::NavigateToActivity() {
    // Only the first request counts: once the state has left Normal, further calls do nothing
    // until the scene has transitioned out.
    if (m_State == SceneControllerState::Normal)
        SetState(SceneControllerState::NavigatingToActivity);
}

void WorldSceneController::OnEnable() {
    s_Current = this;
    BaseSceneController::OnEnable();
    auto active = Activity::ActivityBabyChooser::ActiveBaby();
    for (WorldBaby* baby : WorldBaby::All()) {
        // If no baby bears the active name, the hero stays as it was.
        if (baby->GetBabyName() == active) {
            WorldBaby::SetHero(baby);
            break;
        }
    }
    if (WorldMusic* music = WorldMusic::Current())
        music->ClearOverrideSettings();
}

void WorldSceneController::OnDisable() {
    BaseSceneController::OnDisable();
    if (s_Current == this)
        s_Current.Reset();
}

void WorldSceneController::OnStart() {
    BaseSceneController::OnStart();
    // A state that was set before the start is kept.
    if (m_State == SceneControllerState::Unknown)
        SetState(SceneControllerState::Normal);
    SubscribeToHomeButton();
    InitFramesPerSecond();
    ShuffleBabies();
}

void WorldSceneController::SubscribeToHomeButton() {
    if (KavoApp::ProjectHomeButtonHandler* handler = HomeButtonHandler()) {
        // The handler may hold this callback longer than the controller lives, so it captures a
        // Ref and tests it before the call.
        Engine::Ref<WorldSceneController> self(this);
        handler->OnWillNavigateToProject = [self] {
            if (self)
                self->OnTouchHomeButton();
        };
    }
}

void WorldSceneController::ShuffleBabies() {
    if (WorldState* state = WorldState::Current()) {
        for (int i = 0; i < BABY_NAME_COUNT; ++i)
            if (state->Restore(WorldBaby::MakeWorldStateKey(static_cast<BabyPuppet::BabyName>(i)), false))
                return;
    }
    // A copy of the list, so that babies and xs keep matching indices through all three loops.
    std::vector<WorldBaby*> babies = WorldBaby::All();
    std::vector<float> xs;
    for (WorldBaby* baby : babies)
        xs.push_back(baby->Position().x);
    int count = static_cast<int>(xs.size());
    // Only the x values trade places, so each starting spot still gets exactly one baby: 1, 4, 9
    // may become 9, 1, 4. Range must leave out its upper bound, since xs[count] lies past the end.
    for (int i = 0; i < count; ++i)
        std::swap(xs[static_cast<size_t>(i)], xs[static_cast<size_t>(Engine::Random::Range(0, count))]);
    for (size_t k = 0; k < babies.size(); ++k) {
        Engine::Vector3 position = babies[k]->Position();
        position.x = xs[k];
        babies[k]->SetPosition(position);
    }
    // The hero may have moved far, so the camera jumps to it.
    if (CameraController* camera = GetCameraController())
        camera->SnapToHero();
}

void WorldSceneController::OnSceneWillTransitionIn(KavoNavigation::SceneController* sceneController,
                                                   KavoNavigation::SceneTransition* transition) {
    SceneController::OnSceneWillTransitionIn(sceneController, transition);
    if (WorldState* state = WorldState::Current())
        state->SetIsSavingSuspended(false);
    if (WrapController* wrap = GetWrapController())
        wrap->WrapAllImmediate();
}

void WorldSceneController::OnSceneDidTransitionOut(KavoNavigation::SceneController* sceneController,
                                                   KavoNavigation::SceneTransition* transition) {
    SceneController::OnSceneDidTransitionOut(sceneController, transition);
    OnSceneTransitionedOut();
    // Without this NavigateToActivity would refuse every later request, as it starts only from
    // Normal.
    SetState(SceneControllerState::Normal);
}

void WorldSceneController::OnTouchHomeButton() {
    if (KavoApp::ProjectHomeButtonHandler* handler = HomeButtonHandler())
        handler->OnWillNavigateToProject = nullptr;
    // ShuffleBabies deals new places only when no baby's saved key reads true.
    if (WorldState* state = WorldState::Current())
        state->ClearAll(true);
}

bool WorldSceneController::OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>&) {
    return true;
}

void WorldSceneController::OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) {
    WorldBaby* hero = WorldBaby::Hero();
    // While a baby is held, the finger's moves must not also send the hero crawling.
    if (hero && !WorldBaby::IsAnyDragging())
        hero->MovementTouchUpdate(*touch);
}

void WorldSceneController::OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>&) {}

void WorldSceneController::OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) {
    OnTouchEnded(touch);
}

}  // namespace Pudlet::World
