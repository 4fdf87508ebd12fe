/*
 * Gives each sound of the swing scene a method of its own, which plays it by name through the base
 * class.
 */
#include "pudlet/activities/swing/swing_sound_controller.h"

#include "platform/scene/schema.h"

namespace Pudlet::Swing {

ENGINE_REGISTER(SwingSoundController, "Pudlet.Swing.SwingSoundController");

void SwingSoundController::Describe(Engine::Schema<SwingSoundController>& schema) {
    schema.Base<Activity::ActivitySoundController>();
}

SwingSoundController* SwingSoundController::Instance() {
    // The result is null when the active sound controller belongs to another activity, or when
    // there is none.
    return dynamic_cast<SwingSoundController*>(ActivitySoundController::Instance());
}

void SwingSoundController::EyeAppear() {
    Play("Eye Appear");
}

void SwingSoundController::EyeDisappear() {
    Play("Eye Disappear");
}

void SwingSoundController::Swish() {
    Play("Swish");
}

void SwingSoundController::PineconeHit() {
    Play("Pinecone Hit");
}

}  // namespace Pudlet::Swing
