/*
 * Settles the run's active baby on first demand, and switches a chooser's node on or off by
 * comparing its own name with that shared value.
 */
#include "pudlet/activity/activity_baby_chooser.h"

#include "platform/device/random.h"
#include "platform/scene/node.h"

namespace Pudlet::Activity {

ENGINE_REGISTER(ActivityBabyChooser, "Pudlet.Activity.ActivityBabyChooser");

void ActivityBabyChooser::Describe(Engine::Schema<ActivityBabyChooser>& schema) {
    schema.Field("Name", &ActivityBabyChooser::m_Name);
}

BabyPuppet::BabyName ActivityBabyChooser::ActiveBaby() {
    // A baby set before the first read is kept and no draw takes place.
    if (!s_ActiveBaby)
        s_ActiveBaby = static_cast<BabyPuppet::BabyName>(Engine::Random::Range(0, World::BABY_NAME_COUNT));
    return *s_ActiveBaby;
}

void ActivityBabyChooser::SetActive() {
    GetNode().SetActive(m_Name == ActiveBaby());
}

}  // namespace Pudlet::Activity
