/*
 * Plays a sound through AudioUtil when its object is enabled again: OnDisable arms the component,
 * and the next OnEnable that finds the gate open spends that arming.
 */
#include "playset/rigs/audio/audio_on_enable.h"

#include "foundation/audio/audio_player.h"
#include "playset/rigs/audio/audio_util.h"

namespace KavoPlayset::Audio {

ENGINE_REGISTER(AudioOnEnable, "KavoPlayset.Audio.AudioOnEnable");

void AudioOnEnable::Describe(Engine::Schema<AudioOnEnable>& schema) {
    schema.Field("m_Audio", &AudioOnEnable::m_Audio);
    schema.Field("m_StopOnDisable", &AudioOnEnable::m_StopOnDisable);
}

void AudioOnEnable::OnEnable() {
    PlayAudio(m_Audio.Get());
}

void AudioOnEnable::OnDisable() {
    if (KavoAudio::AudioPlayer* player = m_AudioPlayer.Get(); player && m_StopOnDisable)
        player->Stop();
    m_IsArmed = true;
}

void AudioOnEnable::PlayAudio(Engine::Node* audio) {
    // An enabling while the gate is closed returns before disarming, so the arming carries over to
    // a later one.
    if (!s_IsEnabled || !m_IsArmed)
        return;
    m_IsArmed = false;
    m_AudioPlayer = AudioUtil::PlayAudio(audio);
}

}  // namespace KavoPlayset::Audio
