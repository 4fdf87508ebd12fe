/*
 * Builds synthetic clips in memory and checks which problems the sound checker reports for them. A
 * faded sine serves as the good clip, and a table of cases damages it in one way at a time, so
 * each complaint can be tied to its cause. Further tests cover the join of a looping clip and
 * loudness measured with silence around the tone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "sound/sound.h"

namespace {

constexpr double SECONDS = 0.5;

/// A 440 Hz tone near the effect loudness, faded at both ends, then spoilt by the case under test.
Sound::Pcm Tone(double amplitude, const std::function<void(std::vector<float>&)>& spoil) {
    Sound::Pcm pcm;
    const size_t frames = static_cast<size_t>(SECONDS * Sound::SAMPLE_RATE);
    const size_t fade = Sound::SAMPLE_RATE / 100;
    for (size_t i = 0; i < frames; ++i) {
        // Ramps linearly from 0 at the first and last sample to 1 after a hundredth of a second,
        // so the unspoilt tone neither starts nor ends with a jump.
        const double edge = std::min(1.0, static_cast<double>(std::min(i, frames - 1 - i)) / static_cast<double>(fade));
        const double phase = 2.0 * std::numbers::pi * 440.0 * static_cast<double>(i) / Sound::SAMPLE_RATE;
        pcm.samples.push_back(static_cast<float>(amplitude * edge * std::sin(phase)));
    }
    // Runs after the fade, so a fault placed at either edge keeps its full size.
    spoil(pcm.samples);
    return pcm;
}

bool Mentions(const std::vector<std::string>& problems, const std::string& word) {
    for (const std::string& problem : problems) {
        if (problem.find(word) != std::string::npos) {
            return true;
        }
    }
    return false;
}

struct Case {
    const char* name;
    double amplitude;
    std::function<void(std::vector<float>&)> spoil;
    const char* problem;  // a word of the one problem expected; empty for none
};

TEST(SoundChecks, FindEachFaultAndPassAGoodClip) {
    const double good = 0.17;  // about -18 dB loudness for a sine
    const Case cases[] = {
        {"clean", good, [](std::vector<float>&) {}, ""},
        {"clipped", good, [](std::vector<float>& s) { std::fill_n(s.begin() + 1000, 20, 1.0f); }, "clip"},
        {"peak just over the ceiling", good, [](std::vector<float>& s) { s[s.size() / 2] = 0.9f; }, "clip"},
        {"starts abruptly", good,
         [](std::vector<float>& s) {
             // 0.15 stays below the tone's own 0.17 peak, so the abrupt start is the only fault
             // added.
             for (size_t i = 0; i < 400; ++i)
                 s[i] = 0.15f;
         },
         "starts"},
        {"cut off at the end", good, [](std::vector<float>& s) { s.back() = 0.1f; }, "ends"},
        {"far too quiet", 0.01, [](std::vector<float>&) {}, "loudness"},
        {"far too loud", 0.8, [](std::vector<float>&) {}, "loudness"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> problems = Sound::Check(Tone(c.amplitude, c.spoil), Sound::Kind::Effect);
        if (std::string(c.problem).empty()) {
            EXPECT_TRUE(problems.empty()) << c.name << ": " << (problems.empty() ? "" : problems[0]);
        } else {
            EXPECT_EQ(problems.size(), 1u) << c.name;
            EXPECT_TRUE(Mentions(problems, c.problem)) << c.name << ": " << (problems.empty() ? "none" : problems[0]);
        }
    }
}

TEST(SoundChecks, ALoopMustJoinWithoutAJump) {
    // 441 Hz fits exactly 441 cycles in a second: that loop joins; cutting a few samples off breaks the join.
    Sound::Pcm loop;
    loop.loops = true;
    for (int i = 0; i < Sound::SAMPLE_RATE; ++i) {
        // A cosine starts at its 0.17 peak, so this clip has no silent edges; the sample after the
        // last would equal the first.
        loop.samples.push_back(
            static_cast<float>(0.17 * std::cos(2.0 * std::numbers::pi * 441.0 * i / Sound::SAMPLE_RATE)));
    }
    EXPECT_TRUE(Sound::Check(loop, Sound::Kind::Effect).empty());
    loop.samples.resize(loop.samples.size() - 25);
    EXPECT_TRUE(Mentions(Sound::Check(loop, Sound::Kind::Effect), "loop"));
}

TEST(SoundChecks, LoudnessIgnoresSilenceAroundTheSound) {
    const Sound::Pcm tone = Tone(0.17, [](std::vector<float>&) {});
    Sound::Pcm padded = tone;
    // With a second of silence on each side, the half-second tone fills a fifth of the clip; a
    // plain average over everything would read about 7 dB lower, far outside the 0.5 tolerance.
    padded.samples.insert(padded.samples.begin(), Sound::SAMPLE_RATE, 0.0f);
    padded.samples.insert(padded.samples.end(), Sound::SAMPLE_RATE, 0.0f);
    EXPECT_NEAR(Sound::Loudness(padded), Sound::Loudness(tone), 0.5);
    // A sine's RMS is its amplitude over the root of 2: 0.17 gives 0.120, or -18.4 dB. The short
    // fades lower that by only about 0.1 dB.
    EXPECT_NEAR(Sound::Loudness(tone), 20 * std::log10(0.17 / std::sqrt(2.0)), 0.5);
}

}  // namespace
