/*
 * Plays the dress-up's sounds by name and silences the puppet's voice around a photo. TakePhoto
 * and PhotoOut work as a pair: the first mutes the voice and the second gives it back, so a photo
 * needs its PhotoOut before the baby is heard again.
 */
#include "pudlet/activities/dress/dress_sound_controller.h"

#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/puppet/face/face_animator.h"
#include "pudlet/puppet/face/face_audio_animator.h"
#include "pudlet/puppet/puppet.h"

namespace Pudlet::Dress {

ENGINE_REGISTER(DressSoundController, "Pudlet.Dress.DressSoundController");

constexpr const char* PHOTO_OUT_DELAYED = "PhotoOutDelayed";

namespace {

// Any link from puppet to face to voice may be missing; the result is then null, and the callers
// skip the muting but still play their sound.
BabyPuppet::FaceAudioAnimator* Voice(BabyPuppet::Puppet* puppet) {
    BabyPuppet::FaceAnimator* face = puppet ? puppet->GetFaceAnimator() : nullptr;
    return face ? face->AudioAnimator() : nullptr;
}

}  // namespace

void DressSoundController::Describe(Engine::Schema<DressSoundController>& schema) {
    schema.Base<Activity::ActivitySoundController>();
}

// The cast gives null both when there is no current sound controller and when it is another
// activity's, so callers test the result.
DressSoundController* DressSoundController::Instance() {
    return dynamic_cast<DressSoundController*>(ActivitySoundController::Instance());
}

BabyPuppet::Puppet* DressSoundController::GetPuppet() {
    return Engine::CachedInChildren(m_Puppet, GetNode());
}

void DressSoundController::GrabItem() {
    Play("Grab Item");
}

void DressSoundController::ApplyItem() {
    Play("Apply Item");
}

void DressSoundController::DiscardItem() {
    Play("Discard Item");
}

void DressSoundController::ItemReveal() {
    Play("Item Reveal");
}

void DressSoundController::TakePhoto() {
    if (BabyPuppet::FaceAudioAnimator* voice = Voice(GetPuppet()))
        voice->Mute();
    Play("Take Photo");
}

void DressSoundController::PhotoOut() {
    if (BabyPuppet::FaceAudioAnimator* voice = Voice(GetPuppet()))
        voice->Unmute();
    StartRoutine(PhotoOutDelayed(PHOTO_OUT_DELAY), PHOTO_OUT_DELAYED);
}

Engine::Routine DressSoundController::PhotoOutDelayed(float delay) {
    co_await Engine::Seconds(delay);
    Play("Photo Out");
}

}  // namespace Pudlet::Dress
