// The checks every clip passes before it is packed: no clipping, no clicks, loudness like its neighbours.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "dsp.h"
#include "sound.h"

namespace Sound {

namespace {

constexpr double PEAK_CEILING_DB = -1.0;     // dBFS
constexpr float EDGE_SAMPLE_LIMIT = 0.003f;  // about -50 dBFS: the first and last sample must be this near zero
constexpr double EDGE_SECONDS = 0.0005;      // the stretch at either end that must start or end softly
constexpr float EDGE_LIMIT = 0.06f;          // about -24 dBFS
constexpr size_t JOIN_NEIGHBOURHOOD = 64;    // frames either side of a loop's join
constexpr float JOIN_ALLOWANCE = 0.02f;      // on top of twice the largest step next to the join
constexpr double BLOCK_SECONDS = 0.1;
// Blocks at or below this level count as silence, so pauses do not pull a clip's loudness down.
constexpr double ABSOLUTE_GATE_DB = -60.0;
// Relative to the mean of the blocks that pass the absolute gate.
constexpr double RELATIVE_GATE_DB = -10.0;

std::string Decibels(double value) {
    std::ostringstream out;
    out.precision(1);
    out << std::fixed << value << " dB";
    return out.str();
}

// Channels are interleaved: in stereo, frame 3 of channel 1 is sample 7. Nothing checks the range,
// so callers must keep frame below Frames().
float Sample(const Pcm& pcm, size_t frame, int channel) {
    return pcm.samples[frame * static_cast<size_t>(pcm.channels) + static_cast<size_t>(channel)];
}

// Takes the largest magnitude over all channels. A peak of 0.95 is about -0.4 dB and is reported,
// while 0.89 is just under -1 dB and passes.
void CheckPeak(const Pcm& pcm, std::vector<std::string>* problems) {
    float peak = 0;
    for (float x : pcm.samples) {
        peak = std::max(peak, std::abs(x));
    }
    if (Dsp::GainToDecibels(peak) > PEAK_CEILING_DB) {
        problems->push_back("peak " + Decibels(Dsp::GainToDecibels(peak)) + " is above " + Decibels(PEAK_CEILING_DB) +
                            ": it would clip");
    }
}

// The loudest sample of any channel in the stretch at one end, walking inwards. Limiting the
// stretch to the clip's length keeps frames - 1 - i from wrapping below zero.
float EdgeLevel(const Pcm& pcm, bool atEnd) {
    const size_t frames = pcm.Frames();
    const size_t edge = std::min(frames, static_cast<size_t>(EDGE_SECONDS * SAMPLE_RATE));
    float level = 0;
    for (size_t i = 0; i < edge; ++i) {
        for (int c = 0; c < pcm.channels; ++c) {
            level = std::max(level, std::abs(Sample(pcm, atEnd ? frames - 1 - i : i, c)));
        }
    }
    return level;
}

// Needs at least one frame, which Check ensures. The outermost sample has a much stricter limit
// than the stretch behind it, so a fast fade passes but a sudden start does not. Each break keeps
// it to one message per end, however many channels fail.
void CheckEnds(const Pcm& pcm, std::vector<std::string>* problems) {
    const size_t last = pcm.Frames() - 1;
    for (int c = 0; c < pcm.channels; ++c) {
        if (std::abs(Sample(pcm, 0, c)) > EDGE_SAMPLE_LIMIT || EdgeLevel(pcm, false) > EDGE_LIMIT) {
            problems->push_back("it starts with a click: fade it in");
            break;
        }
    }
    for (int c = 0; c < pcm.channels; ++c) {
        if (std::abs(Sample(pcm, last, c)) > EDGE_SAMPLE_LIMIT || EdgeLevel(pcm, true) > EDGE_LIMIT) {
            problems->push_back("it ends with a click: let it fade out");
            break;
        }
    }
}

void CheckJoin(const Pcm& pcm, std::vector<std::string>* problems) {
    const size_t frames = pcm.Frames();
    const size_t span = std::min(JOIN_NEIGHBOURHOOD, frames / 2);
    for (int c = 0; c < pcm.channels; ++c) {
        float step = 0;
        // Written as i + 1 < span so that no unsigned value goes below zero. With two frames span
        // is 1, no step is measured and only the fixed allowance remains.
        for (size_t i = 0; i + 1 < span; ++i) {
            step = std::max(step, std::abs(Sample(pcm, i + 1, c) - Sample(pcm, i, c)));
            step = std::max(step, std::abs(Sample(pcm, frames - 1 - i, c) - Sample(pcm, frames - 2 - i, c)));
        }
        const float jump = std::abs(Sample(pcm, 0, c) - Sample(pcm, frames - 1, c));
        if (jump > 2.0f * step + JOIN_ALLOWANCE) {
            problems->push_back("its loop jumps by " + std::to_string(jump) + " where the end joins the start");
            return;
        }
    }
}

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Music:
            return "music";
        case Kind::Effect:
            return "an effect";
        case Kind::Voice:
            return "a voice";
    }
    return "";
}

}  // namespace

double TargetLoudness(Kind kind) {
    return kind == Kind::Music ? -20.0 : -18.0;
}

// Music passes from -23 to -17 dB, the other kinds from -22 to -14 dB.
double LoudnessTolerance(Kind kind) {
    return kind == Kind::Music ? 3.0 : 4.0;
}

// Mean power of overlapping blocks, averaged in two gated passes, in decibels relative to full
// scale. Take blocks at -20, -20 and -50 dB: all pass the first gate and average about -21.8, so
// the second gate is about -31.8, the quiet block drops out and the result is -20.
double Loudness(const Pcm& pcm) {
    const size_t frames = pcm.Frames();
    const size_t block = std::min(frames, static_cast<size_t>(BLOCK_SECONDS * SAMPLE_RATE));
    if (block == 0) {
        return -200.0;
    }
    std::vector<double> powers;
    // Blocks overlap by half. The step is at least 1, or a block of one frame would never advance.
    // Frames at the end that do not fill a block are left out.
    for (size_t start = 0; start + block <= frames; start += std::max<size_t>(1, block / 2)) {
        double sum = 0;
        for (size_t i = start; i < start + block; ++i) {
            for (int c = 0; c < pcm.channels; ++c) {
                sum += static_cast<double>(Sample(pcm, i, c)) * Sample(pcm, i, c);
            }
        }
        powers.push_back(sum / static_cast<double>(block * static_cast<size_t>(pcm.channels)));
    }
    auto gatedMean = [&](double gate) {
        double sum = 0;
        size_t count = 0;
        for (double p : powers) {
            if (10.0 * std::log10(std::max(p, 1e-20)) > gate) {
                sum += p;
                ++count;
            }
        }
        // When no block passes, this tiny power gives -200 dB, the same value as for an empty
        // clip, and avoids dividing by zero.
        return count == 0 ? 1e-20 : sum / static_cast<double>(count);
    };
    const double relativeGate = 10.0 * std::log10(gatedMean(ABSOLUTE_GATE_DB)) + RELATIVE_GATE_DB;
    // The larger gate wins, so a quiet clip cannot pull the second gate below the absolute one.
    return 10.0 * std::log10(gatedMean(std::max(ABSOLUTE_GATE_DB, relativeGate)));
}

// Collects every problem instead of stopping at the first, and an empty list means the clip
// passes. The two early returns are different: the later checks index frames without testing the
// range, and comparisons with NaN are false, so bad samples could slip through.
std::vector<std::string> Check(const Pcm& pcm, Kind kind) {
    std::vector<std::string> problems;
    if (pcm.channels < 1 || pcm.Frames() < 2) {
        problems.push_back("it is empty");
        return problems;
    }
    if (std::any_of(pcm.samples.begin(), pcm.samples.end(), [](float x) { return !std::isfinite(x); })) {
        problems.push_back("it holds samples that are not numbers");
        return problems;
    }
    CheckPeak(pcm, &problems);
    // A loop is judged by its join alone, as it may start and end at full level.
    if (pcm.loops) {
        CheckJoin(pcm, &problems);
    } else {
        CheckEnds(pcm, &problems);
    }
    const double loudness = Loudness(pcm);
    const double target = TargetLoudness(kind);
    if (std::abs(loudness - target) > LoudnessTolerance(kind)) {
        problems.push_back("loudness " + Decibels(loudness) + " is too far from " + Decibels(target) + " for " +
                           KindName(kind));
    }
    return problems;
}

}  // namespace Sound
