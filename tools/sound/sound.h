#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The sound tools: turn a sound source (a recipe, `*.sound.yaml`, or a score, `*.music.yaml`) into a checked clip.
namespace Sound {

/// Sample rate of every clip, in hertz.
constexpr int SAMPLE_RATE = 44100;

/// What a clip is for; each kind has its own loudness window.
enum class Kind { Music, Effect, Voice };

/// A rendered clip: interleaved float samples in [-1, 1].
struct Pcm {
    int channels = 1;
    std::vector<float> samples;
    bool loops = false;  // plays round without a seam: its end joins its start
    Kind kind = Kind::Effect;
    std::vector<std::string> inputs;  // every file the clip was made from, its source first

    size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    double Seconds() const { return static_cast<double>(Frames()) / SAMPLE_RATE; }
};

/// Renders a source file and runs Check on the result. On failure returns an empty clip and sets error to
/// "FILE:LINE: KEY: reason" (or "FILE: reason" for problems of the whole clip).
Pcm Render(const std::string& sourcePath, std::string* error);

/// The problems of a clip, each in one line: peaks, clicks at its ends or at its loop join, loudness for its kind.
std::vector<std::string> Check(const Pcm& pcm, Kind kind);

/// The clip's loudness in dB relative to full scale: the power mean of its gated 100 ms blocks.
double Loudness(const Pcm& pcm);

/// The loudness a kind aims at, in dB, and how far a clip may stray from it.
double TargetLoudness(Kind kind);
double LoudnessTolerance(Kind kind);

/// Ogg Vorbis bytes of a clip; the same clip always gives the same bytes. Empty on failure.
std::vector<uint8_t> EncodeOgg(const Pcm& pcm);

/// 16-bit WAV bytes of a clip, for listening and measuring.
std::vector<uint8_t> EncodeWav(const Pcm& pcm);

}  // namespace Sound
