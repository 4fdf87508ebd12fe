#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace Engine {

class AudioClip;
class AudioStream;
template <class T>
class Schema;

/// Plays one clip at a time, with its own volume, pitch and looping.
/// Play takes effect at the end of the frame, so that settings changed just after it apply from the first sample.
class AudioSource final : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return m_Clip; }
    /// Changing the clip stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return m_Volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    /// A rate factor: 2 plays an octave up and twice as fast.
    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop);
    bool Mute() const { return m_Mute; }
    void SetMute(bool mute);
    bool PlayOnWake() const { return m_PlayOnWake; }
    void SetPlayOnWake(bool play) { m_PlayOnWake = play; }

    /// Plays the clip from its start; a playing source starts over.
    void Play();
    /// Plays the clip from its start once this many seconds of sound time have passed; it counts as playing
    /// from now. A later Play or PlayDelayed replaces the wait.
    void PlayDelayed(float seconds);
    /// Stops and rewinds; raises OnCompleted when it was playing or paused.
    void Stop();
    void Pause();
    void UnPause();
    /// True from Play until the clip ends, is stopped or paused, or the node is deactivated.
    bool IsPlaying() const { return m_State == State::Playing; }
    bool IsPaused() const { return m_State == State::Paused; }
    /// Seconds into the clip.
    float Time() const;
    void SetTime(float seconds);

    /// Raised when the clip plays to its end or the source is stopped.
    Event<AudioSource&> OnCompleted;

private:
    friend class Audio;
    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override;

    /// Starts or resumes the mixer's voice with the settings as they are now.
    void Flush();
    /// Queues a streamed clip on the voice from the start offset; false when it cannot be played.
    bool StartStream();
    /// Refills a streamed clip's buffers before a mix.
    void Feed();
    bool IsStreaming() const { return m_VoiceLoaded && m_Stream; }
    /// Checks the voice after a mix; true when the clip has ended.
    bool Poll();
    void Finish();
    void ApplySettings();
    bool EnsureVoice();
    /// Stops the voice of this play; one still sounding is handed to the mixer to fade out, and a new voice
    /// is made for the next play.
    void LetGoOfVoice();
    void ReleaseVoice();

    std::shared_ptr<AudioClip> m_Clip;
    std::unique_ptr<AudioStream> m_Stream;  // for a streamed clip, made on its first play
    float m_Volume = 1;
    float m_Pitch = 1;
    bool m_Loop = false;
    bool m_Mute = false;
    bool m_PlayOnWake = true;

    State m_State = State::Stopped;
    bool m_Pending = false;  // Play or UnPause waits for the end of the frame
    bool m_Tracked = false;
    bool m_VoiceLoaded = false;  // the mixer's voice holds this play, running or paused
    float m_StartOffset = 0;     // seconds into the clip at the next flush
    double m_SilentStart = 0;    // sound clock when a play began, without a mixer voice
    double m_PlayAt = 0;         // sound clock before which a pending play waits
    unsigned m_Voice = 0;
    uint64_t m_VoiceGeneration = 0;
};

}  // namespace Engine
