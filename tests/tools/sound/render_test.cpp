/*
 * Renders small sources written to a temporary folder and checks the samples, the encoded Ogg and
 * the error texts. Most tests go through the public render call with a path, as the kind of source
 * is told by its file ending; the instrument test calls the score loader and renderer directly. A
 * voice file must lie beside the sound that refers to it, so it is written before the render.
 * Sample arrays from scores are interleaved stereo, which is why frame positions are doubled when
 * indexing.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "sound/score.h"
#include "sound/score_renderer.h"
#include "sound/sound.h"
#include "temp_source.h"

namespace {

// Has both a pitched wave and noise, since noise is where a random seed that differs between
// renders would show.
constexpr const char* BLIP = R"(kind: effect
parts:
  - wave: square
    length: 0.3
    pitch: [300, 900]
    lowpass: [5000, 1200]
    envelope: [0.01, 0.05, 0.6, 0.1]
  - wave: noise
    at: 0.1
    length: 0.2
    highpass: 2000
    gain: -12
    repeat: 2
    every: 0.1
)";

constexpr const char* VOICE = "pitch: 420\nformants: 1.4\nvibrato: [6, 0.3]\n";
// Refers to the voice by file name, so the tests must write it under exactly this name.
constexpr const char* BABBLE =
    "kind: voice\nvoice: baby.voice.yaml\nparts:\n  - say: \"ba bu ma:0.25 _ hai\"\n"
    "    pitch: [1, 1.3, 0.9]\n";

// Two bars that loop, with a long note held over the join, so that its ringing must be folded onto the start.
constexpr const char* LOOP = R"(tempo: 120
loop: true
bars: 2
instruments:
  strings: {program: 48}
  bass: {program: 32}
tracks:
  - instrument: strings
    notes: "r:4 | c5+e5:4 |"
    gate: 1.25
  - instrument: bass
    notes: "r:4 | c3:2 g2 |"
)";

TEST(SoundRender, SameSourceSameBytes) {
    const SoundTests::TempSources sources;
    sources.Write("baby.voice.yaml", VOICE);
    for (const std::string& path : {sources.Write("blip.sound.yaml", BLIP), sources.Write("babble.sound.yaml", BABBLE),
                                    sources.Write("loop.music.yaml", LOOP)}) {
        std::string error;
        const Sound::Pcm first = Sound::Render(path, &error);
        ASSERT_EQ(error, "");
        const Sound::Pcm second = Sound::Render(path, &error);
        // Samples are compared before encoding, so a failure here points at the renderer and one
        // below at the encoder.
        ASSERT_EQ(first.samples, second.samples) << path;
        const std::vector<uint8_t> ogg = Sound::EncodeOgg(first);
        ASSERT_FALSE(ogg.empty());
        // An Ogg stream carries a serial number in its pages; drawn at random, it would make equal
        // samples encode to different bytes.
        EXPECT_EQ(ogg, Sound::EncodeOgg(second)) << path;
    }
}

TEST(SoundRender, TheOggHoldsTheWholeClip) {
    const SoundTests::TempSources sources;
    std::string error;
    const Sound::Pcm pcm = Sound::Render(sources.Write("loop.music.yaml", LOOP), &error);
    ASSERT_EQ(error, "");
    const std::vector<uint8_t> bytes = Sound::EncodeOgg(pcm);
    // The string is built from a range, so zero bytes survive. The file is closed by the time the
    // path comes back, ready to be opened for reading.
    const std::string path = sources.Write("loop.ogg", std::string(bytes.begin(), bytes.end()));
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    // With no file handle, sf_strerror reports why the last open failed.
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.samplerate, Sound::SAMPLE_RATE);
    // The codec works in blocks, so an exact count shows that the end was neither padded nor cut.
    EXPECT_EQ(static_cast<size_t>(info.frames), pcm.Frames());
    sf_close(file);
}

TEST(SoundRender, ALoopingScoreIsItsLengthAndJoinsSmoothly) {
    const SoundTests::TempSources sources;
    std::string error;
    const Sound::Pcm pcm = Sound::Render(sources.Write("loop.music.yaml", LOOP), &error);
    ASSERT_EQ(error, "");
    EXPECT_TRUE(pcm.loops);
    EXPECT_EQ(pcm.Frames(), static_cast<size_t>(4.0 * Sound::SAMPLE_RATE));  // two bars of four beats at 120
    // Nothing starts on the first beat, yet the start sounds as loud as the end: the chord held over the join, and
    // the reverb after it, went round onto the start. Without that the loop would fall silent at its join.
    const size_t frames = pcm.Frames();
    const size_t span = Sound::SAMPLE_RATE / 20;
    // Mean power in decibels over a twentieth of a second, both channels together. The tiny addend
    // keeps the logarithm finite: pure silence gives -200.
    auto level = [&](size_t from) {
        double sum = 0;
        for (size_t i = 2 * from; i < 2 * (from + span); ++i) {
            sum += static_cast<double>(pcm.samples[i]) * pcm.samples[i];
        }
        return 10 * std::log10(sum / static_cast<double>(2 * span) + 1e-20);
    };
    EXPECT_NEAR(level(0), level(frames - span), 3.0);
    float largestStep = 0;
    // The largest step between neighbouring left samples in the last 200 frames tells how fast the
    // wave normally moves there. If it is 0.02, the jump from the last frame to the first may be
    // up to 0.05.
    for (size_t i = frames - 200; i + 1 < frames; ++i) {
        largestStep = std::max(largestStep, std::abs(pcm.samples[2 * (i + 1)] - pcm.samples[2 * i]));
    }
    EXPECT_LE(std::abs(pcm.samples[0] - pcm.samples[2 * (frames - 1)]), 2 * largestStep + 0.01f);
    EXPECT_TRUE(Sound::Check(pcm, Sound::Kind::Music).empty());
}

TEST(SoundRender, EachInstrumentSoundsTheSameWhateverElsePlays) {
    // Three instruments, one of them drums, each with notes that start between the synthesizer's blocks and
    // overlap the others'. Played together they give the sum of each played alone: no instrument's notes shift or
    // change because of another's, and the mix does not depend on which instrument is ready first.
    const std::string head = R"(tempo: 117
loop: true
bars: 2
instruments:
  piano: {program: 0, pan: -0.5}
  strings: {program: 48, reverb: 90}
  drums: {drums: true}
tracks:
)";
    // Thirds and fifths of a beat at tempo 117 keep the starts off a regular grid. The tracks end
    // at beats 4, 7 and 6.5, all inside the two bars, so none is refused for running past the
    // loop's end.
    const std::vector<std::string> tracks = {
        "  - {instrument: piano, notes: \"c5:1/3 e5 g5 c6:1 r:1/3 g4+c5:5/3 |\"}\n",
        "  - {instrument: strings, notes: \"r:1/5 e4+g4:3 r:4/5 c4:3\"}\n",
        "  - {instrument: drums, notes: \"c2:1/2 f#2 d2 f#2 c2:1/3 f#2 f#2 d2:1 c2:1/2 f#2 d2:3/2\"}\n",
    };
    const SoundTests::TempSources sources;
    auto render = [&](const std::string& name, const std::string& body) {
        // Skips the general render call and takes the samples straight from the score renderer.
        // The head is shared, so a part played alone still declares all three instruments.
        return Sound::RenderScore(Sound::LoadScore(sources.Write(name, head + body)), name).samples;
    };
    const std::vector<float> together = render("all.music.yaml", tracks[0] + tracks[1] + tracks[2]);
    std::vector<float> sum(together.size(), 0.0f);
    for (size_t i = 0; i < tracks.size(); ++i) {
        const std::vector<float> alone = render("part" + std::to_string(i) + ".music.yaml", tracks[i]);
        // The loop's bars set the length, not the notes, so a single part is as long as the mix.
        // The sums below index both arrays alike and rely on it.
        ASSERT_EQ(alone.size(), together.size());
        for (size_t k = 0; k < sum.size(); ++k) {
            // Adding up the parts matches the mix only while mixing is linear: a limiter or a
            // levelling step that depends on the whole would break this test.
            sum[k] += alone[k];
        }
    }
    float peak = 0, largestDifference = 0;
    for (size_t k = 0; k < sum.size(); ++k) {
        peak = std::max(peak, std::abs(together[k]));
        largestDifference = std::max(largestDifference, std::abs(together[k] - sum[k]));
    }
    EXPECT_GT(peak, 0.05f);
    // The tolerance scales with the peak: at 0.5 it is 0.000005, enough for float rounding from
    // another order of addition but not for a moved note.
    EXPECT_LT(largestDifference, 1e-5f * peak);
}

TEST(SoundRender, VoicesOfDifferentPitchSoundDifferent) {
    // The same line in a high and a low voice: the higher one crosses zero more often.
    const SoundTests::TempSources sources;
    // Each call rewrites the same voice file and then renders, so the order in which the two calls
    // below are evaluated does not matter. Breath and vibrato are off because noise and wobble
    // would add crossings of their own. A voice remembered by its path would give both pitches the
    // same count.
    auto crossings = [&](const char* pitch) {
        sources.Write("baby.voice.yaml",
                      std::string("pitch: ") + pitch + "\nformants: 1.0\nbreath: 0\nvibrato: [0, 0]\n");
        std::string error;
        const Sound::Pcm pcm = Sound::Render(sources.Write("a.sound.yaml",
                                                           "kind: voice\nvoice: baby.voice.yaml\n"
                                                           "parts:\n  - say: \"u:0.5\"\n"),
                                             &error);
        EXPECT_EQ(error, "");
        int count = 0;
        for (size_t i = 1; i < pcm.samples.size(); ++i) {
            // The comparison of the two signs is a bool and adds 1 at each change.
            count += (pcm.samples[i - 1] < 0) != (pcm.samples[i] < 0);
        }
        return count;
    };
    // Twice the pitch should roughly double the crossings, but the formants stay put and blur
    // that, so half as many again is enough: 200 for the low voice asks for more than 300.
    EXPECT_GT(crossings("500"), crossings("250") * 3 / 2);
}

// One broken source with two demands on its error: how it must begin, and a word that must occur
// somewhere in it.
struct Fault {
    const char* file;
    const char* text;
    const char* where;  // the start of the error after the folder: file, line and key
    const char* why;
};

TEST(SoundRender, AFaultySourceNamesFileLineAndKey) {
    // The length limits are checked from the arithmetic of the source: 60 repeats of 10 s make 600
    // s, and 64 repeats of 4 beats at tempo 20, 3 s a beat, make 768 s. In the looping score one
    // bar ends at beat 4 while the notes run on to beat 8.
    const Fault faults[] = {
        {"a.sound.yaml", "parts:\n  - wave: sawtooth\n    length: 0.1\n", "a.sound.yaml:2: parts[0].wave", "sawtooth"},
        {"a.sound.yaml", "parts:\n  - wave: sine\n    lenght: 0.1\n", "a.sound.yaml:3: parts[0].lenght", "unknown"},
        {"a.sound.yaml", "parts:\n  - wave: sine\n    length: 0.1\n    pitch: [440, -3]\n",
         "a.sound.yaml:4: parts[0].pitch", "outside"},
        {"a.sound.yaml", "parts:\n  - wave: sine\n    length: 0.1\n    envelope: [0.1, 0, 1, 0.1]\n",
         "a.sound.yaml:4: parts[0].envelope", "longer"},
        {"a.sound.yaml", "parts:\n  - say: \"ba\"\n", "a.sound.yaml:2: parts[0].say", "voice"},
        {"a.sound.yaml", "voice: missing.voice.yaml\nparts:\n  - say: \"ba\"\n", "a.sound.yaml:1: voice", "no file"},
        {"a.sound.yaml", "parts: [\n", "a.sound.yaml:", ""},
        {"a.music.yaml",
         "tempo: 90\ninstruments: {piano: {}}\ntracks:\n  - instrument: piano\n    notes: \"c4 d4 e4 |\"\n",
         "a.music.yaml:5: tracks[0].notes", "bar 1 holds 3 beats"},
        {"a.music.yaml", "tempo: 90\ninstruments: {piano: {}}\ntracks:\n  - instrument: piano\n    notes: \"c4 h4\"\n",
         "a.music.yaml:5: tracks[0].notes", "'h4' is not a pitch"},
        {"a.music.yaml", "tempo: 90\ninstruments: {piano: {}}\ntracks:\n  - instrument: harp\n    notes: \"c4\"\n",
         "a.music.yaml:4: tracks[0].instrument", "harp"},
        {"a.music.yaml", "tempo: 900\ninstruments: {piano: {}}\ntracks:\n  - instrument: piano\n    notes: \"c4\"\n",
         "a.music.yaml:1: tempo", "outside"},
        {"a.sound.yaml", "parts:\n  - wave: sine\n    length: 10\n    repeat: 60\n", "a.sound.yaml:2: parts", "600 s"},
        {"a.music.yaml",
         "tempo: 20\ninstruments: {piano: {}}\ntracks:\n  - instrument: piano\n    notes: \"c4:4 |\"\n"
         "    repeat: 64\n",
         "a.music.yaml:4: tracks", "768 s"},
        {"a.music.yaml",
         "tempo: 90\nloop: true\nbars: 1\ninstruments: {piano: {}}\ntracks:\n  - instrument: piano\n"
         "    notes: \"c4:4 | d4:4 |\"\n",
         "a.music.yaml:3: bars", "past the loop's end at beat 4"},
        {"a.wav", "", "a.wav", "ends in"},
    };
    for (const Fault& fault : faults) {
        // Declared inside the loop so that the folder is removed before the next fault, which may
        // reuse the same file name.
        const SoundTests::TempSources sources;
        const std::string path = sources.Write(fault.file, fault.text);
        // Keeps the trailing separator, so the expected place can be appended directly.
        const std::string folder = path.substr(0, path.size() - std::string(fault.file).size());
        std::string error;
        const Sound::Pcm pcm = Sound::Render(path, &error);
        EXPECT_TRUE(pcm.samples.empty());
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for a prefix.
        EXPECT_EQ(error.rfind(folder + fault.where, 0), 0u) << error;
        EXPECT_NE(error.find(fault.why), std::string::npos) << error;
    }
}

}  // namespace
