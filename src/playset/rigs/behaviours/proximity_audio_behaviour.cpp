#include "playset/rigs/behaviours/proximity_audio_behaviour.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/audio/audio_player.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "playset/rigs/audio/music_manager.h"

namespace KavoPlayset::Rigs::Behaviours {

ENGINE_REGISTER(ProximityAudioBehaviour, "KavoPlayset.Rigs.Behaviours.ProximityAudioBehaviour");

void MixedAudioBehaviour::PlayAudio() {
    if (KavoAudio::AudioPlayer* player = m_AudioPlayer.Get()) {
        if (player->IsPlaying())
            return;
        player->Source().Play();
        MixHeldPlayer();
        return;
    }
    if (StartAudio())
        MixHeldPlayer();
}

void MixedAudioBehaviour::MixHeldPlayer() {
    KavoAudio::AudioPlayer* player = m_AudioPlayer.Get();
    Audio::MusicManager* manager = Audio::MusicManager::Instance();
    if (player && manager)
        manager->PlayMusic(player, this);
}

void MixedAudioBehaviour::StopAudio() {
    KavoAudio::AudioPlayer* player = m_AudioPlayer.Get();
    if (!player)
        return;
    player->Stop();
    if (Audio::MusicManager* manager = Audio::MusicManager::Instance())
        manager->StopMusic(this);
    if (KavoAudio::AudioManager* audio = KavoAudio::AudioManager::Instance())
        audio->PoolAudioPlayer(*player);
    m_AudioPlayer.Reset();
}

void ProximityAudioBehaviour::Describe(Engine::Schema<ProximityAudioBehaviour>& schema) {
    schema.Field("m_AudioGameObject", &ProximityAudioBehaviour::m_AudioGameObject);
    schema.Field("m_AudioClip", &ProximityAudioBehaviour::m_AudioClip);
    schema.Field("m_IsLoop", &ProximityAudioBehaviour::m_IsLoop);
    DescribeFields(schema);
}

bool ProximityAudioBehaviour::StartAudio() {
    if (Engine::Node* audio = m_AudioGameObject.Get()) {
        // The music manager plays the object's sound and mixes it itself.
        if (Audio::MusicManager* manager = Audio::MusicManager::Instance())
            m_AudioPlayer = manager->PlayMusic(audio, this);
        return false;
    }
    KavoAudio::AudioManager* manager = KavoAudio::AudioManager::Instance();
    if (!m_AudioClip || !manager)
        return false;
    KavoAudio::AudioPlayer* player = manager->Play(m_AudioClip);
    if (!player)
        return false;
    m_AudioPlayer = player;
    player->Source().SetLoop(m_IsLoop);
    return true;
}

void MixedAudioBehaviour::SetAudioPlayer(KavoAudio::AudioPlayer* player) {
    m_AudioPlayer = player;
}

void ProximityAudioBehaviour::SetAudioGameObject(Engine::Node* audio) {
    m_AudioGameObject = audio;
}

}  // namespace KavoPlayset::Rigs::Behaviours
