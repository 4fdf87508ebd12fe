/*
 * Starts, resumes and stops one held audio player for a rig behaviour and enters it in the music
 * manager's mix. PlayAudio asks the derived StartAudio for a new sound only when no player is
 * held, and the result tells it whether the mixing is still to be done. The pooled flag has to
 * match the held player, since StopAudio relies on it to decide whether the player goes back to
 * the pool.
 */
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
    bool mix = StartAudio();
    // Read again because StartAudio may have found nothing to play. The delegate is also set on a
    // player that the manager already mixes.
    if (KavoAudio::AudioPlayer* player = m_AudioPlayer.Get())
        ForgetOnCompletion(*player);
    if (mix)
        MixHeldPlayer();
}

void MixedAudioBehaviour::ForgetOnCompletion(KavoAudio::AudioPlayer& player) {
    // A player whose sound has ended is soon lent to another caller: stopping or pooling it later would cut off
    // someone else's sound.
    Engine::Ref<MixedAudioBehaviour> self = this;
    player.SetPlaybackCompleteDelegate([self](KavoAudio::AudioPlayer* ended) {
        MixedAudioBehaviour* behaviour = self.Get();
        // The sound may end after the behaviour is gone, or after another player took its place;
        // then the present player and its mix entry must stay as they are.
        if (!behaviour || behaviour->m_AudioPlayer.Get() != ended)
            return;
        behaviour->m_AudioPlayer.Reset();
        behaviour->m_PlayerIsPooled = false;
        if (Audio::MusicManager* manager = Audio::MusicManager::Instance())
            manager->RemoveProximityPoint(behaviour);
    });
}

void MixedAudioBehaviour::MixHeldPlayer() {
    KavoAudio::AudioPlayer* player = m_AudioPlayer.Get();
    Audio::MusicManager* manager = Audio::MusicManager::Instance();
    if (player && manager)
        manager->PlayMusic(player, this);
}

void MixedAudioBehaviour::StopAudio() {
    KavoAudio::AudioPlayer* player = m_AudioPlayer.Get();
    // Deactivate and OnDisable both end here, so a second stop finds no player and does nothing,
    // and no player is pooled twice.
    if (!player)
        return;
    player->Stop();
    if (Audio::MusicManager* manager = Audio::MusicManager::Instance())
        manager->StopMusic(this);
    // Only a player lent for a clip goes back to the pool; a bank's voice or an object's own source belongs to
    // its owner and is only stopped.
    KavoAudio::AudioManager* audio = KavoAudio::AudioManager::Instance();
    if (m_PlayerIsPooled && audio)
        audio->PoolAudioPlayer(*player);
    m_AudioPlayer.Reset();
    m_PlayerIsPooled = false;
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
        m_PlayerIsPooled = false;
        // False because PlayMusic has already been given the sound; true would make PlayAudio hand
        // the player over a second time. A set sound object also rules out the clip, even when no
        // manager exists to play it.
        return false;
    }
    KavoAudio::AudioManager* manager = KavoAudio::AudioManager::Instance();
    if (!m_AudioClip || !manager)
        return false;
    KavoAudio::AudioPlayer* player = manager->Play(m_AudioClip);
    if (!player)
        return false;
    m_AudioPlayer = player;
    m_PlayerIsPooled = true;
    player->Source().SetLoop(m_IsLoop);
    return true;
}

void MixedAudioBehaviour::SetAudioPlayer(KavoAudio::AudioPlayer* player) {
    m_AudioPlayer = player;
    m_PlayerIsPooled = false;
}

void ProximityAudioBehaviour::SetAudioGameObject(Engine::Node* audio) {
    m_AudioGameObject = audio;
}

}  // namespace KavoPlayset::Rigs::Behaviours
