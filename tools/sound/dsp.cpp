/*
 * Generates and shapes sound one sample at a time. Oscillator, Noise and the filters carry state
 * from call to call, so each sounding part needs its own instance, called once per sample in
 * order. Envelope and ContourAt hold no running state and can be evaluated at any time.
 * FormantFilter builds a vowel from three Biquads, tuned with values that VowelFormants supplies.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound.h"

namespace Sound::Dsp {

namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;
// Each resonance's bandwidth in hertz, and its level: higher formants are weaker in a voice.
constexpr double FORMANT_BANDWIDTH[3] = {90.0, 110.0, 170.0};
constexpr float FORMANT_LEVEL[3] = {1.0f, 0.55f, 0.25f};
// Keep every filter below the Nyquist frequency, whatever a glide asks for.
constexpr double HIGHEST_FILTER_FREQUENCY = 0.45 * SAMPLE_RATE;

// Smooths the step of a square or saw wave over one sample on either side.
double PolyBlep(double phase, double increment) {
    // Just after the step t runs from 0 to 1 and the correction from -1 to 0. With phase 0.01 and
    // increment 0.02, t is 0.5 and the result -0.25.
    if (phase < increment) {
        const double t = phase / increment;
        return t + t - t * t - 1.0;
    }
    // Just before the step t runs from -1 to 0 and the correction from 0 up to 1.
    if (phase > 1.0 - increment) {
        const double t = (phase - 1.0) / increment;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// A triangle summed from its odd harmonics below the Nyquist frequency: its harmonics fall slowly enough that a
// high triangle would otherwise fold back as audible whistles.
double BandLimitedTriangle(double phase, double frequency) {
    double sum = 0;
    double sign = 1;
    for (int k = 1; k * frequency < HIGHEST_FILTER_FREQUENCY; k += 2) {
        sum += sign * std::sin(TWO_PI * k * phase) / (k * k);
        sign = -sign;
    }
    // The odd terms 1/(k*k) add up to pi squared over 8, so this factor brings the full series to
    // a peak of 1.
    return sum * 8.0 / (std::numbers::pi * std::numbers::pi);
}

}  // namespace

// Computes the value at the current phase and then advances, so the first sample belongs to phase
// 0, where the pitched waves all give 0. The increment stays above zero because PolyBlep divides
// by it.
float Oscillator::Next(double frequency) {
    const double increment = std::clamp(frequency / SAMPLE_RATE, 1e-9, 0.5);
    double value = 0;
    switch (m_Wave) {
        case Wave::Sine:
            value = std::sin(TWO_PI * m_Phase);
            break;
        case Wave::Triangle:
            value = BandLimitedTriangle(m_Phase, frequency);
            break;
        case Wave::Square:
            // The wave rises at phase 0 and falls at 0.5. The second correction is shifted by half
            // a cycle and subtracted for the falling step.
            value = (m_Phase < 0.5 ? 1.0 : -1.0) + PolyBlep(m_Phase, increment) -
                    PolyBlep(std::fmod(m_Phase + 0.5, 1.0), increment);
            break;
        case Wave::Saw:
        case Wave::Voice:
            value = 2.0 * m_Phase - 1.0 - PolyBlep(m_Phase, increment);
            break;
        // Gives silence here; random samples come from the Noise class.
        case Wave::Noise:
            break;
    }
    m_Phase += increment;
    // Wrapping back into [0, 1) keeps the phase precise however long the note lasts.
    m_Phase -= std::floor(m_Phase);
    return static_cast<float>(value);
}

float Noise::Next() {
    // xorshift32: fast, and the same on every machine.
    m_State ^= m_State << 13;
    // The shifts and their order define the sequence, so changing them alters every rendered
    // noise. A nonzero state never becomes zero, and the constructor replaces a zero seed.
    m_State ^= m_State >> 17;
    m_State ^= m_State << 5;
    return static_cast<float>(m_State) / 2147483648.0f - 1.0f;
}

// Rises linearly to 1, then falls linearly to sustain. With the default values, 0.03 s gives 1 -
// 0.3 * 0.025 / 0.05 = 0.85. An attack or decay of 0 skips its branch and so its division.
double Envelope::Held(double time) const {
    if (time < attack) {
        return time / attack;
    }
    if (time < attack + decay) {
        return 1.0 - (1.0 - sustain) * (time - attack) / decay;
    }
    return sustain;
}

double Envelope::At(double time, double length) const {
    if (time < 0 || time >= length) {
        return 0;
    }
    const double releaseStart = std::max(0.0, length - release);
    if (time < releaseStart || release <= 0) {
        return Held(time);
    }
    // Release from wherever the envelope stands, so that a part shorter than its attack still ends at zero.
    return std::min(Held(time), Held(releaseStart) * (length - time) / release);
}

// Dividing all coefficients by a0 here spares Process a division. The stored samples are left
// alone, so a sweep can call this between samples without restarting the filter. q must be above
// zero.
void Biquad::Set(Type type, double frequency, double q) {
    const double w = TWO_PI * std::clamp(frequency, 10.0, HIGHEST_FILTER_FREQUENCY) / SAMPLE_RATE;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    double b0 = 0, b1 = 0, b2 = 0;
    switch (type) {
        case Type::LowPass:
            b0 = (1 - c) / 2;
            b1 = 1 - c;
            b2 = (1 - c) / 2;
            break;
        case Type::HighPass:
            b0 = (1 + c) / 2;
            b1 = -(1 + c);
            b2 = (1 + c) / 2;
            break;
        case Type::BandPass:  // peak gain 1
            b0 = alpha;
            b1 = 0;
            b2 = -alpha;
            break;
    }
    const double a0 = 1 + alpha;
    m_B0 = b0 / a0;
    m_B1 = b1 / a0;
    m_B2 = b2 / a0;
    m_A1 = -2 * c / a0;
    m_A2 = (1 - alpha) / a0;
}

float Biquad::Process(float x) {
    const double y = m_B0 * x + m_B1 * m_X1 + m_B2 * m_X2 - m_A1 * m_Y1 - m_A2 * m_Y2;
    // The older sample must be saved before the newer one overwrites it.
    m_X2 = m_X1;
    m_X1 = x;
    m_Y2 = m_Y1;
    m_Y1 = y;
    return static_cast<float>(y);
}

// Accepts lower-case letters only, and leaves *formants untouched when it returns false.
bool VowelFormants(char vowel, Formants* formants) {
    switch (vowel) {
        case 'a':
            *formants = {{850, 1250, 2800}};
            return true;
        case 'e':
            *formants = {{550, 1900, 2700}};
            return true;
        case 'i':
            *formants = {{320, 2500, 3200}};
            return true;
        case 'o':
            *formants = {{500, 850, 2700}};
            return true;
        case 'u':
            *formants = {{340, 750, 2500}};
            return true;
        default:
            return false;
    }
}

void FormantFilter::Set(const Formants& formants, double scale) {
    for (int i = 0; i < 3; ++i) {
        const double frequency = formants.f[i] * scale;
        // q is frequency over bandwidth. Scaling both keeps it constant: the first resonance of
        // 'a' has 850 / 90, about 9.4, at any scale.
        m_Bands[i].Set(Biquad::Type::BandPass, frequency, frequency / (FORMANT_BANDWIDTH[i] * scale));
    }
}

float FormantFilter::Process(float x) {
    float y = 0;
    for (int i = 0; i < 3; ++i) {
        y += FORMANT_LEVEL[i] * m_Bands[i].Process(x);
    }
    return y;
}

// Expects at least one point. For points 200, 400, 300 and u = 0.25 the position is 0.5, halfway
// along the first segment: 300 linearly, about 283 in ratios.
double ContourAt(const std::vector<double>& points, double u, bool exponential) {
    if (points.size() == 1) {
        return points[0];
    }
    const double position = std::clamp(u, 0.0, 1.0) * static_cast<double>(points.size() - 1);
    // At u = 1 the position is the last point, which starts no segment. The limit picks the final
    // segment with t = 1 instead.
    const size_t index = std::min(static_cast<size_t>(position), points.size() - 2);
    const double t = position - static_cast<double>(index);
    const double a = points[index];
    const double b = points[index + 1];
    // Ratios need both ends above zero; other segments glide linearly.
    if (exponential && a > 0 && b > 0) {
        return a * std::pow(b / a, t);
    }
    return a + (b - a) * t;
}

double DecibelsToGain(double decibels) {
    return std::pow(10.0, decibels / 20.0);
}

// The floor keeps log10 away from zero, so silence reads as -240 dB.
double GainToDecibels(double gain) {
    return 20.0 * std::log10(std::max(gain, 1e-12));
}

}  // namespace Sound::Dsp
