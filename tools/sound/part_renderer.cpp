/*
 * Synthesises one part of a sound sample by sample and adds it to a shared mix. RenderPart works
 * out the start, gain and pitch of each repeat and gives it a fresh PartVoice, so no filter or
 * oscillator state leaks from one repeat into the next. Within a voice a sample passes from the
 * source through the optional low pass, high pass and formants, and is then scaled by the envelope
 * and tremolo.
 */
#include "part_renderer.h"

#include <cmath>
#include <numbers>

namespace Sound {

namespace {

// Filters and formants glide smoothly enough when their coefficients follow every 32 samples (0.7 ms).
constexpr int CONTROL_SAMPLES = 32;
// A voice's buzz is softened above this many hertz (times the formant scale), as a throat would.
constexpr double VOICE_BRIGHTNESS = 3500.0;
constexpr double THROAT_Q = 0.6;  // gentler than a flat filter: a throat has no sharp corner

// Regroups the vowels by formant: "ai" becomes three contours of two points each, so every formant
// glides on its own from its value in a to its value in i.
Dsp::Formants VowelAt(const std::string& vowels, double u) {
    std::vector<double> f[3];
    for (char vowel : vowels) {
        Dsp::Formants formants{};
        Dsp::VowelFormants(vowel, &formants);
        for (int i = 0; i < 3; ++i) {
            f[i].push_back(formants.f[i]);
        }
    }
    return {{Dsp::ContourAt(f[0], u, true), Dsp::ContourAt(f[1], u, true), Dsp::ContourAt(f[2], u, true)}};
}

/// The state of one sounding repeat of a part.
class PartVoice {
public:
    // The throat's cutoff does not change during a part, so it is set once here; a formant scale
    // of 1.2 puts it at 4200 Hz. The other filters follow contours and are set in UpdateFilters.
    PartVoice(const Part& part, uint32_t seed) : m_Part(part), m_Oscillator(part.wave), m_Noise(seed) {
        m_Throat.Set(Dsp::Biquad::Type::LowPass, VOICE_BRIGHTNESS * part.formantScale, THROAT_Q);
    }

    // Call with index 0 first, since that call sets the filters, and then once per sample in
    // order, since the oscillator and filters carry state.
    float Next(double time, int index, double pitchRatio) {
        const double u = time / m_Part.length;
        if (index % CONTROL_SAMPLES == 0) {
            UpdateFilters(u);
        }
        double frequency = Dsp::ContourAt(m_Part.pitch, u, m_Part.ratioGlide) * pitchRatio;
        if (m_Part.vibratoDepth > 0) {
            const double swing = std::sin(2.0 * std::numbers::pi * m_Part.vibratoRate * time);
            // The depth is in semitones: a depth of 1 at full swing multiplies the frequency by
            // 2^(1/12), about 1.059.
            frequency *= std::pow(2.0, m_Part.vibratoDepth * swing / 12.0);
        }
        float x = Source(frequency);
        if (!m_Part.lowPass.empty()) {
            x = m_LowPass.Process(x);
        }
        if (!m_Part.highPass.empty()) {
            x = m_HighPass.Process(x);
        }
        if (!m_Part.vowels.empty()) {
            x = m_Formants.Process(x);
        }
        double level = m_Part.envelope.At(time, m_Part.length);
        if (m_Part.tremoloDepth > 0) {
            const double swing = std::sin(2.0 * std::numbers::pi * m_Part.tremoloRate * time);
            // Tremolo only lowers the level: with a depth of 0.5 it moves between 1 and 0.5 times
            // the envelope.
            level *= 1.0 - m_Part.tremoloDepth * 0.5 * (1.0 - swing);
        }
        return static_cast<float>(level) * x;
    }

private:
    float Source(double frequency) {
        // Noise has no pitch, so the frequency, breath and throat do not apply to it.
        if (m_Part.wave == Dsp::Wave::Noise) {
            return m_Noise.Next();
        }
        float x = m_Oscillator.Next(frequency);
        if (m_Part.breath > 0) {
            // A crossfade, not an addition: a breath of 1 leaves noise alone.
            x = static_cast<float>((1.0 - m_Part.breath) * x + m_Part.breath * m_Noise.Next());
        }
        // The throat softens the breath as much as the buzz.
        return m_Part.wave == Dsp::Wave::Voice ? m_Throat.Process(x) : x;
    }

    void UpdateFilters(double u) {
        if (!m_Part.lowPass.empty()) {
            m_LowPass.Set(Dsp::Biquad::Type::LowPass, Dsp::ContourAt(m_Part.lowPass, u, true), m_Part.q);
        }
        if (!m_Part.highPass.empty()) {
            m_HighPass.Set(Dsp::Biquad::Type::HighPass, Dsp::ContourAt(m_Part.highPass, u, true), m_Part.q);
        }
        if (!m_Part.vowels.empty()) {
            m_Formants.Set(VowelAt(m_Part.vowels, u), m_Part.formantScale);
        }
    }

    // Held by reference, so the part must outlive the voice.
    const Part& m_Part;
    Dsp::Oscillator m_Oscillator;
    Dsp::Noise m_Noise;
    Dsp::Biquad m_LowPass, m_HighPass, m_Throat;
    Dsp::FormantFilter m_Formants;
};

}  // namespace

void RenderPart(const Part& part, uint32_t seed, std::vector<float>* mix) {
    const int frames = static_cast<int>(std::lround(part.length * SAMPLE_RATE));
    for (int r = 0; r < part.repeat; ++r) {
        // Gain steps add in decibels while pitch steps multiply: a gain of -6 with a step of -3
        // gives -6, -9, -12, and a pitch step of 0.5 gives 1, 0.5, 0.25.
        const double gain = Dsp::DecibelsToGain(part.gain + part.gainStep * r);
        const double pitchRatio = std::pow(part.pitchStep, r);
        const size_t first = static_cast<size_t>(std::lround((part.at + part.every * r) * SAMPLE_RATE));
        // The mix only ever grows, with silence, so repeats that overlap each other or earlier
        // parts add up.
        if (mix->size() < first + static_cast<size_t>(frames)) {
            mix->resize(first + static_cast<size_t>(frames), 0.0f);
        }
        // The offset gives each repeat its own noise; unsigned arithmetic lets it wrap.
        PartVoice voice(part, seed + static_cast<uint32_t>(r) * 7919u);
        for (int i = 0; i < frames; ++i) {
            const double time = static_cast<double>(i) / SAMPLE_RATE;
            (*mix)[first + static_cast<size_t>(i)] += static_cast<float>(gain) * voice.Next(time, i, pitchRatio);
        }
    }
}

}  // namespace Sound
