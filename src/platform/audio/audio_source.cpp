/*
 * Takes one clip through stopped, playing and paused states, on an OpenAL voice when it can get
 * one and silently against the sound clock when it cannot. Play and UnPause only mark the source
 * as pending; Flush then loads or resumes the voice, and Poll tells when the clip has ended.
 * m_VoiceLoaded decides whether Time, SetTime and Poll ask the voice or the clock. Voice ids
 * belong to one mixer generation, so they are compared with Audio::Generation() before being
 * reused or deleted.
 */
#include "platform/audio/audio_source.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_stream.h"
#include "platform/scene/schema.h"

namespace Engine {
namespace {

// The mixer takes only positive rates; a pitch of zero or below would stall or reverse the voice.
constexpr float MIN_PITCH = 0.01f;
constexpr float MAX_PITCH = 3.0f;

float MixerPitch(float pitch) {
    return std::clamp(pitch, MIN_PITCH, MAX_PITCH);
}

}  // namespace

ENGINE_REGISTER(AudioSource, "Engine.AudioSource");

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("Clip", &AudioSource::m_Clip);
    schema.Field("Volume", &AudioSource::m_Volume);
    schema.Field("Pitch", &AudioSource::m_Pitch);
    schema.Field("Loop", &AudioSource::m_Loop);
    schema.Field("Mute", &AudioSource::m_Mute);
    schema.Field("PlayOnWake", &AudioSource::m_PlayOnWake);
}

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
    // Untracked first, so that Audio is not left with a reference to a destroyed source.
    if (m_Tracked)
        Audio::Untrack(*this);
    ReleaseVoice();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == m_Clip)
        return;
    // This must run while m_Clip is still the old clip, because LetGoOfVoice hands that clip over
    // along with a voice that is still sounding.
    Stop();
    m_Stream.reset();
    // A voice that was not sounding is kept for the next play. OpenAL refuses to delete a buffer
    // that a source still holds, so the old one is taken off here.
    if (m_Voice && m_VoiceGeneration == Audio::Generation())
        alSourcei(m_Voice, AL_BUFFER, 0);
    m_Clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    m_Volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
    // The pitch is stored as asked and limited only where it is used: after SetPitch(5), Pitch()
    // returns 5 but the voice runs at 3.
    m_Pitch = std::isfinite(pitch) ? pitch : 1.0f;
    ApplySettings();
}

void AudioSource::SetLoop(bool loop) {
    m_Loop = loop;
    ApplySettings();
}

void AudioSource::SetMute(bool mute) {
    m_Mute = mute;
    ApplySettings();
}

void AudioSource::OnEnable() {
    if (m_PlayOnWake && m_Clip)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Play() {
    if (!m_Clip)
        return;
    // A restart does not go through Stop, so OnCompleted is not raised for the play being
    // replaced.
    if (m_VoiceLoaded)
        LetGoOfVoice();
    m_VoiceLoaded = false;
    m_State = State::Playing;
    m_Pending = true;
    m_StartOffset = 0;
    m_PlayAt = 0;
    if (!m_Tracked) {
        Audio::Track(*this);
        m_Tracked = true;
    }
}

void AudioSource::PlayDelayed(float seconds) {
    Play();
    // Set after Play, which resets m_PlayAt to 0. A NaN or infinite delay therefore means no wait,
    // and a negative one counts as zero.
    if (m_State == State::Playing && std::isfinite(seconds))
        m_PlayAt = Audio::Clock() + std::max(seconds, 0.0f);
}

void AudioSource::Stop() {
    if (m_State == State::Stopped)
        return;
    if (m_VoiceLoaded)
        LetGoOfVoice();
    Finish();
}

void AudioSource::Pause() {
    if (m_State != State::Playing)
        return;
    // Without a voice the position exists only as elapsed clock time, so it is saved before
    // m_State changes; once paused, Time() just returns m_StartOffset. A pending play has not
    // moved yet and keeps the offset it has.
    if (m_VoiceLoaded)
        alSourcePause(m_Voice);
    else if (!m_Pending)
        m_StartOffset = Time();
    m_Pending = false;
    m_State = State::Paused;
}

void AudioSource::UnPause() {
    if (m_State != State::Paused)
        return;
    m_State = State::Playing;
    m_Pending = true;
}

float AudioSource::Time() const {
    if (m_State == State::Stopped)
        return 0;
    // Asked before the plain voice, whose own offset counts only from the start of the buffers now
    // queued, not from the start of the clip.
    if (IsStreaming())
        return m_Stream->Time();
    if (m_VoiceLoaded) {
        ALfloat seconds = 0;
        alGetSourcef(m_Voice, AL_SEC_OFFSET, &seconds);
        return seconds;
    }
    if (m_Pending || m_State == State::Paused)
        return m_StartOffset;
    float length = m_Clip ? m_Clip->Length() : 0;
    // Clock time is scaled by pitch: from offset 1, 4 seconds at pitch 2 give 9. A looping 5
    // second clip then reports 4, and one that does not loop reports 5.
    float played = m_StartOffset + static_cast<float>(Audio::Clock() - m_SilentStart) * MixerPitch(m_Pitch);
    return m_Loop && length > 0 ? std::fmod(played, length) : std::min(played, length);
}

void AudioSource::SetTime(float seconds) {
    float length = m_Clip ? m_Clip->Length() : 0;
    seconds = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, length) : 0.0f;
    if (IsStreaming()) {
        // The stream starts over from there; a paused voice stays paused, to go on from there when unpaused.
        ALint state = AL_STOPPED;
        // Read before Start, which stops the voice and so loses whether it was playing.
        alGetSourcei(m_Voice, AL_SOURCE_STATE, &state);
        if (m_Stream->Start(m_Voice, seconds, m_Loop) && state == AL_PLAYING)
            alSourcePlay(m_Voice);
        return;
    }
    if (m_VoiceLoaded) {
        alSourcef(m_Voice, AL_SEC_OFFSET, seconds);
        return;
    }
    m_StartOffset = seconds;
    // The clock restarts together with the offset; otherwise the time already played would be
    // added to the new position.
    m_SilentStart = Audio::Clock();
}

bool AudioSource::EnsureVoice() {
    if (m_Voice && m_VoiceGeneration == Audio::Generation())
        return true;
    m_Voice = 0;
    if (!Audio::HasMixer())
        return false;
    alGenSources(1, &m_Voice);
    if (alGetError() != AL_NO_ERROR) {
        m_Voice = 0;
        return false;
    }
    m_VoiceGeneration = Audio::Generation();
    // Sounds are heard flat: no position, no distance fading.
    alSourcei(m_Voice, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(m_Voice, AL_POSITION, 0, 0, 0);
    alSourcef(m_Voice, AL_ROLLOFF_FACTOR, 0);
    return true;
}

void AudioSource::LetGoOfVoice() {
    ALint state = AL_STOPPED;
    alGetSourcei(m_Voice, AL_SOURCE_STATE, &state);
    // A paused or finished voice makes no sound, so it is stopped at once and kept for reuse. One
    // still playing goes to FadeOut with its clip and stream, whose buffers it is still reading.
    if (state != AL_PLAYING) {
        alSourceStop(m_Voice);
        return;
    }
    Audio::FadeOut(m_Voice, m_Clip, std::move(m_Stream));
    // The voice is no longer this source's to stop or delete; EnsureVoice makes another for the
    // next play.
    m_Voice = 0;
}

void AudioSource::ReleaseVoice() {
    // A voice still sounding leaves through the fade here, which zeroes m_Voice, so the deletion
    // below is skipped for it.
    if (m_VoiceLoaded && m_Voice && m_VoiceGeneration == Audio::Generation())
        LetGoOfVoice();
    m_Stream.reset();  // first: it lets go of the voice
    if (m_Voice && m_VoiceGeneration == Audio::Generation()) {
        alSourceStop(m_Voice);
        alDeleteSources(1, &m_Voice);
    }
    m_Voice = 0;
}

void AudioSource::ApplySettings() {
    if (!m_Voice)
        return;
    alSourcef(m_Voice, AL_GAIN, m_Mute ? 0.0f : m_Volume);
    alSourcef(m_Voice, AL_PITCH, MixerPitch(m_Pitch));
    // A stream loops by itself; the voice looping would replay only the few buffers it holds.
    alSourcei(m_Voice, AL_LOOPING, m_Loop && !IsStreaming() ? AL_TRUE : AL_FALSE);
    if (m_Stream)
        m_Stream->SetLoop(m_Loop);
}

void AudioSource::Flush() {
    m_Pending = false;
    // Play clears m_VoiceLoaded, so a voice still loaded at this point was paused and only needs
    // to go on.
    if (m_VoiceLoaded) {
        ApplySettings();
        alSourcePlay(m_Voice);  // resumes where it was paused
        return;
    }
    if (m_Clip && m_Clip->IsStreamed()) {
        if (!EnsureVoice() || !StartStream()) {
            // The clip still runs its length silently, so Time advances and the end is noticed as
            // usual.
            m_SilentStart = Audio::Clock();
            return;
        }
        // Set before ApplySettings, because IsStreaming depends on it; otherwise a looping clip
        // would turn on the voice's own looping.
        m_VoiceLoaded = true;
        ApplySettings();
        alSourcePlay(m_Voice);
        return;
    }
    unsigned buffer = m_Clip && EnsureVoice() ? m_Clip->BufferId() : 0;
    if (!buffer) {
        m_SilentStart = Audio::Clock();
        return;
    }
    // OpenAL does not allow the buffer of a playing or paused source to be changed.
    alSourceStop(m_Voice);
    alSourcei(m_Voice, AL_BUFFER, static_cast<ALint>(buffer));
    ApplySettings();
    if (m_StartOffset > 0)
        alSourcef(m_Voice, AL_SEC_OFFSET, m_StartOffset);
    alSourcePlay(m_Voice);
    m_VoiceLoaded = true;
}

bool AudioSource::StartStream() {
    // The stream is kept between plays with its file open, and made again only after it was handed
    // to a fade or reset.
    if (!m_Stream || m_Stream->Clip() != m_Clip)
        m_Stream = std::make_unique<AudioStream>(m_Clip);
    return m_Stream->Start(m_Voice, m_StartOffset, m_Loop);
}

void AudioSource::Feed() {
    if (m_State == State::Playing && IsStreaming())
        m_Stream->Feed();
}

bool AudioSource::Poll() {
    // Until Flush has run, m_SilentStart may date from an earlier play, and the clock test below
    // would end the new one too early.
    if (m_State != State::Playing || m_Pending)
        return false;
    if (IsStreaming()) {
        m_Stream->Feed();
        return m_Stream->HasEnded();
    }
    if (m_VoiceLoaded) {
        ALint state = AL_STOPPED;
        alGetSourcei(m_Voice, AL_SOURCE_STATE, &state);
        return state == AL_STOPPED;
    }
    float length = m_Clip ? m_Clip->Length() : 0;
    auto played = static_cast<float>(Audio::Clock() - m_SilentStart) * MixerPitch(m_Pitch);
    // A 3 second clip at pitch 1.5 ends after 2 seconds on the clock; a looping one does not end
    // here.
    return !m_Loop && m_StartOffset + played >= length;
}

void AudioSource::Finish() {
    m_State = State::Stopped;
    m_Pending = false;
    m_VoiceLoaded = false;
    m_StartOffset = 0;
    if (m_Tracked) {
        Audio::Untrack(*this);
        m_Tracked = false;
    }
    // Raised last, when the source is fully stopped, so that a handler can call Play without the
    // new state being overwritten.
    OnCompleted(*this);
}

}  // namespace Engine
