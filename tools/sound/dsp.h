#pragma once

#include <cstdint>
#include <vector>

// Small signal-processing parts from which recipes are built.
namespace Sound::Dsp {

enum class Wave { Sine, Triangle, Square, Saw, Noise, Voice };

/// A band-limited oscillator: square and saw are corrected at their steps so that high notes do not alias.
class Oscillator {
public:
    explicit Oscillator(Wave wave) : m_Wave(wave) {}
    /// The next sample at the given frequency in hertz.
    float Next(double frequency);

private:
    Wave m_Wave;
    double m_Phase = 0;  // cycles, in [0, 1)
};

/// White noise from a fixed seed, so that a recipe always renders to the same samples.
class Noise {
public:
    explicit Noise(uint32_t seed) : m_State(seed == 0 ? 0x9E3779B9u : seed) {}
    float Next();

private:
    uint32_t m_State;
};

/// Attack, decay, sustain and release, over a part of known length; the release ends with the part.
struct Envelope {
    double attack = 0.005;  // seconds
    double decay = 0.05;    // seconds
    double sustain = 0.7;   // level, 0 .. 1
    double release = 0.05;  // seconds

    double At(double time, double length) const;

private:
    double Held(double time) const;  // the level while the key is held, before any release
};

/// A second-order filter after the well-known cookbook formulas; coefficients may change while it runs.
class Biquad {
public:
    enum class Type { LowPass, HighPass, BandPass };

    void Set(Type type, double frequency, double q);
    float Process(float x);

private:
    double m_B0 = 1, m_B1 = 0, m_B2 = 0, m_A1 = 0, m_A2 = 0;
    double m_X1 = 0, m_X2 = 0, m_Y1 = 0, m_Y2 = 0;
};

/// The first three resonances of a vowel, in hertz, for a small child's mouth.
struct Formants {
    double f[3];
};

/// Formants of a vowel letter (a, e, i, o, u); false for any other letter.
bool VowelFormants(char vowel, Formants* formants);

/// Three band-pass resonators in parallel: shapes a buzzing source into a vowel.
class FormantFilter {
public:
    /// scale moves all resonances: above 1 for a smaller mouth.
    void Set(const Formants& formants, double scale);
    float Process(float x);

private:
    Biquad m_Bands[3];
};

/// The value of a contour of evenly spread points at u in [0, 1], gliding linearly or in ratios (for pitch).
double ContourAt(const std::vector<double>& points, double u, bool exponential);

double DecibelsToGain(double decibels);
double GainToDecibels(double gain);

}  // namespace Sound::Dsp
