/*
 * Turns packed sound bytes or float samples into 16-bit clips, and copies them into an OpenAL
 * buffer on first use. Decode picks one of three routes by length: short sounds are decoded at
 * once, those over 2 seconds on a separate thread, and those over 8 seconds stay packed for
 * streaming. The const readers share mutable state: each calls FinishDecoding before it touches
 * m_Samples, and BufferId empties m_Samples once OpenAL has its copy and the packed bytes can
 * rebuild it.
 */
#include "platform/audio/audio_clip.h"

#include "platform/assets/asset_readers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>

#include "platform/audio/audio.h"
#include "platform/audio/sound_file.h"
#include "platform/scene/schema.h"

namespace Engine {
namespace {

constexpr int MAX_CHANNELS = 2;
constexpr float LONG_CLIP_SECONDS = 2.0f;      // longer sounds decode off the main thread
constexpr float STREAMED_CLIP_SECONDS = 8.0f;  // longer ones (music) are never decoded whole to be played
constexpr float PCM_SCALE = 32767.0f;          // full scale of a 16-bit sample

std::shared_ptr<AudioClip> Fail(std::string* error, std::string why) {
    if (error)
        *error = std::move(why);
    return nullptr;
}

// Opens a decoder of its own over the bytes, so it shares no read position with the caller and can
// run on another thread. Bytes that cannot be opened give an empty vector.
std::vector<int16_t> DecodePcm(std::span<const uint8_t> bytes) {
    SoundFile sound;
    return sound.Open(bytes) ? sound.ReadAll() : std::vector<int16_t>();
}

}  // namespace

ENGINE_REGISTER(AudioClip, "Engine.AudioClip");

void AudioClip::Describe(Schema<AudioClip>&) {
    AssetReaders::Register("Engine.AudioClip", [](const Bytes& bytes, std::string& error) -> std::shared_ptr<Asset> {
        return Decode(bytes, &error);
    });
}

AudioClip::~AudioClip() {
    // A buffer id means something only to the mixer generation that made it, so an id from an
    // earlier generation is dropped rather than deleted.
    if (m_Buffer && m_BufferDevice == Audio::Generation())
        alDeleteBuffers(1, &m_Buffer);
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::span<const uint8_t> bytes, std::string* error) {
    SoundFile sound;
    if (!sound.Open(bytes, error))
        return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->m_Channels = sound.Channels();
    clip->m_Rate = sound.Rate();
    clip->m_Frames = sound.Frames();
    // The clip needs its own copy, because the decoding thread, streams and later rebuilds read
    // these bytes after the caller's span may be gone. IsStreamed tests m_Packed too, so this
    // comes before that check.
    clip->m_Packed.assign(bytes.begin(), bytes.end());
    // A streamed sound is decoded a little at a time as it plays, by each source that plays it.
    if (clip->IsStreamed())
        return clip;
    if (clip->m_Frames > static_cast<int64_t>(LONG_CLIP_SECONDS * static_cast<float>(clip->m_Rate))) {
        // A long sound decodes on a thread of its own, so that the frame loading it does not wait;
        // the clip's end waits for it.
        clip->m_Decoding = std::async(std::launch::async, DecodePcm, std::span<const uint8_t>(clip->m_Packed));
        return clip;
    }
    clip->m_Samples = sound.ReadAll();
    if (clip->m_Samples.empty() && clip->m_Frames > 0)
        return Fail(error, "the sound could not be decoded");
    // The count announced by the file can differ from what was read, so length follows the samples
    // really held.
    clip->m_Frames = static_cast<int64_t>(clip->m_Samples.size()) / clip->m_Channels;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<float> interleaved, int channels, int rate,
                                                  std::string name) {
    auto clip = std::make_shared<AudioClip>();
    clip->m_Channels = std::clamp(channels, 1, MAX_CHANNELS);
    clip->m_Rate = std::max(rate, 1);
    // Integer division drops an incomplete last frame: 5 samples in stereo make 2 frames, and the
    // fifth sample is ignored.
    clip->m_Frames = static_cast<int64_t>(interleaved.size()) / clip->m_Channels;
    clip->m_Samples.reserve(static_cast<size_t>(clip->m_Frames * clip->m_Channels));
    for (size_t i = 0; i < static_cast<size_t>(clip->m_Frames * clip->m_Channels); ++i)
        clip->m_Samples.push_back(SoundFile::ToPcm(interleaved[i]));
    clip->SetName(std::move(name));
    return clip;
}

void AudioClip::FinishDecoding() const {
    // get() leaves the future invalid, so only the first call takes the result and later calls
    // leave m_Samples alone.
    if (m_Decoding.valid())
        m_Samples = m_Decoding.get();
}

bool AudioClip::IsStreamed() const {
    // A clip made from samples has no packed bytes to stream from, so it never streams, however
    // long. At 44100 Hz the limit is 352800 frames, and a clip of exactly that many is still
    // played whole.
    return !m_Packed.empty() && m_Frames > static_cast<int64_t>(STREAMED_CLIP_SECONDS * static_cast<float>(m_Rate));
}

size_t AudioClip::HeldBytes() const {
    FinishDecoding();
    return m_Samples.capacity() * sizeof(int16_t) + m_Packed.capacity();
}

std::vector<int16_t> AudioClip::PcmSamples() const {
    FinishDecoding();
    // No samples but some packed bytes means the mixer has taken them or the clip is streamed.
    // They are then decoded afresh for this caller and not stored.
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
    // OpenAL keeps the first error until it is read, so this one check covers both making the
    // buffer and filling it.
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
