// The road from launch to the hub, into the drink and home twice, recorded: the mix never clips, every scene on the
// way sounds, and the title sounds the same after coming home as at first, with nothing of the hub left over.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "drive/driver.h"

namespace {

constexpr int FRAMES_A_SECOND = 60;

// The road in legs, each ending where a scene has arrived.
struct Leg {
    // The scene the driver must report once Script has run, so a script that ends elsewhere fails
    // the test.
    std::string Scene;
    std::string Script;
};
// Order matters: the first and last legs must both end on the title, since the two visits are
// compared by their places in the list of arrivals. Each script starts from where the one before
// it stopped.
const Leg ROAD[] = {
    {"Title", "until Title 600\n"},
    {"Menu", "wait 120\ntap StartButton\nuntil Menu 600\n"},
    {"World", "wait 90\ntap Wubbin\nuntil World 600\n"},
    {"Drink",
     "wait 120\ndown 1 568,110\nmove 1 450,200 20\nmove 1 250,200 40\nmove 1 120,150 40\nwait 30\nup 1\n"
     "wait 120\ndown 1 230,120\nmove 1 400,150 30\nmove 1 450,120 40\nwait 20\nup 1\nwait 100\ntap 610,150\n"
     "until Drink 600\n"},
    {"World", "wait 300\ntap 80,560\nwait 20\ntap 80,560\nuntil World 600\n"},
    {"Title", "wait 120\ntap 80,560\nwait 20\ntap 80,560\nuntil Title 600\n"},
};
// Gives the last title a stretch of its own to be measured; it must be at least TITLE_COMPARED, or
// the second visit would be too short to compare.
constexpr int LAST_WAIT = 240;
// No more than the 120 frames the Menu leg waits before its tap, so the first visit is compared
// untouched.
constexpr int TITLE_COMPARED = 120;  // frames of the title heard on both visits

struct Recording {
    std::vector<float> Samples;  // interleaved
    int Channels = 0;
    int Rate = 0;

    // Index of the first sample of an app frame, held to the end of the recording. The division
    // comes before the multiplication by Channels, so the index falls on the left channel: at
    // 44100 Hz in stereo, frame 1 is 735 * 2 = 1470.
    size_t At(int frame) const {
        return std::min(Samples.size(), static_cast<size_t>(frame) * Rate / FRAMES_A_SECOND * Channels);
    }
};

// A file that can't be opened gives an empty recording with no channels, which the test's check
// for two channels catches.
Recording Read(const std::filesystem::path& path) {
    Recording recording;
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        return recording;
    recording.Channels = info.channels;
    recording.Rate = info.samplerate;
    recording.Samples.resize(static_cast<size_t>(info.frames) * info.channels);
    // Counts in frames of all channels, not in single samples.
    sf_readf_float(file, recording.Samples.data(), info.frames);
    sf_close(file);
    return recording;
}

double MeanSquare(const float* begin, const float* end) {
    double sum = 0;
    for (const float* sample = begin; sample < end; ++sample)
        sum += static_cast<double>(*sample) * *sample;
    return end > begin ? sum / static_cast<double>(end - begin) : 0;
}

// The loudest 100 ms block between two frames, in dB against full scale.
double LoudestBlock(const Recording& recording, int from, int to) {
    // Only whole blocks are measured; a shorter rest at the end of the stretch is left out.
    const size_t block = static_cast<size_t>(recording.Rate / 10 * recording.Channels);
    double loudest = 0;
    for (size_t start = recording.At(from); start + block <= recording.At(to); start += block)
        loudest = std::max(loudest, MeanSquare(&recording.Samples[start], &recording.Samples[start] + block));
    // The small addend keeps the logarithm finite: pure silence, or a stretch shorter than a
    // block, gives -200 dB.
    return 10 * std::log10(loudest + 1e-20);
}

}  // namespace

TEST(RoadSoundTest, TheRoadNeverClipsEverySceneSoundsAndTheTitleComesHomeClean) {
    // The process id keeps test runs going on side by side from writing to the same file.
    const std::filesystem::path wav =
        std::filesystem::temp_directory_path() / ("pudlet-road-" + std::to_string(::getpid()) + ".wav");
    // Frame counts at the end of each leg and of the last wait, used below as positions in the
    // recording.
    std::vector<int> arrivals;
    {
        // The driver lives only in this block, so it is gone before the file is read.
        Drive::Options options;
        options.Wav = wav.string();
        std::string error;
        std::unique_ptr<Drive::Driver> driver = Drive::Driver::Open(options, error);
        ASSERT_TRUE(driver) << error;
        std::ostringstream out;
        for (const Leg& leg : ROAD) {
            Drive::Result result = driver->Run(Drive::Script::Parse(leg.Script), out);
            ASSERT_TRUE(result.Ok()) << result.Failure;
            ASSERT_EQ(result.Scene, leg.Scene);
            arrivals.push_back(result.Frames);
        }
        Drive::Result result = driver->Run(Drive::Script::Parse("wait " + std::to_string(LAST_WAIT) + "\n"), out);
        ASSERT_TRUE(result.Ok()) << result.Failure;
        arrivals.push_back(result.Frames);
    }
    const Recording recording = Read(wav);
    // Removed ahead of the checks, so a failing one leaves no file behind.
    std::filesystem::remove(wav);
    ASSERT_EQ(recording.Channels, 2);
    ASSERT_GT(recording.Rate, 0);

    float peak = 0;
    int clipped = 0;
    for (float sample : recording.Samples) {
        peak = std::max(peak, std::fabs(sample));
        clipped += std::fabs(sample) >= 1.0f ? 1 : 0;
    }
    EXPECT_EQ(clipped, 0);
    // Amplitude takes 20 times the logarithm, where the mean squares take 10; -1 dB is a peak of
    // about 0.89.
    EXPECT_LT(20 * std::log10(peak), -1.0) << "the mix peaks above -1 dBFS";

    // There is one more arrival than legs, so each scene is measured from its own arrival to the
    // next.
    for (size_t leg = 0; leg + 1 < arrivals.size(); ++leg)
        EXPECT_GT(LoudestBlock(recording, arrivals[leg], arrivals[leg + 1]), -40.0)
            << ROAD[leg].Scene << " is silent from frame " << arrivals[leg] << " to " << arrivals[leg + 1];

    // Hub music still playing on the title would add itself to the title's own.
    const float* first = &recording.Samples[recording.At(arrivals.front())];
    // The last entry is the end of the final wait, so the one before it is the second arrival on
    // the title.
    const float* again = &recording.Samples[recording.At(arrivals[arrivals.size() - 2])];
    const size_t length = recording.At(TITLE_COMPARED);
    // Keeps the second stretch inside the recording, as At would shorten a late position without a
    // word.
    ASSERT_LE(again - recording.Samples.data() + length, recording.Samples.size());
    std::vector<float> difference(length);
    // Subtracted sample by sample, so the title's sound must start at the same distance from both
    // arrivals; even the same music slightly shifted would leave a large difference.
    for (size_t i = 0; i < length; ++i)
        difference[i] = again[i] - first[i];
    const double title = MeanSquare(first, first + length);
    // Guards the division below against a silent title.
    ASSERT_GT(title, 0);
    // Relative to the title's own loudness: the difference must hold less than a ten-thousandth of
    // its energy.
    EXPECT_LT(10 * std::log10(MeanSquare(difference.data(), difference.data() + length) / title + 1e-20), -40.0)
        << "the title sounds otherwise after coming home";
}
