#include "platform/audio/audio_clip.h"

#include "platform/assets/asset_readers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>

#include "platform/audio/audio.h"
#include "platform/scene/schema.h"

namespace Engine {
namespace {

constexpr int MAX_CHANNELS = 2;
constexpr int64_t MAX_DECODED_FRAMES = int64_t{48000} * 60 * 30;  // half an hour at 48 kHz; more is an attack
constexpr sf_count_t DECODE_BLOCK_FRAMES = 4096;
constexpr float LONG_CLIP_SECONDS = 2.0f;  // longer sounds decode off the main thread
constexpr float PCM_SCALE = 32767.0f;      // full scale of a 16-bit sample

// libsndfile reads from a span in memory through these.
struct MemoryFile {
    std::span<const uint8_t> Bytes;
    sf_count_t Position = 0;
};

sf_count_t FileLength(void* user) {
    return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->Bytes.size());
}

sf_count_t FileSeek(sf_count_t offset, int whence, void* user) {
    auto& file = *static_cast<MemoryFile*>(user);
    sf_count_t base = whence == SEEK_CUR ? file.Position : whence == SEEK_END ? FileLength(user) : 0;
    file.Position = std::clamp<sf_count_t>(base + offset, 0, FileLength(user));
    return file.Position;
}

sf_count_t FileRead(void* out, sf_count_t count, void* user) {
    auto& file = *static_cast<MemoryFile*>(user);
    sf_count_t available = std::max<sf_count_t>(0, FileLength(user) - file.Position);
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

std::shared_ptr<AudioClip> Fail(std::string* error, std::string why) {
    if (error)
        *error = std::move(why);
    return nullptr;
}

int16_t ToPcm(float sample) {
    return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * PCM_SCALE));
}

// A sound in memory, opened through libsndfile: the header is checked on opening, the samples read after.
class SoundFile {
public:
    SoundFile(const SoundFile&) = delete;
    SoundFile() = default;
    ~SoundFile() {
        if (m_Sound)
            sf_close(m_Sound);
    }

    bool Open(std::span<const uint8_t> bytes, std::string* error) {
        m_File = {bytes};
        SF_VIRTUAL_IO io{FileLength, FileSeek, FileRead, FileWrite, FileTell};
        m_Sound = sf_open_virtual(&io, SFM_READ, &m_Info, &m_File);
        std::string why;
        if (!m_Sound)
            why = std::string("not a sound file: ") + sf_strerror(nullptr);
        else if (m_Info.channels < 1 || m_Info.channels > MAX_CHANNELS)
            why = "only mono and stereo sounds are played, not " + std::to_string(m_Info.channels) + " channels";
        else if (m_Info.samplerate <= 0 || m_Info.frames < 0 || m_Info.frames > MAX_DECODED_FRAMES)
            why = "the sound's rate or length is out of range";
        if (why.empty())
            return true;
        Fail(error, std::move(why));
        return false;
    }

    const SF_INFO& Info() const { return m_Info; }

    /// Every sample, as 16 bits; read in blocks, so that no float copy of a long sound is ever whole in memory.
    std::vector<int16_t> ReadAll() {
        std::vector<int16_t> samples;
        samples.reserve(static_cast<size_t>(m_Info.frames * m_Info.channels));
        std::vector<float> block(static_cast<size_t>(DECODE_BLOCK_FRAMES * m_Info.channels));
        for (sf_count_t total = 0; total < m_Info.frames;) {
            sf_count_t read =
                sf_readf_float(m_Sound, block.data(), std::min(DECODE_BLOCK_FRAMES, m_Info.frames - total));
            if (read <= 0)
                break;
            for (size_t i = 0; i < static_cast<size_t>(read * m_Info.channels); ++i)
                samples.push_back(ToPcm(block[i]));
            total += read;
        }
        return samples;
    }

private:
    MemoryFile m_File;
    SNDFILE* m_Sound = nullptr;
    SF_INFO m_Info{};
};

std::vector<int16_t> DecodePcm(std::span<const uint8_t> bytes) {
    SoundFile sound;
    return sound.Open(bytes, nullptr) ? sound.ReadAll() : std::vector<int16_t>();
}

}  // namespace

ENGINE_REGISTER(AudioClip, "Engine.AudioClip");

void AudioClip::Describe(Schema<AudioClip>&) {
    AssetReaders::Register("Engine.AudioClip", [](const Bytes& bytes, std::string& error) -> std::shared_ptr<Asset> {
        return Decode(bytes, &error);
    });
}

AudioClip::~AudioClip() {
    if (m_Buffer && m_BufferDevice == Audio::Generation())
        alDeleteBuffers(1, &m_Buffer);
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::span<const uint8_t> bytes, std::string* error) {
    SoundFile sound;
    if (!sound.Open(bytes, error))
        return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->m_Channels = sound.Info().channels;
    clip->m_Rate = sound.Info().samplerate;
    clip->m_Frames = sound.Info().frames;
    clip->m_Packed.assign(bytes.begin(), bytes.end());
    if (clip->m_Frames > static_cast<int64_t>(LONG_CLIP_SECONDS * static_cast<float>(clip->m_Rate))) {
        // A long sound (music) decodes on a thread of its own, so that the frame loading it does not wait;
        // the clip's end waits for it.
        clip->m_Decoding = std::async(std::launch::async, DecodePcm, std::span<const uint8_t>(clip->m_Packed));
        return clip;
    }
    clip->m_Samples = sound.ReadAll();
    if (clip->m_Samples.empty() && clip->m_Frames > 0)
        return Fail(error, "the sound could not be decoded");
    clip->m_Frames = static_cast<int64_t>(clip->m_Samples.size()) / clip->m_Channels;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<float> interleaved, int channels, int rate,
                                                  std::string name) {
    auto clip = std::make_shared<AudioClip>();
    clip->m_Channels = std::clamp(channels, 1, MAX_CHANNELS);
    clip->m_Rate = std::max(rate, 1);
    clip->m_Frames = static_cast<int64_t>(interleaved.size()) / clip->m_Channels;
    clip->m_Samples.reserve(static_cast<size_t>(clip->m_Frames * clip->m_Channels));
    for (size_t i = 0; i < static_cast<size_t>(clip->m_Frames * clip->m_Channels); ++i)
        clip->m_Samples.push_back(ToPcm(interleaved[i]));
    clip->SetName(std::move(name));
    return clip;
}

void AudioClip::FinishDecoding() const {
    if (m_Decoding.valid())
        m_Samples = m_Decoding.get();
}

size_t AudioClip::HeldBytes() const {
    FinishDecoding();
    return m_Samples.capacity() * sizeof(int16_t) + m_Packed.capacity();
}

std::vector<int16_t> AudioClip::PcmSamples() const {
    FinishDecoding();
    if (!m_Samples.empty() || m_Packed.empty())
        return m_Samples;
    return DecodePcm(m_Packed);
}

std::vector<float> AudioClip::Samples() const {
    std::vector<int16_t> pcm = PcmSamples();
    std::vector<float> samples(pcm.size());
    for (size_t i = 0; i < pcm.size(); ++i)
        samples[i] = static_cast<float>(pcm[i]) / PCM_SCALE;
    return samples;
}

unsigned AudioClip::BufferId() const {
    if (!Audio::HasMixer() || m_Frames == 0)
        return 0;
    if (m_Buffer && m_BufferDevice == Audio::Generation())
        return m_Buffer;
    FinishDecoding();
    std::vector<int16_t> samples = m_Samples.empty() ? DecodePcm(m_Packed) : std::move(m_Samples);
    m_Samples.clear();
    alGenBuffers(1, &m_Buffer);
    ALenum format = m_Channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(m_Buffer, format, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)), m_Rate);
    bool made = alGetError() == AL_NO_ERROR;
    // The mixer keeps its own copy; one made again from the packed bytes is enough for another mixer.
    if (!made || m_Packed.empty())
        m_Samples = std::move(samples);
    if (!made) {
        alDeleteBuffers(1, &m_Buffer);
        m_Buffer = 0;
        return 0;
    }
    m_BufferDevice = Audio::Generation();
    return m_Buffer;
}

}  // namespace Engine
