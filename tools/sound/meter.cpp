// A loudness meter for recordings of the app: K-weighted, gated loudness, peaks, and clicks in the mix.
#include "sound/meter.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Sound {

namespace {

// The K-weighting's two stages, given by their analogue shape so that any sample rate gets its own coefficients.
constexpr double SHELF_HERTZ = 1681.974450955533;
constexpr double SHELF_GAIN_DB = 3.999843853973347;
constexpr double SHELF_Q = 0.7071752369554196;
constexpr double SHELF_BAND_EXPONENT = 0.4996667741545416;
constexpr double HIGH_PASS_HERTZ = 38.13547087602444;
constexpr double HIGH_PASS_Q = 0.5003270373238773;

// Cancels the weighting's lift at 1 kHz, so that a full-scale 1 kHz sine in one channel reads -3.01 LUFS.
constexpr double LOUDNESS_OFFSET = -0.691;
constexpr double BLOCK_SECONDS = 0.4;
constexpr double STEP_SECONDS = 0.1;
constexpr double SHORT_TERM_SECONDS = 3.0;
constexpr double RELATIVE_GATE_LU = -10.0;

// A sample at the top of a 16-bit range: the mix hit its ceiling there.
constexpr double CLIP_LEVEL = 32767.0 / 32768.0;

// A click: a jump from one sample to the next at least this large and this many times the jumps around it.
constexpr double CLICK_MIN_STEP = 0.02;                 // about -34 dB of full scale
constexpr double CLICK_RATIO = 10.0;                    // against the root mean square of the neighbouring jumps
constexpr double CLICK_NEIGHBOURHOOD_SECONDS = 0.0025;  // either side
constexpr int CLICK_GUARD_SAMPLES = 2;                  // left out either side of the jump itself
constexpr double CLICK_MERGE_SECONDS = 0.01;            // jumps closer than this are one click

/// One second-order section in direct form one, in double precision.
struct Section {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double Process(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

Section Shelf(int rate) {
    const double k = std::tan(std::numbers::pi * SHELF_HERTZ / rate);
    const double vh = std::pow(10.0, SHELF_GAIN_DB / 20.0);
    const double vb = std::pow(vh, SHELF_BAND_EXPONENT);
    const double a0 = 1.0 + k / SHELF_Q + k * k;
    Section s;
    s.b0 = (vh + vb * k / SHELF_Q + k * k) / a0;
    s.b1 = 2.0 * (k * k - vh) / a0;
    s.b2 = (vh - vb * k / SHELF_Q + k * k) / a0;
    s.a1 = 2.0 * (k * k - 1.0) / a0;
    s.a2 = (1.0 - k / SHELF_Q + k * k) / a0;
    return s;
}

Section HighPass(int rate) {
    const double k = std::tan(std::numbers::pi * HIGH_PASS_HERTZ / rate);
    const double a0 = 1.0 + k / HIGH_PASS_Q + k * k;
    Section s;
    s.b0 = 1.0;
    s.b1 = -2.0;
    s.b2 = 1.0;
    s.a1 = 2.0 * (k * k - 1.0) / a0;
    s.a2 = (1.0 - k / HIGH_PASS_Q + k * k) / a0;
    return s;
}

double ToLufs(double power) {
    return power > 0 ? LOUDNESS_OFFSET + 10.0 * std::log10(power) : -std::numeric_limits<double>::infinity();
}

/// The K-weighted power summed over channels, per frame.
std::vector<double> WeightedPower(const Recording& recording) {
    const size_t channels = static_cast<size_t>(recording.channels);
    const size_t frames = recording.samples.size() / channels;
    std::vector<double> power(frames, 0.0);
    for (size_t channel = 0; channel < channels; ++channel) {
        Section shelf = Shelf(recording.rate);
        Section highPass = HighPass(recording.rate);
        for (size_t frame = 0; frame < frames; ++frame) {
            const double y = highPass.Process(shelf.Process(recording.samples[frame * channels + channel]));
            power[frame] += y * y;
        }
    }
    return power;
}

/// Mean power of each window of the given length, every step, from prefix sums.
std::vector<double> WindowPowers(const std::vector<double>& prefix, size_t window, size_t step) {
    std::vector<double> powers;
    const size_t frames = prefix.size() - 1;
    for (size_t start = 0; start + window <= frames; start += step)
        powers.push_back((prefix[start + window] - prefix[start]) / static_cast<double>(window));
    return powers;
}

void MeasureLoudness(const Recording& recording, Reading* reading) {
    const std::vector<double> power = WeightedPower(recording);
    std::vector<double> prefix(power.size() + 1, 0.0);
    for (size_t i = 0; i < power.size(); ++i)
        prefix[i + 1] = prefix[i] + power[i];
    const auto step = static_cast<size_t>(STEP_SECONDS * recording.rate);
    const std::vector<double> blocks = WindowPowers(prefix, static_cast<size_t>(BLOCK_SECONDS * recording.rate), step);
    const std::vector<double> shortTerms =
        WindowPowers(prefix, static_cast<size_t>(SHORT_TERM_SECONDS * recording.rate), step);

    const double none = -std::numeric_limits<double>::infinity();
    reading->momentaryMaxLufs = none;
    reading->shortTermMaxLufs = none;
    for (double block : blocks)
        reading->momentaryMaxLufs = std::max(reading->momentaryMaxLufs, ToLufs(block));
    for (double window : shortTerms)
        reading->shortTermMaxLufs = std::max(reading->shortTermMaxLufs, ToLufs(window));

    double sum = 0;
    size_t loud = 0;
    for (double block : blocks) {
        if (ToLufs(block) > ABSOLUTE_GATE_LUFS) {
            sum += block;
            ++loud;
        }
    }
    reading->silentShare = blocks.empty() ? 1.0 : 1.0 - static_cast<double>(loud) / static_cast<double>(blocks.size());
    reading->integratedLufs = none;
    if (loud == 0)
        return;
    const double relativeGate = ToLufs(sum / static_cast<double>(loud)) + RELATIVE_GATE_LU;
    double gatedSum = 0;
    size_t gated = 0;
    for (double block : blocks) {
        const double lufs = ToLufs(block);
        if (lufs > ABSOLUTE_GATE_LUFS && lufs > relativeGate) {
            gatedSum += block;
            ++gated;
        }
    }
    reading->integratedLufs = ToLufs(gatedSum / static_cast<double>(gated));
}

/// Frames at which one channel jumps far more than its neighbourhood does.
void FindClicks(const Recording& recording, size_t channel, std::vector<size_t>* at) {
    const size_t channels = static_cast<size_t>(recording.channels);
    const size_t frames = recording.samples.size() / channels;
    if (frames < 2)
        return;
    std::vector<double> jump(frames, 0.0);
    for (size_t i = 1; i < frames; ++i)
        jump[i] = recording.samples[i * channels + channel] - recording.samples[(i - 1) * channels + channel];
    std::vector<double> prefix(frames + 1, 0.0);
    for (size_t i = 0; i < frames; ++i)
        prefix[i + 1] = prefix[i] + jump[i] * jump[i];
    const auto reach = static_cast<size_t>(CLICK_NEIGHBOURHOOD_SECONDS * recording.rate);
    const auto guard = static_cast<size_t>(CLICK_GUARD_SAMPLES);
    for (size_t i = 1; i < frames; ++i) {
        if (std::abs(jump[i]) < CLICK_MIN_STEP)
            continue;
        const size_t low = i > reach ? i - reach : 0;
        const size_t high = std::min(frames - 1, i + reach);
        const size_t guardLow = i > guard ? i - guard : 0;
        const size_t guardHigh = std::min(frames - 1, i + guard);
        const double around = (prefix[high + 1] - prefix[low]) - (prefix[guardHigh + 1] - prefix[guardLow]);
        const auto count = static_cast<double>((high - low + 1) - (guardHigh - guardLow + 1));
        if (count <= 0)
            continue;
        if (jump[i] * jump[i] > CLICK_RATIO * CLICK_RATIO * around / count)
            at->push_back(i);
    }
}

}  // namespace

double Recording::Seconds() const {
    return rate > 0 && channels > 0 ? static_cast<double>(samples.size()) / channels / rate : 0.0;
}

Reading Measure(const Recording& recording) {
    Reading reading;
    if (recording.rate <= 0 || recording.channels <= 0)
        return reading;
    float peak = 0;
    for (float x : recording.samples) {
        peak = std::max(peak, std::abs(x));
        reading.clippedSamples += std::abs(x) >= CLIP_LEVEL ? 1 : 0;
    }
    reading.peakDbfs = 20.0 * std::log10(std::max<double>(peak, 1e-10));
    MeasureLoudness(recording, &reading);

    std::vector<size_t> clicks;
    for (size_t channel = 0; channel < static_cast<size_t>(recording.channels); ++channel)
        FindClicks(recording, channel, &clicks);
    std::sort(clicks.begin(), clicks.end());
    const auto merge = static_cast<size_t>(CLICK_MERGE_SECONDS * recording.rate);
    size_t last = 0;
    for (size_t frame : clicks) {
        if (!reading.clickTimes.empty() && frame - last < merge)
            continue;
        reading.clickTimes.push_back(static_cast<double>(frame) / recording.rate);
        last = frame;
    }
    return reading;
}

bool ReadRecording(const std::string& path, Recording* recording, std::string* error) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        *error = path + ": " + sf_strerror(nullptr);
        return false;
    }
    recording->rate = info.samplerate;
    recording->channels = info.channels;
    recording->samples.resize(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
    const sf_count_t read = sf_readf_float(file, recording->samples.data(), info.frames);
    sf_close(file);
    recording->samples.resize(static_cast<size_t>(read) * static_cast<size_t>(info.channels));
    return true;
}

}  // namespace Sound
