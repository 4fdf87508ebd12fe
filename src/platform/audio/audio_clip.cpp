#include "platform/audio/audio_clip.h"

#include "platform/assets/asset_readers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <algorithm>
#include <cstring>

#include "platform/audio/audio.h"
#include "platform/scene/schema.h"

namespace Engine {
namespace {

constexpr int MAX_CHANNELS = 2;
constexpr int64_t MAX_DECODED_FRAMES = int64_t{48000} * 60 * 30;  // half an hour at 48 kHz; more is an attack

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
    MemoryFile file{bytes};
    SF_VIRTUAL_IO io{FileLength, FileSeek, FileRead, FileWrite, FileTell};
    SF_INFO info{};
    SNDFILE* sound = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (!sound)
        return Fail(error, std::string("not a sound file: ") + sf_strerror(nullptr));
    struct Closer {
        SNDFILE* Sound;
        ~Closer() { sf_close(Sound); }
    } closer{sound};
    if (info.channels < 1 || info.channels > MAX_CHANNELS)
        return Fail(error,
                    "only mono and stereo sounds are played, not " + std::to_string(info.channels) + " channels");
    if (info.samplerate <= 0 || info.frames < 0 || info.frames > MAX_DECODED_FRAMES)
        return Fail(error, "the sound's rate or length is out of range");
    std::vector<float> samples(static_cast<size_t>(info.frames * info.channels));
    sf_count_t read = sf_readf_float(sound, samples.data(), info.frames);
    if (read <= 0 && info.frames > 0)
        return Fail(error, std::string("the sound could not be decoded: ") + sf_strerror(sound));
    samples.resize(static_cast<size_t>(read * info.channels));
    return FromSamples(std::move(samples), info.channels, info.samplerate);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<float> interleaved, int channels, int rate,
                                                  std::string name) {
    auto clip = std::make_shared<AudioClip>();
    clip->m_Channels = std::clamp(channels, 1, MAX_CHANNELS);
    clip->m_Rate = std::max(rate, 1);
    interleaved.resize(interleaved.size() - interleaved.size() % static_cast<size_t>(clip->m_Channels));
    clip->m_Samples = std::move(interleaved);
    clip->SetName(std::move(name));
    return clip;
}

unsigned AudioClip::BufferId() const {
    if (!Audio::HasMixer() || m_Samples.empty())
        return 0;
    if (m_Buffer && m_BufferDevice == Audio::Generation())
        return m_Buffer;
    alGenBuffers(1, &m_Buffer);
    ALenum format = m_Channels == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32;
    alBufferData(m_Buffer, format, m_Samples.data(), static_cast<ALsizei>(m_Samples.size() * sizeof(float)), m_Rate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &m_Buffer);
        m_Buffer = 0;
        return 0;
    }
    m_BufferDevice = Audio::Generation();
    return m_Buffer;
}

}  // namespace Engine
