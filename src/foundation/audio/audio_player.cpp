/*
 * Carries one voice from start to end. Play starts the source and arms a flag; OnUpdate polls the
 * source and, once it falls silent, disarms the flag, runs the callback and cleans up. Cleanup
 * then leaves the player where it is, hands it to the manager or destroys its node. A fade runs
 * beside this as a named routine, one at a time.
 */
#include "foundation/audio/audio_player.h"

#include "foundation/audio/audio_manager.h"
#include "platform/scene/node.h"

namespace KavoAudio {

ENGINE_REGISTER(AudioPlayer, "KavoAudio.AudioPlayer");

void AudioPlayer::Describe(Engine::Schema<AudioPlayer>& schema) {
    schema.Field("DontPool", &AudioPlayer::m_DontPool);
}

Engine::AudioSource& AudioPlayer::Source() {
    if (!m_Source) {
        m_Source = GetComponent<Engine::AudioSource>();
        if (!m_Source) {
            auto& source = GetNode().AddComponent<Engine::AudioSource>();
            source.SetPlayOnWake(false);
            m_Source = &source;
        }
    }
    return *m_Source;
}

bool AudioPlayer::IsPlaying() {
    return Source().IsPlaying();
}

void AudioPlayer::Play() {
    // An earlier fade-out left running would pull the new sound down, and its completion could
    // stop it.
    StopRoutines(FADE_ROUTINE_NAME);
    Source().Play();
    m_PlaybackCompleteEnabled = true;
}

void AudioPlayer::Stop() {
    if (!Source().IsPlaying())
        return;
    Source().Stop();
    // Disarmed so that OnUpdate does not take this silence for a natural end.
    m_PlaybackCompleteEnabled = false;
}

void AudioPlayer::FadeVolume(float from, float to, float duration, Delegate completionDelegate) {
    if (!GetNode().ActiveInHierarchy())
        return;
    // With from at -1 and the source at 0.6, a fade to 0 runs from 0.6 to 0.
    VolumeFadeParameters parameters{std::move(completionDelegate), duration, from < 0.0f ? Volume() : from, to};
    StopRoutines(FADE_ROUTINE_NAME);
    // The fade runs on after this call returns, so it holds a Ref it can test in case the source
    // goes first.
    Engine::Ref<Engine::AudioSource> source = &Source();
    auto setVolume = [source](float volume) {
        if (source)
            source->SetVolume(volume);
    };
    StartRoutine(RunFadeVolumeAsync(std::move(parameters), setVolume, this), FADE_ROUTINE_NAME);
}

void AudioPlayer::ResetAudioSource() {
    Stop();
    Engine::AudioSource& source = Source();
    source.SetClip(nullptr);
    source.SetPlayOnWake(false);
    source.SetLoop(false);
    source.SetPitch(1.0f);
    source.SetVolume(1.0f);
    // The engine's sources are flat two-dimensional voices: there is no pan or spatial blend to put back.
}

void AudioPlayer::OnUpdate() {
    if (m_ApplicationIsPaused || !m_PlaybackCompleteEnabled || Source().IsPlaying())
        return;
    // Cleared before the callback, so that a Play made there stays armed.
    m_PlaybackCompleteEnabled = false;
    OnPlaybackComplete();
}

void AudioPlayer::OnPause(bool paused) {
    m_ApplicationIsPaused = paused;
}

void AudioPlayer::OnPlaybackComplete() {
    if (m_PlaybackCompleteDelegate) {
        Delegate callback = m_PlaybackCompleteDelegate;  // it may set another
        callback(this);
    }
    Cleanup();
}

void AudioPlayer::Cleanup() {
    StopAllRoutines();
    if (m_DontPool)
        return;
    // There is no manager once the app quits, and so no pool to return to.
    if (AudioManager* manager = AudioManager::Instance())
        manager->PoolAudioPlayer(*this);
    else
        Engine::Node::Destroy(GetNode());
}

}  // namespace KavoAudio
