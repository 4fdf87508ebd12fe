#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/audio/sound_file.h"

namespace Engine {

class AudioClip;

/// Feeds a long clip to one mixer voice a little at a time: a few short buffers are queued on the voice and
/// refilled from the clip's packed bytes as the voice plays them, so that a piece of music never lies decoded
/// whole in memory. Looping is done here, seamlessly, rather than by the voice.
class AudioStream {
public:
    /// Buffers on the voice, and the seconds each holds: about a second of sound is decoded ahead, in pieces
    /// of about a frame each, so that the decoding is spread evenly over the frames rather than landing as a
    /// spike in one frame of every fifteen.
    static constexpr int BUFFERS = 64;
    static constexpr float BUFFER_SECONDS = 1.0f / 60.0f;

    explicit AudioStream(std::shared_ptr<AudioClip> clip);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    const std::shared_ptr<AudioClip>& Clip() const { return m_Clip; }

    /// Queues sound from `seconds` into the clip on the stopped voice; the caller starts it. False when the
    /// clip cannot be read or the mixer refuses its buffers.
    bool Start(unsigned voice, float seconds, bool loop);
    /// Takes the stream off its voice, which is stopped.
    void Detach();
    void SetLoop(bool loop);

    /// Refills what the voice has played; restarts a voice that ran dry before the end.
    void Feed();
    /// True once the voice has played the last of a clip that does not loop.
    bool HasEnded() const;
    /// Seconds into the clip of what the voice is playing now.
    float Time() const;

private:
    struct Queued {
        unsigned Buffer = 0;
        int64_t FirstFrame = 0;  // in the clip
    };

    /// Decodes the next block into a buffer and queues it; false at the end of a clip that does not loop.
    bool Queue(unsigned buffer);
    bool IsCurrent() const;

    std::shared_ptr<AudioClip> m_Clip;
    SoundFile m_File;
    bool m_Opened = false;
    unsigned m_Voice = 0;
    bool m_Loop = false;
    bool m_Drained = false;   // the end of the clip is queued
    int64_t m_NextFrame = 0;  // the clip's frame that the next block starts at
    std::vector<unsigned> m_Buffers;
    std::deque<Queued> m_Queue;  // on the voice, oldest first
    std::vector<int16_t> m_Block;
    uint64_t m_Generation = 0;  // the mixer that made the buffers
};

}  // namespace Engine
