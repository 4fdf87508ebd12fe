#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"

using namespace Engine;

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

// The gain that best maps the clip onto the capture from an onset, and the worst error left after it.
std::pair<float, float> Fit(const std::vector<float>& capture, size_t onset, const std::vector<float>& clip) {
    double cross = 0, power = 0;
    for (size_t i = 0; i < clip.size() && onset + i < capture.size(); ++i) {
        cross += capture[onset + i] * clip[i];
        power += clip[i] * clip[i];
    }
    auto gain = static_cast<float>(cross / power);
    float worst = 0;
    for (size_t i = 0; i < clip.size() && onset + i < capture.size(); ++i)
        worst = std::max(worst, std::fabs(capture[onset + i] - gain * clip[i]));
    return {gain, worst};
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
    auto [quiet, quietError] = Fit(capture, second, ramp);
    EXPECT_NEAR(quiet / loud, 0.25f, 0.01f);
    EXPECT_LT(quietError, 0.01f);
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
    SF_INFO info{};
    std::vector<float> capture = ReadLeft(path, info);
    std::filesystem::remove(path);
    auto [gain, error] = Fit(capture, Align(capture, 0, ramp, RATE / 30), ramp);
    EXPECT_GT(gain, 0.25f);
    EXPECT_LT(gain, 0.5f);
    EXPECT_LT(error, 0.01f);
}

TEST(AudioCaptureTest, RefusesAPathItCannotWrite) {
    Audio::SetHeadless(true);
    std::string error;
    EXPECT_FALSE(Audio::StartCapture("/nonexistent-folder/out.wav", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Audio::IsCapturing());
}

}  // namespace
