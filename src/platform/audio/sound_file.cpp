/*
 * Decodes a sound held in memory into interleaved 16-bit samples through libsndfile. Open connects
 * a MemoryFile to the library's virtual file callbacks and checks the channels, rate and length;
 * Read, ReadAll and Seek then share one read position, so one object must not be used from two
 * threads at once. Samples arrive as floats in blocks and pass through ToPcm.
 */
#include "platform/audio/sound_file.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {
namespace {

constexpr int MAX_CHANNELS = 2;
constexpr int64_t MAX_FRAMES = int64_t{48000} * 60 * 30;  // half an hour at 48 kHz; more is an attack
constexpr sf_count_t BLOCK_FRAMES = 4096;                 // frames converted at a time
constexpr float PCM_SCALE = 32767.0f;                     // full scale of a 16-bit sample

// libsndfile reads from a span in memory through these.
struct MemoryFile {
    // A view, not a copy: the bytes must outlive the SoundFile, since they are read again on later
    // reads and seeks.
    std::span<const uint8_t> Bytes;
    sf_count_t Position = 0;
};

sf_count_t FileLength(void* user) {
    return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->Bytes.size());
}

sf_count_t FileSeek(sf_count_t offset, int whence, void* user) {
    auto& file = *static_cast<MemoryFile*>(user);
    sf_count_t base = whence == SEEK_CUR ? file.Position : whence == SEEK_END ? FileLength(user) : 0;
    // Keeping the position within the file means FileRead never starts outside it. In 100 bytes,
    // SEEK_END with -10 gives 90, and SEEK_SET with 150 gives 100.
    file.Position = std::clamp<sf_count_t>(base + offset, 0, FileLength(user));
    return file.Position;
}

sf_count_t FileRead(void* out, sf_count_t count, void* user) {
    auto& file = *static_cast<MemoryFile*>(user);
    sf_count_t available = std::max<sf_count_t>(0, FileLength(user) - file.Position);
    // A read near the end comes back short: 50 bytes asked at position 90 of 100 give 10, and the
    // next read gives 0.
    sf_count_t taken = std::min(count, available);
    if (taken > 0)
        std::memcpy(out, file.Bytes.data() + file.Position, static_cast<size_t>(taken));
    file.Position += taken;
    return taken;
}

sf_count_t FileWrite(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t FileTell(void* user) {
    return static_cast<MemoryFile*>(user)->Position;
}

}  // namespace

struct SoundFile::State {
    MemoryFile File;
    SNDFILE* Sound = nullptr;
    SF_INFO Info{};
    std::vector<float> Block;  // floats are converted here, so that no float copy of a long sound is ever whole

    // The body runs before the members are destroyed, so File is still there if closing the sound
    // calls back into it.
    ~State() {
        if (Sound)
            sf_close(Sound);
    }
};

SoundFile::SoundFile() : m_State(std::make_unique<State>()) {}
SoundFile::~SoundFile() = default;

bool SoundFile::Open(std::span<const uint8_t> bytes, std::string* error) {
    State& s = *m_State;
    s.File = {bytes};
    SF_VIRTUAL_IO io{FileLength, FileSeek, FileRead, FileWrite, FileTell};
    // The library keeps the pointer to s.File for later callbacks; State lives on the heap, so
    // that address stays the same until it is destroyed.
    s.Sound = sf_open_virtual(&io, SFM_READ, &s.Info, &s.File);
    std::string why;
    if (!s.Sound)
        why = std::string("not a sound file: ") + sf_strerror(nullptr);
    else if (s.Info.channels < 1 || s.Info.channels > MAX_CHANNELS)
        why = "only mono and stereo sounds are played, not " + std::to_string(s.Info.channels) + " channels";
    else if (s.Info.samplerate <= 0 || s.Info.frames < 0 || s.Info.frames > MAX_FRAMES)
        why = "the sound's rate or length is out of range";
    if (why.empty())
        return true;
    if (error)
        *error = std::move(why);
    return false;
}

int SoundFile::Channels() const {
    return m_State->Info.channels;
}

int SoundFile::Rate() const {
    return m_State->Info.samplerate;
}

int64_t SoundFile::Frames() const {
    return m_State->Info.frames;
}

int16_t SoundFile::ToPcm(float sample) {
    // Clamping first keeps the result within 16 bits: 1.5 gives 32767, 0.5 gives 16384 and -1
    // gives -32767, so -32768 is never produced.
    return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * PCM_SCALE));
}

int64_t SoundFile::Read(int16_t* out, int64_t frames) {
    State& s = *m_State;
    if (!s.Sound)
        return 0;
    s.Block.resize(static_cast<size_t>(BLOCK_FRAMES * s.Info.channels));
    int64_t total = 0;
    while (total < frames) {
        // A request for 10000 frames is read as 4096, 4096 and 1808. If the sound ends sooner, the
        // loop stops and the caller gets the smaller count.
        sf_count_t read = sf_readf_float(s.Sound, s.Block.data(), std::min<sf_count_t>(BLOCK_FRAMES, frames - total));
        if (read <= 0)
            break;
        size_t count = static_cast<size_t>(read * s.Info.channels);
        std::transform(s.Block.begin(), s.Block.begin() + static_cast<std::ptrdiff_t>(count),
                       out + total * s.Info.channels, &SoundFile::ToPcm);
        total += read;
    }
    return total;
}

std::vector<int16_t> SoundFile::ReadAll() {
    State& s = *m_State;
    std::vector<int16_t> samples(static_cast<size_t>(std::max<int64_t>(0, s.Info.frames) * s.Info.channels));
    int64_t read = s.Sound ? Read(samples.data(), s.Info.frames) : 0;
    // Sized first from the announced length, then cut to what was read, so a file that ends early
    // leaves no silent tail.
    samples.resize(static_cast<size_t>(read * s.Info.channels));
    return samples;
}

bool SoundFile::Seek(int64_t frame) {
    State& s = *m_State;
    // sf_seek returns the frame reached or -1, so only landing exactly on the asked frame counts
    // as success.
    return s.Sound && sf_seek(s.Sound, frame, SEEK_SET) == frame;
}

}  // namespace Engine
