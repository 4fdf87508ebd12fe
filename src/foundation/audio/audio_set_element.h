#pragma once

#include <memory>
#include <vector>

#include "foundation/audio/audio_player.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace KavoAudio {

enum class AudioSetElementType { AudioClip = 0, AudioSource = 1 };
enum class AudioSetElementPlaybackMode { PlayOnce = 0, Loop = 1 };

/// One variant of a named sound in a sound bank. It keeps up to MaxChannels voices of its own, reused and
/// never pooled; a new sound past that cuts off the oldest.
class AudioSetElement final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AudioSetElement>& schema);

    /// The voice that plays, or none without an audio manager or a clip.
    AudioPlayer* Play();
    /// Plays and fades up from 0 to Volume; none when nothing plays.
    AudioPlayer* FadeIn(float duration);
    /// Fades every playing voice down and stops it.
    void FadeOut(float duration);
    void Stop();
    bool IsPlaying() const;

    bool IsSourceType() const { return m_Type == AudioSetElementType::AudioSource; }
    /// The template source's clip, loop and volume stand in for the element's own where asked to.
    std::shared_ptr<Engine::AudioClip> PlaybackClip() const;
    void SetPlaybackClip(std::shared_ptr<Engine::AudioClip> clip) { m_AudioClip = std::move(clip); }
    AudioSetElementPlaybackMode PlaybackMode() const;
    void SetPlaybackMode(AudioSetElementPlaybackMode mode) { m_Loop = mode == AudioSetElementPlaybackMode::Loop; }
    float PlaybackVolume() const;
    void SetPlaybackVolume(float volume) { m_Volume = volume; }
    int MaxChannels() const { return m_MaxChannels; }
    void SetMaxChannels(int channels) { m_MaxChannels = channels; }
    size_t VoiceCount() const { return m_AudioPlayers.size(); }

private:
    void Reset() override;
    void OnWake() override;
    AudioPlayer* TakeVoice();
    AudioPlayer* NewVoice();
    void Prepare(Engine::AudioSource& source) const;

    std::shared_ptr<Engine::AudioClip> m_AudioClip;
    Engine::Ref<Engine::AudioSource> m_AudioSource;  // the template of a source-type element
    bool m_Loop = false;
    int m_MaxChannels = 1;
    AudioSetElementType m_Type = AudioSetElementType::AudioClip;
    bool m_UseSourceClip = false;
    bool m_UseSourceLoop = false;
    bool m_UseSourceVolume = false;
    float m_Volume = 1.0f;
    std::vector<Engine::Ref<AudioPlayer>> m_AudioPlayers;  // by last start, oldest first
};

}  // namespace KavoAudio

ENGINE_ENUM(KavoAudio::AudioSetElementType, {{"AudioClip", KavoAudio::AudioSetElementType::AudioClip},
                                             {"AudioSource", KavoAudio::AudioSetElementType::AudioSource}});
