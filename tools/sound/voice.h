#pragma once

#include <string>
#include <vector>

#include "recipe.h"
#include "source_error.h"

namespace Sound {

/// How one baby sounds: the pitch, mouth size and rhythm that every line it says shares.
struct Voice {
    double pitch = 400;  // hertz
    double formantScale = 1.3;
    double vibratoRate = 5;     // hertz
    double vibratoDepth = 0.2;  // semitones
    double breath = 0.15;       // 0 .. 1
    double syllable = 0.16;     // seconds
    double gap = 0.05;          // seconds between syllables
    double wobble = 0.04;       // random pitch ratio from syllable to syllable
};

/// Reads a `*.voice.yaml` file.
Voice LoadVoice(const std::string& path);

/// Turns a `say` part ("ba bi ma:0.3 _ hu") into the parts that sound its syllables.
std::vector<Part> SayParts(const Fields& say, const Voice& voice, uint32_t seed);

}  // namespace Sound
