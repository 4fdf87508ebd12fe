#include "platform/audio/audio_stream.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"

namespace Engine {

AudioStream::AudioStream(std::shared_ptr<AudioClip> clip) : m_Clip(std::move(clip)) {
    m_Opened = m_Clip && m_File.Open(m_Clip->PackedBytes());
}

AudioStream::~AudioStream() {
    if (!IsCurrent())
        return;  // the buffers went with the mixer that made them
    Detach();
    alDeleteBuffers(static_cast<ALsizei>(m_Buffers.size()), m_Buffers.data());
}

bool AudioStream::IsCurrent() const {
    return !m_Buffers.empty() && m_Generation == Audio::Generation();
}

bool AudioStream::Start(unsigned voice, float seconds, bool loop) {
    Detach();
    if (!m_Opened || !Audio::HasMixer())
        return false;
    if (!IsCurrent()) {
        m_Buffers.assign(BUFFERS, 0);
        alGenBuffers(BUFFERS, m_Buffers.data());
        if (alGetError() != AL_NO_ERROR) {
            m_Buffers.clear();
            return false;
        }
        m_Generation = Audio::Generation();
    }
    m_Voice = voice;
    m_Loop = loop;
    m_Drained = false;
    int64_t frames = m_File.Frames();
    m_NextFrame = std::clamp<int64_t>(std::llround(static_cast<double>(seconds) * m_File.Rate()), 0, frames);
    if (!m_File.Seek(m_NextFrame))
        return false;
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, 0);  // a stopped voice lets go of whatever it held
    for (unsigned buffer : m_Buffers)
        if (!Queue(buffer))
            break;
    return !m_Queue.empty();
}

void AudioStream::Detach() {
    if (m_Voice && IsCurrent()) {
        alSourceStop(m_Voice);
        alSourcei(m_Voice, AL_BUFFER, 0);
    }
    m_Queue.clear();
    m_Voice = 0;
}

void AudioStream::SetLoop(bool loop) {
    m_Loop = loop;
    // The end already queued is then followed by the start again.
    if (loop)
        m_Drained = false;
}

bool AudioStream::Queue(unsigned buffer) {
    if (m_Drained)
        return false;
    int channels = m_File.Channels();
    int64_t wanted = std::max<int64_t>(1, std::llround(BUFFER_SECONDS * static_cast<float>(m_File.Rate())));
    m_Block.resize(static_cast<size_t>(wanted * channels));
    int64_t first = m_NextFrame;
    int64_t got = 0;
    while (got < wanted) {
        int64_t read = m_File.Read(m_Block.data() + got * channels, wanted - got);
        got += read;
        m_NextFrame += read;
        if (read > 0)
            continue;
        // The end: a looping clip goes on from its start within the same buffer, so that no gap is heard.
        bool empty = m_NextFrame == 0;
        if (!m_Loop || empty || !m_File.Seek(0)) {
            m_Drained = true;
            break;
        }
        m_NextFrame = 0;
    }
    if (got == 0)
        return false;
    ALenum format = channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, m_Block.data(), static_cast<ALsizei>(got * channels * sizeof(int16_t)), m_File.Rate());
    alSourceQueueBuffers(m_Voice, 1, &buffer);
    m_Queue.push_back({buffer, first});
    return true;
}

void AudioStream::Feed() {
    if (!m_Voice || !IsCurrent())
        return;
    ALint processed = 0;
    alGetSourcei(m_Voice, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0 && !m_Queue.empty(); --processed) {
        ALuint buffer = m_Queue.front().Buffer;
        alSourceUnqueueBuffers(m_Voice, 1, &buffer);
        m_Queue.pop_front();
        Queue(buffer);
    }
    ALint state = AL_STOPPED;
    alGetSourcei(m_Voice, AL_SOURCE_STATE, &state);
    // A voice that played everything queued before it was refilled (a long stall) goes on where it stopped.
    if (state == AL_STOPPED && !m_Queue.empty())
        alSourcePlay(m_Voice);
}

bool AudioStream::HasEnded() const {
    if (!m_Voice || !IsCurrent())
        return true;
    ALint state = AL_STOPPED;
    alGetSourcei(m_Voice, AL_SOURCE_STATE, &state);
    return m_Drained && m_Queue.empty() && state == AL_STOPPED;
}

float AudioStream::Time() const {
    int rate = std::max(1, m_File.Rate());
    if (!m_Voice || !IsCurrent() || m_Queue.empty())
        return static_cast<float>(std::min(m_NextFrame, m_File.Frames())) / static_cast<float>(rate);
    ALint offset = 0;
    alGetSourcei(m_Voice, AL_SAMPLE_OFFSET, &offset);
    int64_t frame = m_Queue.front().FirstFrame + offset;
    // Past the loop point within a buffer that holds the clip's end and then its start again.
    if (m_File.Frames() > 0)
        frame %= m_File.Frames();
    return static_cast<float>(frame) / static_cast<float>(rate);
}

}  // namespace Engine
