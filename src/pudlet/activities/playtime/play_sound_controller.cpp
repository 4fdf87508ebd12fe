/*
 * Maps the toy play's events to named sounds of the audio set, so a name changed there must be
 * changed here too.
 */
#include "pudlet/activities/playtime/play_sound_controller.h"

#include "platform/scene/schema.h"

namespace Pudlet::Play {

ENGINE_REGISTER(PlaySoundController, "Pudlet.Play.PlaySoundController");

namespace {

constexpr const char* IMPACT = "Impact";

}  // namespace

void PlaySoundController::Describe(Engine::Schema<PlaySoundController>& schema) {
    schema.Base<Activity::ActivitySoundController>();
}

PlaySoundController* PlaySoundController::Instance() {
    return dynamic_cast<PlaySoundController*>(ActivitySoundController::Instance());
}

void PlaySoundController::BombFired() {
    Play("Bomb");
}

void PlaySoundController::CannonballFired() {
    Play("Cannonball Fired");
}

void PlaySoundController::CannonballExploded() {
    Play("Cannonball Exploded");
}

void PlaySoundController::Pluck() {
    Play("Pluck");
}

void PlaySoundController::Impact() {
    // Without an audio set this stays silent. While the sound plays, further hits are dropped, not
    // queued: of three hits during one knock only the first is heard.
    KavoAudio::AudioSet* set = GetAudioSet();
    if (set && !set->IsPlaying(IMPACT))
        set->Play(IMPACT);
}

void PlaySoundController::HitFloor() {
    Play("Hit Floor");
}

}  // namespace Pudlet::Play
