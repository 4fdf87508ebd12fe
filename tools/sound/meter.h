#pragma once

#include <string>
#include <vector>

// Measures a recording of the app's sound as a broadcast loudness meter does, for comparing scenes.
namespace Sound {

/// Interleaved samples in [-1, 1] at any rate, as read from a recording.
struct Recording {
    int rate = 0;  // hertz
    int channels = 0;
    std::vector<float> samples;

    double Seconds() const;
};

/// What the meter finds in a recording.
struct Reading {
    double peakDbfs = 0;             // the largest sample, in dB of full scale
    int clippedSamples = 0;          // samples at the very top of their range: the mix ran out of headroom there
    double integratedLufs = 0;       // K-weighted and gated over the whole recording
    double momentaryMaxLufs = 0;     // the loudest 400 ms
    double shortTermMaxLufs = 0;     // the loudest 3 s
    double silentShare = 0;          // of 400 ms blocks, those below the absolute gate
    std::vector<double> clickTimes;  // seconds: jumps from one sample to the next far out of their surroundings
};

/// Loudness below this reads as silence and is left out of the integrated figure.
constexpr double ABSOLUTE_GATE_LUFS = -70.0;

/// Measures loudness with the usual K-weighting (a shelf that lifts the top and a high pass under the bass),
/// blocks of 400 ms every 100 ms, and the absolute and relative (10 LU under) gates.
Reading Measure(const Recording& recording);

/// Reads a WAV (or any file libsndfile opens); false with error set when it cannot.
bool ReadRecording(const std::string& path, Recording* recording, std::string* error);

}  // namespace Sound
