/*
 * Encodes made-up stereo samples into sound files in memory and checks what AudioClip makes of
 * them. The tests cover the decoded format and samples, the memory a clip holds before and after
 * the mixer takes its sound, and input that must be refused with an error.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "sound_bytes.h"

using namespace Engine;

namespace {

std::vector<uint8_t> Encode(int format, const std::vector<float>& samples, int channels, int rate) {
    return Testing::EncodeSound(format, samples, channels, rate);
}

// The left channel is a sine and the right a constant, so swapped or mixed channels would show.
// The count is in frames: 22050 frames give 44100 values, which last 0.5 s at 44100 Hz.
std::vector<float> Stereo(int frames) {
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
        samples.push_back(0.5f * std::sin(0.05f * static_cast<float>(i)));
        samples.push_back(-0.25f);
    }
    return samples;
}

TEST(AudioClipTest, DecodesWavAndVorbisFromMemory) {
    const std::vector<float> samples = Stereo(22050);
    struct Case {
        const char* name;
        int format;
        float tolerance;
    };
    // One step of 16-bit PCM is 1/32768, so the WAV may be off by about two steps. Vorbis is lossy
    // and needs a far wider margin.
    const Case cases[] = {{"wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1.0f / 16000},
                          {"vorbis", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0.05f}};
    for (const Case& c : cases) {
        std::string error;
        auto clip = AudioClip::Decode(Encode(c.format, samples, 2, 44100), &error);
        ASSERT_NE(clip, nullptr) << c.name << ": " << error;
        EXPECT_EQ(clip->Channels(), 2) << c.name;
        EXPECT_EQ(clip->Frequency(), 44100) << c.name;
        EXPECT_EQ(clip->FrameCount(), 22050) << c.name;
        EXPECT_FLOAT_EQ(clip->Length(), 0.5f) << c.name;
        const std::vector<float> decoded = clip->Samples();
        ASSERT_EQ(decoded.size(), samples.size()) << c.name;
        float worst = 0;
        // The first and last 1000 values, 500 frames at each end, are left out of the comparison.
        for (size_t i = 1000; i < samples.size() - 1000; ++i)
            worst = std::max(worst, std::fabs(decoded[i] - samples[i]));
        EXPECT_LT(worst, c.tolerance) << c.name;
    }
}

// Three seconds: long enough to be decoded on a thread of its own.
TEST(AudioClipTest, OnceInTheMixerADecodedClipKeepsOnlyItsPackedBytes) {
    Audio::SetHeadless(true);
    ASSERT_TRUE(Audio::HasMixer());
    const std::vector<float> samples = Stereo(3 * 44100);
    const std::vector<uint8_t> packed = Encode(SF_FORMAT_WAV | SF_FORMAT_PCM_16, samples, 2, 44100);
    auto clip = AudioClip::Decode(packed);
    ASSERT_NE(clip, nullptr);
    // This must come before BufferId, which hands the sound to the mixer. Until then the clip
    // holds the decoded 16-bit samples, here 264600 values or 529200 bytes.
    EXPECT_GE(clip->HeldBytes(), samples.size() * sizeof(int16_t));
    EXPECT_NE(clip->BufferId(), 0u);
    EXPECT_LT(clip->HeldBytes(), packed.size() + 64);
    EXPECT_EQ(clip->BufferId(), clip->BufferId());
    // What the mixer took can still be read back, from the packed bytes.
    const std::vector<float> again = clip->Samples();
    ASSERT_EQ(again.size(), samples.size());
    EXPECT_NEAR(again[1234], samples[1234], 1.0f / 16000);
    EXPECT_EQ(clip->FrameCount(), 3 * 44100);
}

TEST(AudioClipTest, RejectsWhatIsNotASound) {
    std::vector<uint8_t> wav = Encode(SF_FORMAT_WAV | SF_FORMAT_PCM_16, Stereo(1000), 2, 44100);
    // The cases are no bytes at all, text that is no sound, and a WAV cut at 30 bytes, inside its
    // header and before any samples.
    const std::vector<std::vector<uint8_t>> bad = {{}, {'n', 'o', 'p', 'e'}, {wav.begin(), wav.begin() + 30}};
    for (const auto& bytes : bad) {
        std::string error;
        EXPECT_EQ(AudioClip::Decode(bytes, &error), nullptr) << bytes.size();
        EXPECT_FALSE(error.empty()) << bytes.size();
    }
    // This file is well formed, 600 values in 6 channels making 100 frames, but a clip does not
    // take that many channels.
    auto surround = AudioClip::Decode(Encode(SF_FORMAT_WAV | SF_FORMAT_PCM_16, std::vector<float>(600), 6, 44100));
    EXPECT_EQ(surround, nullptr);
}

}  // namespace
