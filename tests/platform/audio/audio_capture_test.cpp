#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "sound_bytes.h"

using namespace Engine;
using Testing::EncodeSound;

namespace {

constexpr int RATE = 48000;
constexpr float FRAME = 1.0f / 60.0f;

std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".wav");
}

// A rising ramp that no mixer could produce by accident.
std::vector<float> Ramp(int frames) {
    std::vector<float> samples(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        samples[static_cast<size_t>(i)] =
            0.8f * std::sin(0.0007f * static_cast<float>(i) * static_cast<float>(i) / 100);
    return samples;
}

std::vector<float> ReadLeft(const std::filesystem::path& path, SF_INFO& info) {
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
    if (!file)
        return {};
    std::vector<float> frames(static_cast<size_t>(info.frames * info.channels));
    sf_readf_float(file, frames.data(), info.frames);
    sf_close(file);
    std::vector<float> left;
    for (size_t i = 0; i < frames.size(); i += static_cast<size_t>(info.channels))
        left.push_back(frames[i]);
    return left;
}

// Where in the capture, from `from` on, the clip best lines up: the lag of greatest correlation.
size_t Align(const std::vector<float>& capture, size_t from, const std::vector<float>& clip, size_t window) {
    constexpr size_t PROBE = 4000;  // samples of the clip compared at each lag
    size_t best = from;
    double bestScore = -1;
    for (size_t lag = from; lag < from + window && lag + PROBE < capture.size(); ++lag) {
        double score = 0;
        for (size_t i = 0; i < PROBE; ++i)
            score += capture[lag + i] * clip[i];
        if (score > bestScore) {
            bestScore = score;
            best = lag;
        }
    }
    return best;
}

// The gain that best maps the clip onto the capture from an onset, and the worst error left after it; the
// first `skip` samples, where a sound before it may still be fading out, are left out.
std::pair<float, float> Fit(const std::vector<float>& capture, size_t onset, const std::vector<float>& clip,
                            size_t skip = 0) {
    double cross = 0, power = 0;
    for (size_t i = skip; i < clip.size() && onset + i < capture.size(); ++i) {
        cross += capture[onset + i] * clip[i];
        power += clip[i] * clip[i];
    }
    auto gain = static_cast<float>(cross / power);
    float worst = 0;
    for (size_t i = skip; i < clip.size() && onset + i < capture.size(); ++i)
        worst = std::max(worst, std::fabs(capture[onset + i] - gain * clip[i]));
    return {gain, worst};
}

// The largest change from one sample to the next over a stretch of the capture.
float LargestStep(const std::vector<float>& capture, size_t from, size_t to) {
    float largest = 0;
    for (size_t i = from + 1; i < to && i < capture.size(); ++i)
        largest = std::max(largest, std::fabs(capture[i] - capture[i - 1]));
    return largest;
}

TEST(AudioCaptureTest, WritesTheMixByTheSimulatedClock) {
    Audio::SetHeadless(true);
    std::vector<float> ramp = Ramp(RATE / 4);
    auto clip = AudioClip::FromSamples(ramp, 1, RATE, "ramp");
    auto path = TempPath("capture");
    ASSERT_TRUE(Audio::StartCapture(path.string()));
    auto& source = Node::Create("speaker").AddComponent<AudioSource>();
    source.SetClip(clip);
    source.Play();
    for (int i = 0; i < 30; ++i)
        World::Get().Frame(FRAME);
    source.Play();
    source.SetVolume(0.25f);  // just after Play: the second take is quieter from its first sample
    for (int i = 0; i < 30; ++i)
        World::Get().Frame(FRAME);
    Audio::StopCapture();

    SF_INFO info{};
    std::vector<float> capture = ReadLeft(path, info);
    std::filesystem::remove(path);
    EXPECT_EQ(info.samplerate, RATE);
    EXPECT_EQ(info.channels, 2);
    EXPECT_NEAR(static_cast<double>(info.frames), 1.0 * RATE, 2);

    const auto frameSamples = static_cast<size_t>(RATE * FRAME);
    size_t first = Align(capture, 0, ramp, 2 * frameSamples);
    EXPECT_EQ(first, 0u);
    auto [loud, loudError] = Fit(capture, first, ramp);
    EXPECT_GT(loud, 0.5f);
    EXPECT_LT(loudError, 0.01f);
    size_t second = Align(capture, 30 * frameSamples - frameSamples, ramp, 2 * frameSamples);
    EXPECT_EQ(second, 30 * frameSamples);
    auto [quiet, quietError] = Fit(capture, second, ramp, static_cast<size_t>(0.005 * RATE) + 1);
    EXPECT_NEAR(quiet / loud, 0.25f, 0.01f);
    EXPECT_LT(quietError, 0.01f);
}

// A sound stopped, restarted or destroyed in the middle of a wave does not jump to silence, which clicks: it
// fades out within a few milliseconds, and is silent after them.
TEST(AudioCaptureTest, ASoundTakenAwayMidWaveFadesOutWithinMilliseconds) {
    Audio::SetHeadless(true);
    constexpr float HERTZ = 440;
    constexpr float AMPLITUDE = 0.8f;
    std::vector<float> tone(static_cast<size_t>(RATE));
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = AMPLITUDE * std::sin(2 * std::numbers::pi_v<float> * HERTZ * static_cast<float>(i) / RATE);
    auto path = TempPath("fade");
    ASSERT_TRUE(Audio::StartCapture(path.string()));
    Node& node = Node::Create("speaker");
    auto& source = node.AddComponent<AudioSource>();
    source.SetPlayOnWake(false);
    source.SetClip(AudioClip::FromSamples(tone, 1, RATE));
    auto frames = [](int count) {
        for (int i = 0; i < count; ++i)
            World::Get().Frame(FRAME);
    };
    source.Play();
    frames(10);
    source.Stop();  // at 10 frames
    frames(10);
    source.Play();
    frames(10);
    source.Play();  // restarted at 30 frames
    frames(10);
    Node::DestroyImmediate(node);  // while sounding, at 40 frames
    frames(10);
    Audio::StopCapture();

    SF_INFO info{};
    std::vector<float> capture = ReadLeft(path, info);
    std::filesystem::remove(path);
    const auto frameSamples = static_cast<size_t>(RATE * FRAME);
    const auto fade = static_cast<size_t>(0.005 * RATE) + 1;
    // The tone's own steps, and a little for the ramp of the fade.
    const float toneStep = 2 * std::numbers::pi_v<float> * HERTZ / RATE * AMPLITUDE;
    float gain = Fit(capture, 0, std::vector<float>(tone.begin(), tone.begin() + 5 * frameSamples)).first;
    ASSERT_GT(gain, 0.1f);
    EXPECT_LT(LargestStep(capture, 0, capture.size()), 1.2f * toneStep * gain);
    for (size_t taken : {10 * frameSamples, 40 * frameSamples}) {
        EXPECT_GT(LargestStep(capture, taken, taken + fade / 2), 0.001f) << "fading at " << taken;
        EXPECT_LT(LargestStep(capture, taken + fade, taken + 10 * frameSamples), 1e-5f) << "silent after " << taken;
    }
}

TEST(AudioCaptureTest, ListenerVolumeScalesTheMix) {
    Audio::SetHeadless(true);
    std::vector<float> ramp = Ramp(RATE / 10);
    auto path = TempPath("listener");
    ASSERT_TRUE(Audio::StartCapture(path.string()));
    AudioListener::SetVolume(0.5f);
    auto& source = Node::Create("speaker").AddComponent<AudioSource>();
    source.SetClip(AudioClip::FromSamples(ramp, 1, RATE));
    source.Play();
    for (int i = 0; i < 10; ++i)
        World::Get().Frame(FRAME);
    Audio::StopCapture();
    AudioListener::SetVolume(1);  // for the tests after this one in the same run
    SF_INFO info{};
    std::vector<float> capture = ReadLeft(path, info);
    std::filesystem::remove(path);
    auto [gain, error] = Fit(capture, Align(capture, 0, ramp, RATE / 30), ramp);
    EXPECT_GT(gain, 0.25f);
    EXPECT_LT(gain, 0.5f);
    EXPECT_LT(error, 0.01f);
}

// Music is streamed: the clip keeps only its packed bytes, and what is heard is every sample in order, across
// the buffers it is fed in and round the loop without a gap, ending when the clip ends.
TEST(AudioCaptureTest, AStreamedClipPlaysWholeLoopsSeamlesslyAndEnds) {
    Audio::SetHeadless(true);
    constexpr float SECONDS = 9;  // long enough to be streamed
    std::vector<float> ramp = Ramp(static_cast<int>(SECONDS * RATE));
    std::vector<uint8_t> packed = EncodeSound(SF_FORMAT_WAV | SF_FORMAT_PCM_16, ramp, 1, RATE);
    auto clip = AudioClip::Decode(packed);
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(clip->IsStreamed());
    auto path = TempPath("stream");
    ASSERT_TRUE(Audio::StartCapture(path.string()));
    auto& source = Node::Create("speaker").AddComponent<AudioSource>();
    source.SetPlayOnWake(false);
    source.SetClip(clip);
    int completions = 0;
    source.OnCompleted.Subscribe([&completions](AudioSource&) { ++completions; });
    source.SetLoop(true);
    source.Play();
    const int loopFrames = static_cast<int>((SECONDS + 1) / FRAME);
    for (int i = 0; i < loopFrames; ++i)
        World::Get().Frame(FRAME);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), loopFrames * FRAME - SECONDS, 0.05f);  // once round, and a second into the next
    EXPECT_EQ(clip->HeldBytes(), packed.size());                      // nothing decoded whole
    source.Stop();
    EXPECT_EQ(completions, 1);
    Audio::StopCapture();

    SF_INFO info{};
    std::vector<float> capture = ReadLeft(path, info);
    std::filesystem::remove(path);
    size_t onset = Align(capture, 0, ramp, RATE / 30);
    EXPECT_EQ(onset, 0u);
    auto [gain, error] = Fit(capture, onset, ramp);
    EXPECT_GT(gain, 0.5f);
    EXPECT_LT(error, 0.01f);
    std::vector<float> start(ramp.begin(), ramp.begin() + RATE / 2);
    auto [again, againError] = Fit(capture, onset + ramp.size(), start);
    EXPECT_NEAR(again, gain, 0.01f);
    EXPECT_LT(againError, 0.01f);

    // Not looping, it ends with the clip; set to a time, it goes on from there.
    source.SetLoop(false);
    source.Play();
    World::Get().Frame(FRAME);
    source.SetTime(SECONDS - 2);
    World::Get().Frame(FRAME);
    EXPECT_NEAR(source.Time(), SECONDS - 2 + FRAME, 0.05f);
    int frames = 0;
    while (source.IsPlaying() && frames < 600) {
        World::Get().Frame(FRAME);
        ++frames;
    }
    EXPECT_EQ(completions, 2);
    EXPECT_NEAR(frames * FRAME, 2.0f, 0.1f);
}

TEST(AudioCaptureTest, RefusesAPathItCannotWrite) {
    Audio::SetHeadless(true);
    std::string error;
    EXPECT_FALSE(Audio::StartCapture("/nonexistent-folder/out.wav", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Audio::IsCapturing());
}

}  // namespace
