// What the baby-care playset does as its content opens and closes: it plays at 60 frames a second, and the
// objects it keeps across scene loads (the hub music, the world state and the continue button) go with it, so
// that nothing of the hub plays on or is remembered once the child is back on the title.
#include "platform/core/time.h"
#include "platform/scene/startup_hooks.h"
#include "pudlet/activity/continue_button.h"
#include "pudlet/world/world_music.h"
#include "pudlet/world/world_state.h"
#include "shell/projects/project_content_info.h"

namespace Pudlet::World {

constexpr int PLAYSET_FRAME_RATE = 60;

namespace {

void WillActivate() {
    Engine::Time::SetTargetFrameRate(PLAYSET_FRAME_RATE);
}

void WillDeactivate() {
    WorldMusic::Destroy();
    WorldState::Destroy();
    Activity::ContinueButton::Destroy();
}

void InstallContentHooks() {
    Pudlet::ContentInfo::PlaysetWillActivate = &WillActivate;
    Pudlet::ContentInfo::PlaysetWillDeactivate = &WillDeactivate;
}

}  // namespace

ENGINE_STARTUP_HOOK(BeforeFirstSceneWake, &InstallContentHooks)

}  // namespace Pudlet::World
