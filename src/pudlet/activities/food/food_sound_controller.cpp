/*
 * Plays the food scene's sounds by name: most operations hand one fixed name to the inherited
 * Play, while the bowls' slide out asks the audio set first whether its sound is already running.
 */
#include "pudlet/activities/food/food_sound_controller.h"

#include "platform/scene/schema.h"

namespace Pudlet::Food {

ENGINE_REGISTER(FoodSoundController, "Pudlet.Food.FoodSoundController");

constexpr const char* BOWLS_OUT = "BowlsOut";

void FoodSoundController::Describe(Engine::Schema<FoodSoundController>& schema) {
    schema.Base<Activity::ActivitySoundController>();
}

FoodSoundController* FoodSoundController::Instance() {
    // The cast gives null when the current controller is of another type or there is none, so
    // callers test the result before use.
    return dynamic_cast<FoodSoundController*>(ActivitySoundController::Instance());
}

void FoodSoundController::GrabBlob() {
    Play("PickUp");
}

void FoodSoundController::GrabTowel() {
    Play("GrabPaperTowel");
}

void FoodSoundController::SplatOnFace() {
    Play("Splat");
}

void FoodSoundController::TowelCrumple() {
    Play("TowelCrumple");
}

void FoodSoundController::BowlSlideIn() {
    Play("BowlsIn");
}

void FoodSoundController::BowlSlideOut() {
    // Without an audio set the call does nothing.
    KavoAudio::AudioSet* set = GetAudioSet();
    if (set && !set->IsPlaying(BOWLS_OUT))
        set->Play(BOWLS_OUT);
}

void FoodSoundController::FaceSparklyClean() {
    Play("Sparkle");
}

void FoodSoundController::FoodHitBowl() {
    Play("Hit Bowl");
}

}  // namespace Pudlet::Food
