/*
 * Runs sounds through players that are reused from a pool. Play takes a player, moves it under the
 * wanted node and starts it; PoolAudioPlayer resets it and moves it back under the pool node, so
 * the parent is what tells a free pooled player from a busy one. Instance returns null once OnQuit
 * has run. Volume and fades act on the listener's static volume.
 */
#include "foundation/audio/audio_manager.h"

#include "foundation/core/persistent_singleton.h"
#include "platform/audio/audio_listener.h"
#include "platform/math/math.h"
#include "platform/scene/node.h"
#include "platform/scene/startup_hooks.h"

namespace KavoAudio {

ENGINE_REGISTER(AudioManager, "KavoAudio.AudioManager");

void InitializeAudioManagerOnLoad() {
    AudioManager::Instance();
}

ENGINE_STARTUP_HOOK(AfterFirstSceneWake, InitializeAudioManagerOnLoad);

void AudioManager::Describe(Engine::Schema<AudioManager>&) {}

AudioManager* AudioManager::Instance() {
    if (s_State == AudioManagerState::Quit)
        return nullptr;
    return KavoUtils::FindOrCreatePersistent(s_Instance, "AudioManager");
}

void AudioManager::OnWake() {
    // A second manager destroys its own node here, and so does one that wakes after quitting, when
    // Instance returns null.
    if (Instance() != this) {
        Engine::Node::Destroy(GetNode());
        return;
    }
    if (!GetComponent<Engine::AudioListener>())
        GetNode().AddComponent<Engine::AudioListener>();
}

void AudioManager::OnQuit() {
    s_State = AudioManagerState::Quit;
}

float AudioManager::Volume() const {
    return Engine::AudioListener::Volume();
}

void AudioManager::SetVolume(float volume) {
    Engine::AudioListener::SetVolume(volume);
}

Engine::Node& AudioManager::AudioPlayerPool() {
    if (!m_AudioPlayerPool) {
        Engine::Node& pool = Engine::Node::Create("AudioPlayerPool", &GetNode());
        pool.SetActive(false);
        m_AudioPlayerPool = &pool;
    }
    return *m_AudioPlayerPool;
}

void AudioManager::Place(Engine::Node& node, Engine::Node& parent) {
    node.SetParent(&parent, false);
    node.SetLocalPosition(Engine::Vector3(0.0f));
    node.SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    node.SetLocalScale(Engine::Vector3(1.0f));
}

// The player is still under the pool on return. The caller has to move it out, as Play does, or
// the next call hands out the same one.
AudioPlayer& AudioManager::TakePlayer() {
    Engine::Node& pool = AudioPlayerPool();
    // The first child is the one returned longest ago.
    for (size_t i = 0; i < pool.ChildCount(); ++i)
        if (AudioPlayer* player = pool.Child(i).GetComponent<AudioPlayer>();
            player && !pool.Child(i).IsMarkedForDestroy())
            return *player;
    Engine::Node& node = Engine::Node::Create("AudioPlayer", &pool);
    return node.AddComponent<AudioPlayer>();
}

AudioPlayer* AudioManager::Play(std::shared_ptr<Engine::AudioClip> clip, Engine::Node* parent) {
    if (!clip)
        return nullptr;
    AudioPlayer& player = TakePlayer();
    // Moved out before it is played, because the pool node is inactive.
    Place(player.GetNode(), parent ? *parent : GetNode());
    Engine::AudioSource& source = player.Source();
    source.SetClip(std::move(clip));
    source.SetTime(0.0f);
    player.Play();
    return &player;
}

AudioPlayer* AudioManager::Play(Engine::AudioSource* source, Engine::Node* parent) {
    if (!source || !source->Clip())
        return nullptr;
    Engine::Node& node = source->GetNode();
    AudioPlayer* player = node.GetComponent<AudioPlayer>();
    if (!player)
        player = &node.AddComponent<AudioPlayer>();
    Place(node, parent ? *parent : GetNode());
    // Set before playing, so that PoolAudioPlayer stops this player without resetting it or moving
    // it into the pool.
    player->SetDontPool(true);
    player->Play();
    return player;
}

void AudioManager::PoolAudioPlayer(AudioPlayer& player) {
    // Bank voices and callers' own sources belong to their owners: they are only silenced.
    if (player.DontPool()) {
        player.Stop();
        return;
    }
    player.ResetAudioSource();
    // A callback set for one sound must not fire for the next caller's.
    player.SetPlaybackCompleteDelegate(nullptr);
    Place(player.GetNode(), AudioPlayerPool());
}

void AudioManager::FadeVolume(float from, float to, float duration, AudioPlayer::Delegate completionDelegate) {
    // A negative from means the current volume: with -1, a volume of 0.8 and a target of 0, the
    // fade runs from 0.8 to 0.
    VolumeFadeParameters parameters{std::move(completionDelegate), duration, from < 0.0f ? Volume() : from, to};
    // An earlier fade is stopped first, or both would keep writing the same volume.
    StopRoutines(FADE_ROUTINE_NAME);
    auto setVolume = [](float volume) { Engine::AudioListener::SetVolume(volume); };
    StartRoutine(RunFadeVolumeAsync(std::move(parameters), setVolume, nullptr), FADE_ROUTINE_NAME);
}

}  // namespace KavoAudio
