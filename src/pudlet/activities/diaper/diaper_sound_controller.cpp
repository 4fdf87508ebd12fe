/*
 * Plays the diaper scene's sounds by name; all but the wipe are plain one-line cues. The wipe is
 * started by WipeProgress, and OnUpdate then steers its volume by the tissue speed gathered in
 * TotalTissueSpeed.
 */
#include "pudlet/activities/diaper/diaper_sound_controller.h"

#include "foundation/audio/audio_player.h"
#include "foundation/math/easing.h"
#include "platform/math/math.h"
#include "platform/scene/schema.h"

namespace Pudlet::Diaper {

ENGINE_REGISTER(DiaperSoundController, "Pudlet.Diaper.DiaperSoundController");

constexpr const char* WIPE = "Wipe";

void DiaperSoundController::Describe(Engine::Schema<DiaperSoundController>& schema) {
    schema.Base<Activity::ActivitySoundController>();
}

// Null when the current sound controller is not the diaper scene's.
DiaperSoundController* DiaperSoundController::Instance() {
    return dynamic_cast<DiaperSoundController*>(ActivitySoundController::Instance());
}

void DiaperSoundController::GrabDirtyDiaper() {
    Play("Grab Dirty Diaper");
}

void DiaperSoundController::ThrowAway() {
    Play("Throw Away");
}

void DiaperSoundController::StainSparklyClean() {
    Play("Sparkle");
}

void DiaperSoundController::NewDiaper() {
    Play("New Diaper");
}

void DiaperSoundController::GrabTissue() {
    Play("Grab Tissue");
}

void DiaperSoundController::TrashcanOpen() {
    Play("Trash Open");
}

void DiaperSoundController::TrashcanClose() {
    Play("Trash Close");
}

void DiaperSoundController::PlivetIn() {
    Play("Plivet");
}

void DiaperSoundController::DisposeOfTissue() {
    Play("Tissue Crumple");
}

void DiaperSoundController::DisposeOfDirtyDiaper() {
    Play("Trash Drop Item");
}

void DiaperSoundController::WipeProgress() {
    KavoAudio::AudioSet* set = GetAudioSet();
    // Can be called on every bit of wiping: a wipe that is still playing is not started over.
    if (!set || set->IsPlaying(WIPE))
        return;
    m_WipeAudioPlayer = set->Play(WIPE);
    // Starts at the last smoothed volume, so a repeated wipe carries on at the same loudness.
    if (KavoAudio::AudioPlayer* player = m_WipeAudioPlayer.Get())
        player->SetVolume(m_WipeVolume);
}

void DiaperSoundController::OnUpdate() {
    KavoAudio::AudioPlayer* player = m_WipeAudioPlayer.Get();
    if (!player)
        return;
    // Half of MAX_TISSUE_SPEED gives a target of 0.5; anything above the maximum stays at 1.
    float target = KavoEasing::Sine::EaseInOut(0, 1, Engine::Math::Clamp01(TotalTissueSpeed / MAX_TISSUE_SPEED));
    // Closes a fixed share of the gap per update, which avoids jumps in loudness.
    m_WipeVolume += (target - m_WipeVolume) * WIPE_VOLUME_RESPONSE;
    player->SetVolume(m_WipeVolume);
    // Emptied after use so that the next update counts only newly added speed.
    TotalTissueSpeed = 0;
}

}  // namespace Pudlet::Diaper
