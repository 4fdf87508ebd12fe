/*
 * Feeds synthetic recordings with known levels to the loudness meter and compares its readings
 * with figures worked out by hand. Each test starts from an empty recording, appends tones or
 * noise as interleaved samples, sometimes damages them on purpose, and measures the result once it
 * is complete. Between them the tests cover gated loudness, short peaks, clicks and clipping.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>

#include "sound/meter.h"

namespace {

constexpr int RATE = 48000;

/// Seconds of a sine in every channel, at a peak amplitude, appended to a recording.
void AddTone(Sound::Recording& recording, double seconds, double amplitude, double hertz = 997.0) {
    const auto frames = static_cast<size_t>(seconds * RATE);
    // The phase runs on from the frames already present, so a second tone joins the first without
    // a jump that could be read as a click. The changes of amplitude below fall on whole or half
    // cycles, where the sine is zero: 997 Hz after 20.5 s has made 20438.5 cycles.
    const size_t start = recording.samples.size() / static_cast<size_t>(recording.channels);
    for (size_t i = 0; i < frames; ++i) {
        const double phase = 2.0 * std::numbers::pi * hertz * static_cast<double>(start + i) / RATE;
        for (int channel = 0; channel < recording.channels; ++channel)
            recording.samples.push_back(static_cast<float>(amplitude * std::sin(phase)));
    }
}

Sound::Recording Empty(int channels) {
    Sound::Recording recording;
    recording.rate = RATE;
    recording.channels = channels;
    return recording;
}

}  // namespace

TEST(SoundMeter, ReadsTheReferenceLevelsAndGatesOutSilenceAndQuietStretches) {
    struct Case {
        const char* name;
        int channels;
        std::function<void(Sound::Recording&)> fill;
        double lufs;
        double silentShare;
    };
    // The power of the channels adds up: a peak of 0.1 reads -23.01 in one channel, and the second
    // adds 3.01, which gives -20.
    const Case cases[] = {
        // A full-scale 1 kHz sine in one channel is the meter's reference, -3.01; half as high is 6 dB less.
        {"half scale, one channel", 1, [](Sound::Recording& r) { AddTone(r, 5, 0.5); }, -9.03, 0.0},
        {"-20 dB in both channels", 2, [](Sound::Recording& r) { AddTone(r, 5, 0.1); }, -20.0, 0.0},
        {"half of it silence", 2,
         [](Sound::Recording& r) {
             AddTone(r, 10, 0.1);
             AddTone(r, 10, 0.0);
         },
         -20.0, 0.5},
        // Ungated the mean would be -23; the stretch 20 dB quieter falls under the relative gate.
        {"a quiet stretch", 2,
         [](Sound::Recording& r) {
             AddTone(r, 10, 0.1);
             // Quiet is not silent: this stretch drops out of the loudness yet adds nothing to the
             // silent share.
             AddTone(r, 10, 0.01);
         },
         -20.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sound::Recording recording = Empty(c.channels);
        c.fill(recording);
        const Sound::Reading reading = Sound::Measure(recording);
        EXPECT_NEAR(reading.integratedLufs, c.lufs, 0.1);
        EXPECT_NEAR(reading.silentShare, c.silentShare, 0.03);
        EXPECT_EQ(reading.clippedSamples, 0);
        EXPECT_TRUE(reading.clickTimes.empty());
    }
}

// In both channels a peak of 0.5 reads about -6 and 0.05 about -26. The half-second burst fills a
// 400 ms momentary window, but only a sixth of a 3 s short-term one, which therefore lands near
// -13.6. Over the whole 40.5 s the mean is near -22.6, so the three readings must come out well
// apart.
TEST(SoundMeter, TheLoudestMomentsShowABurstThatTheWholeHides) {
    Sound::Recording recording = Empty(2);
    AddTone(recording, 20, 0.05);
    AddTone(recording, 0.5, 0.5);
    AddTone(recording, 20, 0.05);
    const Sound::Reading reading = Sound::Measure(recording);
    EXPECT_NEAR(reading.momentaryMaxLufs, -6.0, 0.2);
    EXPECT_GT(reading.integratedLufs, -26.1);
    EXPECT_LT(reading.integratedLufs, reading.momentaryMaxLufs - 10);
    EXPECT_GT(reading.shortTermMaxLufs, reading.integratedLufs + 5);
    EXPECT_LT(reading.shortTermMaxLufs, reading.momentaryMaxLufs - 5);
}

TEST(SoundMeter, FindsClicksAndClippingButNotLoudNoise) {
    Sound::Recording clicked = Empty(2);
    AddTone(clicked, 3, 0.2, 440);
    // The step sits in the left channel alone and lasts 2400 frames, or 0.05 s. The sum peaks at
    // 0.45, far from clipping.
    for (size_t frame = 72000; frame < 72000 + 2400; ++frame)  // a voice cut off at 1.5 s leaves a step
        clicked.samples[frame * 2] += 0.25f;
    const Sound::Reading click = Sound::Measure(clicked);
    ASSERT_EQ(click.clickTimes.size(), 2u);  // where the step goes up and where it comes down
    EXPECT_NEAR(click.clickTimes[0], 1.5, 0.001);
    EXPECT_NEAR(click.clickTimes[1], 1.55, 0.001);

    Sound::Recording clipped = Empty(1);
    // A sine of peak 1.2 spends about 37% of its time beyond full scale, so roughly 17,900 of the
    // 48,000 samples are flattened.
    AddTone(clipped, 1, 1.2);
    for (float& sample : clipped.samples)
        sample = std::clamp(sample, -1.0f, 1.0f);
    EXPECT_GT(Sound::Measure(clipped).clippedSamples, 1000);

    Sound::Recording noise = Empty(2);
    // The fixed seed repeats the same noise on every run.
    std::mt19937 random(5);
    std::normal_distribution<float> gauss(0.0f, 0.15f);
    for (int i = 0; i < 2 * 3 * RATE; ++i)
        noise.samples.push_back(std::clamp(gauss(random), -0.99f, 0.99f));
    const Sound::Reading hiss = Sound::Measure(noise);
    // The message is built only on failure, when the list has a first element to show.
    EXPECT_TRUE(hiss.clickTimes.empty()) << hiss.clickTimes.size() << " clicks, the first at " << hiss.clickTimes[0];
    EXPECT_EQ(hiss.clippedSamples, 0);
}
