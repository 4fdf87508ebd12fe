#pragma once

#include "foundation/audio/volume_fade.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace KavoAudio {

/// One voice: plays, stops and fades its own audio source, and reports when its sound has ended, after which
/// it goes back to the audio manager's pool unless told not to.
class AudioPlayer : public Engine::Component {
public:
    using Delegate = AudioPlayerDelegate;

    static void Describe(Engine::Schema<AudioPlayer>& schema);

    /// The source on this node; one is added, silent on wake, when there is none.
    Engine::AudioSource& Source();
    bool IsPlaying();
    float Volume() { return Source().Volume(); }
    void SetVolume(float volume) { Source().SetVolume(volume); }

    /// A player that is never pooled: bank voices and callers' own sources.
    bool DontPool() const { return m_DontPool; }
    void SetDontPool(bool dontPool) { m_DontPool = dontPool; }
    const Delegate& PlaybackCompleteDelegate() const { return m_PlaybackCompleteDelegate; }
    void SetPlaybackCompleteDelegate(Delegate delegate) { m_PlaybackCompleteDelegate = std::move(delegate); }

    /// Cancels this player's fade without its completion, starts the source and watches for its end.
    void Play();
    /// Stops a playing source; no completion and no return to the pool follow.
    void Stop();
    /// Ignored while the node is inactive; a negative from starts at the current volume.
    void FadeVolume(float from, float to, float duration, Delegate completionDelegate);
    /// Stops, then puts the source back to a silent, plain state.
    void ResetAudioSource();

protected:
    /// Calls the completion callback, then cleans up.
    virtual void OnPlaybackComplete();

private:
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void Cleanup();

    bool m_DontPool = false;
    Delegate m_PlaybackCompleteDelegate;
    bool m_ApplicationIsPaused = false;
    bool m_PlaybackCompleteEnabled = false;  // a started sound is being watched for its end
    Engine::Ref<Engine::AudioSource> m_Source;
};

}  // namespace KavoAudio
