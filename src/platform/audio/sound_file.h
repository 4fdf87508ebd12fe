#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// A sound file held in memory (Ogg Vorbis or WAV), read as 16-bit samples: whole, or a block at a time. Only
/// mono and stereo sounds of a sane length open. The bytes must outlive it.
class SoundFile {
public:
    SoundFile();
    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    /// Checks the header; says why when the bytes are not a sound it can play.
    bool Open(std::span<const uint8_t> bytes, std::string* error = nullptr);

    int Channels() const;
    /// Frames per second.
    int Rate() const;
    /// Sample frames, as the header gives them.
    int64_t Frames() const;

    /// Every sample from the current place on, interleaved.
    std::vector<int16_t> ReadAll();
    /// Up to `frames` frames into `out` (which holds `frames * Channels()` samples); returns the frames read, 0
    /// at the end.
    int64_t Read(int16_t* out, int64_t frames);
    /// Moves to a frame from the start; false when the file cannot seek there.
    bool Seek(int64_t frame);

    /// The sample value that a float in -1..1 becomes.
    static int16_t ToPcm(float sample);

private:
    struct State;
    std::unique_ptr<State> m_State;
};

}  // namespace Engine
