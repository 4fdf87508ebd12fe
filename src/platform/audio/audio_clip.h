#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/assets/asset.h"

namespace Engine {

template <class T>
class Schema;

/// A sound for sources to play. Its samples are kept as 16 bits until the mixer has taken a copy; a clip decoded
/// from packed bytes then keeps only those bytes, so that a long sound is not held twice. A long one is decoded
/// on a thread of its own; a longer one (music) is streamed: it keeps its packed bytes alone, and each source
/// that plays it decodes a little ahead of what it plays.
class AudioClip final : public Asset {
public:
    static void Describe(Schema<AudioClip>& schema);

    AudioClip() = default;
    ~AudioClip() override;

    /// Decodes Ogg Vorbis or WAV bytes. Returns nullptr and says why when the bytes are not a sound.
    static std::shared_ptr<AudioClip> Decode(std::span<const uint8_t> bytes, std::string* error = nullptr);
    /// A clip from interleaved samples in -1..1, for tests and tools.
    static std::shared_ptr<AudioClip> FromSamples(std::vector<float> interleaved, int channels, int rate,
                                                  std::string name = {});

    /// Interleaved samples in -1..1, `Channels()` to a frame; decoded again when only the mixer holds them.
    std::vector<float> Samples() const;
    int Channels() const { return m_Channels; }
    /// Frames per second.
    int Frequency() const { return m_Rate; }
    /// Sample frames (one sample for each channel).
    int64_t FrameCount() const { return m_Frames; }
    /// Seconds at normal pitch.
    float Length() const { return m_Rate > 0 ? static_cast<float>(m_Frames) / static_cast<float>(m_Rate) : 0; }
    /// Bytes of samples held outside the mixer, for memory figures.
    size_t HeldBytes() const;

    /// Whether sources stream this clip rather than play it from one whole buffer.
    bool IsStreamed() const;
    /// The packed file the clip was decoded from, which a stream reads; empty for a clip made from samples.
    std::span<const uint8_t> PackedBytes() const { return m_Packed; }

    /// The mixer's buffer for this clip, made on first use; 0 when there is no mixer.
    unsigned BufferId() const;

private:
    /// Takes a long sound's samples from its decoding thread, waiting for it if need be.
    void FinishDecoding() const;
    /// A copy of the samples, from memory or decoded again from the packed bytes.
    std::vector<int16_t> PcmSamples() const;

    std::vector<uint8_t> m_Packed;  // the bytes the clip was decoded from, if any
    // Interleaved; emptied once the mixer has them and m_Packed can remake them.
    mutable std::vector<int16_t> m_Samples;
    // A long sound's samples while a thread decodes them; it reads m_Packed, so it is declared after it and so
    // finished before m_Packed goes.
    mutable std::future<std::vector<int16_t>> m_Decoding;
    int64_t m_Frames = 0;
    int m_Channels = 1;
    int m_Rate = 44100;
    mutable unsigned m_Buffer = 0;
    mutable uint64_t m_BufferDevice = 0;  // the mixer generation that made m_Buffer
};

}  // namespace Engine
