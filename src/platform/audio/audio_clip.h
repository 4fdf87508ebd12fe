#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/assets/asset.h"

namespace Engine {

template <class T>
class Schema;

/// A sound held in memory as interleaved float samples, ready for sources to play.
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

    /// Interleaved samples, `Channels()` to a frame.
    const std::vector<float>& Samples() const { return m_Samples; }
    int Channels() const { return m_Channels; }
    /// Frames per second.
    int Frequency() const { return m_Rate; }
    /// Sample frames (one sample for each channel).
    int64_t FrameCount() const { return m_Channels > 0 ? static_cast<int64_t>(m_Samples.size()) / m_Channels : 0; }
    /// Seconds at normal pitch.
    float Length() const { return m_Rate > 0 ? static_cast<float>(FrameCount()) / static_cast<float>(m_Rate) : 0; }

    /// The mixer's buffer for this clip, made on first use; 0 when there is no mixer.
    unsigned BufferId() const;

private:
    std::vector<float> m_Samples;
    int m_Channels = 1;
    int m_Rate = 44100;
    mutable unsigned m_Buffer = 0;
    mutable uint64_t m_BufferDevice = 0;  // the mixer generation that made m_Buffer
};

}  // namespace Engine
