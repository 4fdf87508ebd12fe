#pragma once

#include <memory>

#include "foundation/audio/audio_player.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace KavoAudio {

enum class AudioManagerState { Unknown = 0, Quit = 1 };

/// Lends out voices from a pool that grows as needed and takes them back when their sound ends, and fades the
/// listener's global volume. One for the whole run.
class AudioManager final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AudioManager>& schema);

    /// Found in the loaded scenes or made on first use; none once the app quits.
    static AudioManager* Instance();

    /// The listener's global volume, not clamped here.
    float Volume() const;
    void SetVolume(float volume);
    /// The manager's own node, where players without a parent go.
    Engine::Node& Transform() const { return GetNode(); }

    /// Plays a clip from its start on a pooled or new player under parent (under the manager when none).
    AudioPlayer* Play(std::shared_ptr<Engine::AudioClip> clip, Engine::Node* parent = nullptr);
    /// Plays a caller's own source through a player on the source's node, which moves under parent (under the
    /// manager when none). Such a player is never pooled.
    AudioPlayer* Play(Engine::AudioSource* source, Engine::Node* parent);
    /// Takes a player back: reset and pooled, or only stopped when it is never to be pooled.
    void PoolAudioPlayer(AudioPlayer& player);

    /// Fades the global volume; a negative from starts at the current volume.
    void FadeVolume(float from, float to, float duration, AudioPlayer::Delegate completionDelegate);
    void FadeIn() { FadeVolume(0.0f, 1.0f, 1.0f, nullptr); }
    void FadeOut() { FadeVolume(-1.0f, 0.0f, 0.5f, nullptr); }

private:
    friend void InitializeAudioManagerOnLoad();

    void OnWake() override;
    void OnQuit() override;
    Engine::Node& AudioPlayerPool();
    AudioPlayer& TakePlayer();
    static void Place(Engine::Node& node, Engine::Node& parent);

    static inline Engine::Ref<AudioManager> s_Instance;
    static inline AudioManagerState s_State = AudioManagerState::Unknown;

    Engine::Ref<Engine::Node> m_AudioPlayerPool;
};

}  // namespace KavoAudio
