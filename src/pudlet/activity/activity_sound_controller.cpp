/*
 * Registers the sound controller with the engine and describes it through Engine::Component; the
 * playing itself comes from its base template.
 */
#include "pudlet/activity/activity_sound_controller.h"

#include "platform/scene/schema.h"

namespace Pudlet::Activity {

ENGINE_REGISTER(ActivitySoundController, "Pudlet.Activity.ActivitySoundController");

void ActivitySoundController::Describe(Engine::Schema<ActivitySoundController>& schema) {
    schema.Base<Engine::Component>();
}

}  // namespace Pudlet::Activity
