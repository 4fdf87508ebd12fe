/*
 * Loads a sound recipe from its source file into checked parts, and mixes those parts into mono
 * samples. LoadRecipe reads the settings and any voice first, then turns each list entry either
 * into one part through ParsePart or, if it has something to say, into syllables through SayParts.
 * Ranges and combinations are checked while loading, so MixRecipe simply renders the parts in
 * order. The parsers rely on Fields::Fail not returning: several end with it in place of a return
 * value.
 */
#include "recipe.h"

#include <filesystem>

#include "part_renderer.h"
#include "source_error.h"
#include "voice.h"

namespace Sound {

namespace {

// Bounds single times such as a start, length or interval as they are read, and also the end of
// the whole sound in CheckLength.
constexpr double LONGEST_CLIP = 30.0;  // seconds; longer sounds are music
constexpr double HIGHEST_PITCH = 20000.0;
constexpr int MOST_REPEATS = 64;

Dsp::Wave ParseWave(const Fields& fields) {
    const std::string name = fields.RequiredText("wave");
    if (name == "sine") {
        return Dsp::Wave::Sine;
    }
    if (name == "triangle") {
        return Dsp::Wave::Triangle;
    }
    if (name == "square") {
        return Dsp::Wave::Square;
    }
    if (name == "saw") {
        return Dsp::Wave::Saw;
    }
    if (name == "noise") {
        return Dsp::Wave::Noise;
    }
    if (name == "voice") {
        return Dsp::Wave::Voice;
    }
    fields.Fail("wave", "'" + name + "' is not one of sine, triangle, square, saw, noise, voice");
}

Dsp::Envelope ParseEnvelope(const Fields& fields, double length) {
    // The shared range of 0 to 30 suits the three times; sustain is a level, so it needs the
    // tighter test below.
    const std::vector<double> adsr = fields.Contour("envelope", {0.005, 0.05, 0.7, 0.05}, 0, LONGEST_CLIP);
    if (adsr.size() != 4) {
        fields.Fail("envelope", "expected [attack, decay, sustain, release]");
    }
    if (adsr[2] > 1) {
        fields.Fail("envelope", "sustain is a level from 0 to 1");
    }
    // Decay is not counted here. The default attack and release take 0.055 s together, so a part
    // of 0.05 s has to give an envelope of its own.
    if (adsr[0] + adsr[3] > length) {
        fields.Fail("envelope", "attack and release are longer than the part");
    }
    return {adsr[0], adsr[1], adsr[2], adsr[3]};
}

void ParseVowels(const Fields& fields, Part* part) {
    part->vowels = fields.Text("vowels", "");
    for (char vowel : part->vowels) {
        // Filled only to learn whether the letter is known; the renderer looks the formants up
        // again.
        Dsp::Formants unused{};
        if (!Dsp::VowelFormants(vowel, &unused)) {
            fields.Fail("vowels", std::string("'") + vowel + "' is not one of a, e, i, o, u");
        }
    }
    // Read even without vowels, because the scale also moves the throat filter of a voice wave.
    part->formantScale = fields.Number("formants", 1.0, 0.5, 2.5);
}

void ParseModulation(const Fields& fields, const char* key, double maxDepth, double* rate, double* depth) {
    // Both numbers share the limit of 40, so the depth gets its own: 12 semitones for vibrato, 1
    // for tremolo. The default of two zeros leaves the effect off.
    const std::vector<double> values = fields.Contour(key, {0, 0}, 0, 40);
    if (values.size() != 2 || values[1] > maxDepth) {
        fields.Fail(key, "expected [rate in hertz, depth]");
    }
    *rate = values[0];
    *depth = values[1];
}

void ParseRepeat(const Fields& fields, Part* part) {
    // The cast drops any fraction, so 2.9 would count as 2.
    part->repeat = static_cast<int>(fields.Number("repeat", 1, 1, MOST_REPEATS));
    // By default a repeat starts as the one before it ends. This needs part->length, so the length
    // must be parsed before this call.
    part->every = fields.Number("every", part->length, 0, LONGEST_CLIP);
    part->pitchStep = fields.Number("pitch_step", 1, 0.25, 4);
    part->gainStep = fields.Number("gain_step", 0, -24, 24);
}

Part ParsePart(const Fields& fields) {
    fields.OnlyKeys({"wave", "at", "length", "pitch", "glide", "envelope", "lowpass", "highpass", "q", "gain",
                     "vibrato", "tremolo", "breath", "vowels", "formants", "repeat", "every", "pitch_step",
                     "gain_step"});
    Part part;
    part.wave = ParseWave(fields);
    part.at = fields.Number("at", 0, 0, LONGEST_CLIP);
    // Must come before ParseEnvelope and ParseRepeat, which both use the length.
    part.length = fields.RequiredNumber("length", 0.005, LONGEST_CLIP);
    part.pitch = fields.Contour("pitch", {440}, 1, HIGHEST_PITCH);
    const std::string glide = fields.Text("glide", "ratio");
    if (glide != "ratio" && glide != "linear") {
        fields.Fail("glide", "expected ratio or linear");
    }
    part.ratioGlide = glide == "ratio";
    part.envelope = ParseEnvelope(fields, part.length);
    part.lowPass = fields.Contour("lowpass", {}, 10, HIGHEST_PITCH);
    part.highPass = fields.Contour("highpass", {}, 10, HIGHEST_PITCH);
    part.q = fields.Number("q", 0.707, 0.1, 30);
    part.gain = fields.Number("gain", 0, -60, 12);
    ParseModulation(fields, "vibrato", 12, &part.vibratoRate, &part.vibratoDepth);
    ParseModulation(fields, "tremolo", 1, &part.tremoloRate, &part.tremoloDepth);
    part.breath = fields.Number("breath", 0, 0, 1);
    ParseVowels(fields, &part);
    ParseRepeat(fields, &part);
    return part;
}

// The interval is never negative, so the last repeat ends last: at 1, every 0.5, repeat 4 and
// length 0.2 give 1 + 1.5 + 0.2 = 2.7 s.
double PartEnd(const Part& part) {
    return part.at + part.every * (part.repeat - 1) + part.length;
}

/// Keeps a clip short enough to be a sound: a slip of the pen in a repeat must not ask for an hour of samples.
void CheckLength(const Fields& fields, const std::vector<Part>& parts) {
    // Parts are tested one by one, not summed, since they overlay each other and the latest end
    // sets the length of the sound.
    for (const Part& part : parts) {
        if (PartEnd(part) > LONGEST_CLIP) {
            fields.Fail("parts", "the sound would last " + std::to_string(static_cast<int>(PartEnd(part))) +
                                     " s; longer than " + std::to_string(static_cast<int>(LONGEST_CLIP)) +
                                     " s is music");
        }
    }
}

Kind ParseKind(const Fields& fields) {
    const std::string kind = fields.Text("kind", "effect");
    if (kind == "effect") {
        return Kind::Effect;
    }
    if (kind == "voice") {
        return Kind::Voice;
    }
    fields.Fail("kind", "expected effect or voice");
}

}  // namespace

Recipe LoadRecipe(const std::string& path) {
    const Fields fields = Fields::Load(path);
    fields.OnlyKeys({"kind", "level", "seed", "voice", "parts"});
    Recipe recipe;
    recipe.inputs.push_back(path);
    recipe.kind = ParseKind(fields);
    recipe.level = fields.Number("level", 0, -3, 2);
    // A double holds every 32-bit integer exactly, and the range keeps the cast within what
    // uint32_t can store.
    recipe.seed = static_cast<uint32_t>(fields.Number("seed", 1, 0, 4294967295.0));
    Voice voice;
    const bool hasVoice = fields.Has("voice");
    if (hasVoice) {
        // The voice file is looked up from the recipe's own folder, so the result does not depend
        // on the working directory.
        const std::filesystem::path voicePath =
            std::filesystem::path(path).parent_path() / fields.RequiredText("voice");
        if (!std::filesystem::exists(voicePath)) {
            fields.Fail("voice", "no file " + voicePath.string());
        }
        voice = LoadVoice(voicePath.string());
        // Recorded next to the recipe itself, so inputs names both files that the sound is made
        // from.
        recipe.inputs.push_back(voicePath.string());
    }
    const YAML::Node parts = fields.Child("parts");
    if (!parts || !parts.IsSequence() || parts.size() == 0) {
        fields.Fail("parts", "expected a list of parts");
    }
    // List order is kept, and it matters beyond the file: the position of a part feeds its noise
    // seed in MixRecipe, so inserting a part changes the noise of those after it.
    for (size_t i = 0; i < parts.size(); ++i) {
        const Fields part = fields.Item(parts[i], "parts[" + std::to_string(i) + "]");
        if (!part.Has("say")) {
            recipe.parts.push_back(ParsePart(part));
            continue;
        }
        if (!hasVoice) {
            part.Fail("say", "a recipe that says something needs a voice");
        }
        // The entry's position shifts the seed, so two spoken entries in one recipe do not start
        // from the same one.
        for (Part& syllable : SayParts(part, voice, recipe.seed + static_cast<uint32_t>(i))) {
            recipe.parts.push_back(std::move(syllable));
        }
    }
    // Runs once spoken entries have been expanded, so their syllables are held to the limit too.
    CheckLength(fields, recipe.parts);
    return recipe;
}

// Returns the plain sum of the parts: the recipe's level and kind are not applied here, and
// overlapping parts can exceed 1.
std::vector<float> MixRecipe(const Recipe& recipe) {
    std::vector<float> mix;
    for (size_t i = 0; i < recipe.parts.size(); ++i) {
        // Multiplying, with wrap-around, keeps neighbouring recipe seeds apart. With a plain sum,
        // seed 1 at part 1 and seed 2 at part 0 would both give 2 and share their noise.
        RenderPart(recipe.parts[i], recipe.seed * 2654435761u + static_cast<uint32_t>(i), &mix);
    }
    return mix;
}

}  // namespace Sound
