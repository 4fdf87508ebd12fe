#pragma once

#include "pudlet/activity/activity_sound_controller.h"

namespace Pudlet::Drink {

/// The drink scene's one sound player: one operation per sound of its sound set. Props call `Instance()`
/// without testing for none, so the scene holds exactly one enabled controller.
class DrinkSoundController final : public Activity::ActivitySoundController {
public:
    static void Describe(Engine::Schema<DrinkSoundController>& schema);

    /// The scene's enabled sound controller, when it is the drink's.
    static DrinkSoundController* Instance();

    void GrabBottle();
    void ThrowAway();
    void HitFloor();
    /// Only when "Squirt" is not already playing, so squirts never overlap.
    void Squirt();
    void QuomboIn();
    void QuomboPickup();
};

}  // namespace Pudlet::Drink
