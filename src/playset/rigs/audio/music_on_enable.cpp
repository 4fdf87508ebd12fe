#include "playset/rigs/audio/music_on_enable.h"

#include "foundation/audio/audio_player.h"
#include "platform/math/math.h"
#include "playset/motion/moveable.h"
#include "playset/rigs/audio/music_manager.h"

namespace KavoPlayset::Audio {

constexpr const char* WAIT_ROUTINE = "PlayAudioWhenReady";

ENGINE_REGISTER(MusicOnEnable, "KavoPlayset.Audio.MusicOnEnable");

void MusicOnEnable::Describe(Engine::Schema<MusicOnEnable>& schema) {
    schema.Field("m_Audio", &MusicOnEnable::m_Audio);
    schema.Field("m_Moveable", &MusicOnEnable::m_Moveable);
    schema.Field("m_AudioRolloffDistance", &MusicOnEnable::m_AudioRolloffDistance);
    schema.Field("m_RolloffCurve", &MusicOnEnable::m_RolloffCurve);
    schema.Field("m_PauseOnDisable", &MusicOnEnable::m_PauseOnDisable);
    schema.Field("m_Volume", &MusicOnEnable::m_Volume);
}

void MusicOnEnable::SetVolume(float volume) {
    m_Volume = Engine::Math::Clamp01(volume);
}

void MusicOnEnable::OnEnable() {
    // One wait at a time: a wait left from an earlier enabling would play the sound a second time.
    StopRoutines(WAIT_ROUTINE);
    if (MusicManager::IsEnabled())
        PlayAudio(m_Audio.Get());
    else
        StartRoutine(PlayAudioWhenReady(), WAIT_ROUTINE);
}

void MusicOnEnable::OnDisable() {
    StopAudio();
}

Engine::Routine MusicOnEnable::PlayAudioWhenReady() {
    // Disabled while waiting, it stays silent: nothing would stop a sound started for a disabled component.
    while (Enabled()) {
        if (MusicManager::IsEnabled()) {
            PlayAudio(m_Audio.Get());
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

void MusicOnEnable::PlayAudio(Engine::Node* audio) {
    if (KavoAudio::AudioPlayer* player = m_AudioPlayer.Get()) {
        player->Source().Play();
        return;
    }
    // Without a music manager nothing can mix the sound, and an unmixed scene sound would play at full volume.
    if (MusicManager* manager = MusicManager::Instance())
        m_AudioPlayer = manager->PlayMusic(audio, this);
}

void MusicOnEnable::StopAudio() {
    KavoAudio::AudioPlayer* player = m_AudioPlayer.Get();
    if (!player)
        return;
    if (m_PauseOnDisable) {
        player->Source().Pause();
        return;
    }
    if (MusicManager* manager = MusicManager::Instance())
        manager->StopMusic(this);
    else
        player->Stop();
    m_AudioPlayer.Reset();
}

}  // namespace KavoPlayset::Audio
