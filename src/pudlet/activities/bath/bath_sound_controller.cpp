/*
 * Plays the bath's sounds from one audio set. One-shots are started by name and then forgotten,
 * while the two loops keep a reference to their voice so that later calls can change its volume.
 * Callers only set the scrub loop's target volume; the per-frame update moves the real volume
 * towards it.
 */
#include "pudlet/activities/bath/bath_sound_controller.h"

#include "foundation/audio/audio_player.h"
#include "foundation/audio/audio_set.h"
#include "platform/scene/schema.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(BathSoundController, "Pudlet.Bath.BathSoundController");

constexpr const char* HOSE_SPRAY = "Hose Spray";
constexpr const char* SCRUB = "Scrub";

void BathSoundController::Describe(Engine::Schema<BathSoundController>& schema) {
    schema.Base<Activity::ActivitySoundController>();
}

BathSoundController* BathSoundController::Instance() {
    return dynamic_cast<BathSoundController*>(ActivitySoundController::Instance());
}

void BathSoundController::PickupSponge() {
    Play("Pick Up Sponge");
}

void BathSoundController::PickupToy() {
    Play("Pick Up Toy");
}

void BathSoundController::DropToy() {
    Play("Drop Toy");
}

void BathSoundController::ToyEmerge() {
    Play("Toy Emerge");
}

void BathSoundController::StartHoseSpray() {
    KavoAudio::AudioSet* set = GetAudioSet();
    // Without an audio set the call does nothing, and the spray voice held so far is kept.
    if (!set)
        return;
    if (!set->IsPlaying(HOSE_SPRAY)) {
        m_SprayPlayer = set->FadeIn(HOSE_SPRAY, HOSE_FADE_SECONDS);
        return;
    }
    // Still fading out: bring the same voice back up rather than start a second one.
    if (KavoAudio::AudioPlayer* player = m_SprayPlayer.Get())
        player->FadeVolume(player->Volume(), 1, HOSE_FADE_SECONDS, {});
}

void BathSoundController::StopHoseSpray() {
    KavoAudio::AudioSet* set = GetAudioSet();
    if (set && set->IsPlaying(HOSE_SPRAY))
        set->FadeOut(HOSE_SPRAY, HOSE_FADE_SECONDS);
}

KavoAudio::AudioPlayer* BathSoundController::ScrubPlayer() {
    if (!m_ScrubPlayer) {
        KavoAudio::AudioSet* set = GetAudioSet();
        KavoAudio::AudioPlayer* player = set ? set->Play(SCRUB) : nullptr;
        if (player)
            player->SetVolume(0);
        m_ScrubPlayer = player;
        // A restarted voice begins silent, so a target left from the previous one is dropped too.
        ScrubVolumeTarget = 0;
    }
    return m_ScrubPlayer.Get();
}

void BathSoundController::OnUpdate() {
    KavoAudio::AudioPlayer* player = ScrubPlayer();
    if (!player)
        return;
    float v = player->Volume();
    // Closes a fifth of the gap each frame: from 0 towards 1 the volume goes 0.2, 0.36, 0.488.
    player->SetVolume(v + (ScrubVolumeTarget - v) * SCRUB_RESPONSE);
}

}  // namespace Pudlet::Bath
