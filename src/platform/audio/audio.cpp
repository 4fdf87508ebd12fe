#include "platform/audio/audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_stream.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/world.h"

namespace Engine {
namespace {

constexpr int LOOPBACK_RATE = 48000;  // frames per second
constexpr int LOOPBACK_CHANNELS = 2;
constexpr int64_t MIX_CHUNK_FRAMES = 4096;  // frames rendered per call, to bound the scratch buffer
// No sound goes through an effect, and the mixer sets aside room in each of its voices for every send it is
// allowed (some 0.4 MB a send over its 256 voices), so none is asked for.
constexpr ALCint AUXILIARY_SENDS = 0;
// A voice taken away while it sounds fades to silence over this long. The mixer ramps a change of gain over
// the next block it renders: the loopback output renders the fade as a block of its own; on speakers the
// voice is left to fade for a few of the device's blocks.
constexpr double FADE_SECONDS = 0.005;
constexpr double SPEAKER_FADE_SECONDS = 0.1;
// Beyond this many voices fading at once, a voice is cut: a storm of restarts must not use up the mixer.
constexpr size_t MAX_FADING = 48;

struct FadingVoice {
    unsigned Voice = 0;
    std::shared_ptr<AudioClip> Clip;  // its buffer stays until the voice lets go of it
    std::unique_ptr<AudioStream> Stream;
    double Until = 0;  // sound clock when it is silent
};

struct Mixer {
    AudioOutput Output = AudioOutput::None;
    ALCdevice* Device = nullptr;
    ALCcontext* Context = nullptr;
    int Rate = LOOPBACK_RATE;
    double Clock = 0;         // seconds of sound time asked for
    int64_t MixedFrames = 0;  // loopback frames rendered
    std::vector<float> Scratch;
    SNDFILE* Capture = nullptr;
    std::vector<AudioSource*> Sources;  // playing, paused or pending
    std::vector<FadingVoice> Fading;
    uint64_t Generation = 1;

    ~Mixer();
};

bool s_Headless = false;
bool s_Opened = false;
Mixer s_Mixer;

Mixer::~Mixer() {
    if (Capture)
        sf_close(Capture);  // a capture still open at exit is finished, not left without its header
    // Clips and sources that outlive this see generation 0 and leave the mixer alone.
    s_Opened = false;
    alcMakeContextCurrent(nullptr);
    if (Context)
        alcDestroyContext(Context);
    if (Device)
        alcCloseDevice(Device);
}

bool HeadlessByEnvironment() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0);
}

bool OpenSpeakers(Mixer& mixer) {
    mixer.Device = alcOpenDevice(nullptr);
    if (!mixer.Device)
        return false;
    const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, AUXILIARY_SENDS, 0};
    mixer.Context = alcCreateContext(mixer.Device, attributes);
    if (!mixer.Context || !alcMakeContextCurrent(mixer.Context)) {
        if (mixer.Context)
            alcDestroyContext(mixer.Context);
        alcCloseDevice(mixer.Device);
        mixer.Device = nullptr;
        mixer.Context = nullptr;
        return false;
    }
    ALCint rate = 0;
    alcGetIntegerv(mixer.Device, ALC_FREQUENCY, 1, &rate);
    mixer.Rate = rate > 0 ? rate : LOOPBACK_RATE;
    mixer.Output = AudioOutput::Speakers;
    return true;
}

bool OpenLoopback(Mixer& mixer) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
        return false;
    mixer.Device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!mixer.Device)
        return false;
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 LOOPBACK_RATE,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_MAX_AUXILIARY_SENDS,
                                 AUXILIARY_SENDS,
                                 0};
    if (!alcIsRenderFormatSupportedSOFT(mixer.Device, LOOPBACK_RATE, ALC_STEREO_SOFT, ALC_FLOAT_SOFT) ||
        !(mixer.Context = alcCreateContext(mixer.Device, attributes)) || !alcMakeContextCurrent(mixer.Context)) {
        if (mixer.Context)
            alcDestroyContext(mixer.Context);
        alcCloseDevice(mixer.Device);
        mixer.Device = nullptr;
        mixer.Context = nullptr;
        return false;
    }
    mixer.Rate = LOOPBACK_RATE;
    mixer.Output = AudioOutput::Loopback;
    return true;
}

void WriteCapture(Mixer& mixer, const float* frames, int64_t count) {
    if (mixer.Capture && sf_writef_float(mixer.Capture, frames, count) != count) {
        Log::Error("Audio capture stopped: {}", sf_strerror(mixer.Capture));
        sf_close(mixer.Capture);
        mixer.Capture = nullptr;
    }
}

void Silence(FadingVoice& fading) {
    fading.Stream.reset();  // first: it lets go of the voice
    alSourceStop(fading.Voice);
    alSourcei(fading.Voice, AL_BUFFER, 0);
    alDeleteSources(1, &fading.Voice);
}

// Stops the fading voices that are silent by now, or all of them.
void StopFaded(Mixer& mixer, bool all) {
    std::erase_if(mixer.Fading, [&mixer, all](FadingVoice& fading) {
        if (!all && fading.Until > mixer.Clock)
            return false;
        Silence(fading);
        return true;
    });
}

// Renders the loopback output up to the sound clock. Voices fading out have a block of their own, the length
// of the fade, and are stopped after it.
void Render(Mixer& mixer) {
    auto target = static_cast<int64_t>(std::llround(mixer.Clock * mixer.Rate));
    mixer.Scratch.resize(static_cast<size_t>(MIX_CHUNK_FRAMES * LOOPBACK_CHANNELS));
    const auto fadeFrames = static_cast<int64_t>(std::ceil(FADE_SECONDS * mixer.Rate));
    while (mixer.MixedFrames < target) {
        int64_t count = std::min(MIX_CHUNK_FRAMES, target - mixer.MixedFrames);
        bool fading = !mixer.Fading.empty();
        if (fading)
            count = std::min(count, fadeFrames);
        alcRenderSamplesSOFT(mixer.Device, mixer.Scratch.data(), static_cast<ALCsizei>(count));
        WriteCapture(mixer, mixer.Scratch.data(), count);
        mixer.MixedFrames += count;
        if (fading)
            StopFaded(mixer, true);
    }
}

Mixer& Open() {
    if (s_Opened)
        return s_Mixer;
    s_Opened = true;
    bool headless = s_Headless || HeadlessByEnvironment();
    if (!headless && OpenSpeakers(s_Mixer)) {
        Log::Info("Audio: playing on {}", alcGetString(s_Mixer.Device, ALC_DEVICE_SPECIFIER));
    } else if (OpenLoopback(s_Mixer)) {
        if (!headless)
            Log::Warning("Audio: no sound device; playing silently");
    } else {
        Log::Warning("Audio: no mixer could be opened; playing silently");
    }
    if (s_Mixer.Context)
        alListenerf(AL_GAIN, AudioListener::Volume());
    World::Get().AddPhase(FramePhase::EndOfFrame, [] { Audio::Mix(); });
    return s_Mixer;
}

bool IsTracked(const Mixer& mixer, const AudioSource* source) {
    return std::find(mixer.Sources.begin(), mixer.Sources.end(), source) != mixer.Sources.end();
}

}  // namespace

void Audio::SetHeadless(bool headless) {
    s_Headless = headless;
}

AudioOutput Audio::Output() {
    return Open().Output;
}

int Audio::OutputRate() {
    return Open().Rate;
}

int Audio::OutputChannels() {
    return LOOPBACK_CHANNELS;
}

int64_t Audio::MixedFrames() {
    return Open().MixedFrames;
}

double Audio::Clock() {
    return Open().Clock;
}

uint64_t Audio::Generation() {
    return s_Opened ? s_Mixer.Generation : 0;
}

bool Audio::HasMixer() {
    return Open().Context != nullptr;
}

bool Audio::StartCapture(const std::string& path, std::string* error) {
    Mixer& mixer = Open();
    auto fail = [error](std::string why) {
        Log::Error("Audio capture: {}", why);
        if (error)
            *error = std::move(why);
        return false;
    };
    if (mixer.Output != AudioOutput::Loopback)
        return fail("only the headless output can be captured");
    StopCapture();
    SF_INFO info{};
    info.samplerate = mixer.Rate;
    info.channels = LOOPBACK_CHANNELS;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    mixer.Capture = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!mixer.Capture)
        return fail("cannot write " + path + ": " + sf_strerror(nullptr));
    // Mixed floats may overshoot 1 where sounds add up; clip them rather than let them wrap round.
    sf_command(mixer.Capture, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    return true;
}

void Audio::StopCapture() {
    if (s_Opened && s_Mixer.Capture) {
        sf_close(s_Mixer.Capture);
        s_Mixer.Capture = nullptr;
    }
}

bool Audio::IsCapturing() {
    return s_Opened && s_Mixer.Capture != nullptr;
}

void Audio::Track(AudioSource& source) {
    Mixer& mixer = Open();
    if (!IsTracked(mixer, &source))
        mixer.Sources.push_back(&source);
}

void Audio::Untrack(AudioSource& source) {
    if (s_Opened)
        std::erase(s_Mixer.Sources, &source);
}

void Audio::FadeOut(unsigned voice, std::shared_ptr<AudioClip> clip, std::unique_ptr<AudioStream> stream) {
    Mixer& mixer = Open();
    FadingVoice fading{voice, std::move(clip), std::move(stream), mixer.Clock + SPEAKER_FADE_SECONDS};
    if (mixer.Fading.size() >= MAX_FADING) {
        Silence(fading);
        return;
    }
    alSourcef(voice, AL_GAIN, 0);
    mixer.Fading.push_back(std::move(fading));
}

void Audio::ApplyListenerVolume(float volume) {
    if (s_Opened && s_Mixer.Context)
        alListenerf(AL_GAIN, volume);
}

// Once a frame: start what was asked for, mix up to this frame's time, then report the clips that ended.
void Audio::Mix() {
    Mixer& mixer = s_Mixer;
    mixer.Clock += Time::UnscaledDeltaTime();
    std::vector<AudioSource*> sources = mixer.Sources;
    for (AudioSource* source : sources)
        if (IsTracked(mixer, source)) {
            if (source->m_Pending && mixer.Clock >= source->m_PlayAt)
                source->Flush();
            source->Feed();
        }
    if (mixer.Output == AudioOutput::Loopback)
        Render(mixer);
    else
        StopFaded(mixer, false);
    // A completion handler may play, stop or destroy any source, so each is checked again before use.
    sources = mixer.Sources;
    for (AudioSource* source : sources)
        if (IsTracked(mixer, source) && source->Poll())
            source->Finish();
}

}  // namespace Engine
