/*
 * Plays the drink scene's sounds by name from its sound set; the squirt alone is held back while
 * it is still playing.
 */
#include "pudlet/activities/drink/drink_sound_controller.h"

#include "platform/scene/schema.h"

namespace Pudlet::Drink {

ENGINE_REGISTER(DrinkSoundController, "Pudlet.Drink.DrinkSoundController");

constexpr const char* SQUIRT = "Squirt";

void DrinkSoundController::Describe(Engine::Schema<DrinkSoundController>& schema) {
    schema.Base<Activity::ActivitySoundController>();
}

DrinkSoundController* DrinkSoundController::Instance() {
    return dynamic_cast<DrinkSoundController*>(ActivitySoundController::Instance());
}

void DrinkSoundController::GrabBottle() {
    Play("Grab Bottle");
}

void DrinkSoundController::ThrowAway() {
    Play("Throw Away");
}

void DrinkSoundController::HitFloor() {
    Play("Hit Floor");
}

void DrinkSoundController::Squirt() {
    KavoAudio::AudioSet* set = GetAudioSet();
    // A bottle asks for a squirt on each frame it moves or spins fast enough, so without this test
    // the sound would be started again every frame. With no sound set, nothing plays.
    if (set && !set->IsPlaying(SQUIRT))
        set->Play(SQUIRT);
}

void DrinkSoundController::QuomboIn() {
    Play("Quombo In");
}

void DrinkSoundController::QuomboPickup() {
    Play("Quombo Pickup");
}

}  // namespace Pudlet::Drink
