#pragma once

#include "foundation/audio/scene_sound_player.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Pudlet::Drink {

/// The drink scene's one sound player: one operation per sound of its sound set. Props call `Instance()`
/// without testing for none, so the scene holds exactly one enabled controller.
class DrinkSoundController final : public KavoAudio::SceneSoundPlayer<DrinkSoundController> {
public:
    static void Describe(Engine::Schema<DrinkSoundController>& schema);

    void GrabBottle();
    void ThrowAway();
    void HitFloor();
    /// Only when "Squirt" is not already playing, so squirts never overlap.
    void Squirt();
    void QuomboIn();
    void QuomboPickup();
};

}  // namespace Pudlet::Drink
