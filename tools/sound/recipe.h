#pragma once

#include <string>
#include <vector>

#include "dsp.h"
#include "sound.h"

namespace Sound {

/// One sounding layer of a recipe: a source shaped by an envelope, glides, filters and formants.
struct Part {
    Dsp::Wave wave = Dsp::Wave::Sine;
    double at = 0;                      // seconds from the clip's start
    double length = 0.2;                // seconds, release included
    std::vector<double> pitch = {440};  // hertz, spread evenly over the length
    bool ratioGlide = true;             // glide in equal ratios (as the ear hears pitch) rather than linearly
    Dsp::Envelope envelope;
    std::vector<double> lowPass;   // hertz; empty for none
    std::vector<double> highPass;  // hertz; empty for none
    double q = 0.707;
    double gain = 0;          // dB
    double vibratoRate = 0;   // hertz
    double vibratoDepth = 0;  // semitones
    double tremoloRate = 0;   // hertz
    double tremoloDepth = 0;  // 0 .. 1
    double breath = 0;        // share of noise in a voice source, 0 .. 1
    std::string vowels;       // the vowels the part glides through; empty for no formants
    double formantScale = 1;  // above 1 for a smaller mouth
    int repeat = 1;           // times the part sounds
    double every = 0;         // seconds between repeats
    double pitchStep = 1;     // pitch ratio from one repeat to the next
    double gainStep = 0;      // dB from one repeat to the next
};

/// An effect or a voice line: parts laid over one another, brought to the loudness of its kind.
struct Recipe {
    Kind kind = Kind::Effect;
    double level = 0;  // dB from the kind's target loudness, -3 .. 2
    uint32_t seed = 1;
    std::vector<Part> parts;
    std::vector<std::string> inputs;  // the recipe and any voice it speaks with
};

/// Reads a `*.sound.yaml` recipe; throws SourceError naming the file, line and key of a fault.
Recipe LoadRecipe(const std::string& path);

/// Mixes a recipe's parts into mono samples, unscaled.
std::vector<float> MixRecipe(const Recipe& recipe);

}  // namespace Sound
