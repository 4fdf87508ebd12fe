/*
 * Turns a line of baby talk into timed parts to be synthesized. Each word becomes an optional
 * consonant, its vowels and a length, and is then sounded as a vowel part, with a hum, breath or
 * noise burst before it where the consonant has one. SayParts lays the line's own settings over a
 * copy of the voice and parses every word before placing any, because the pitch contour is
 * stretched over the summed length. Bad input ends in Fields::Fail, which does not return, so the
 * code after a check relies on it having passed.
 */
#include "voice.h"

#include <cmath>
#include <sstream>

namespace Sound {

namespace {

// Limits the voice file, the say part and a single word's own length alike. The error text in
// ParseSyllable spells out the 3, so the two must change together.
constexpr double LONGEST_SYLLABLE = 3.0;  // seconds
// Onsets: how long a consonant sounds before its vowel takes over, in seconds.
constexpr double HUM_LENGTH = 0.07;
constexpr double HUM_LEAD = 0.045;
constexpr double BREATH_LENGTH = 0.08;
constexpr double BREATH_LEAD = 0.05;
constexpr double BURST_LENGTH = 0.012;
constexpr double SCOOP = 0.94;        // pitch ratio a syllable starts at, a quarter of it before it reaches its note
constexpr double HUM_CUTOFF = 450.0;  // hertz: a closed mouth lets only the low buzz through

/// One syllable of a line: an optional consonant, the vowels it glides through, and its length.
struct Syllable {
    // Zero means the syllable starts on its vowel: it matches no consonant case, so it adds no
    // part and no lead.
    char onset = 0;
    std::string vowels;  // empty for a pause
    double length = 0;   // seconds
};

// A burst of noise for a stop consonant: lips (b, p) are dark, the tongue's tip (d, t) bright, its back (g, k) between.
// The voiceless ones (p, t, k) puff longer and louder before the vowel.
struct Burst {
    // StopBurst fills these fields by position, so their order matters. The noise kept lies
    // between the two cutoffs, 100 to 1200 hertz for b.
    double lowPass, highPass;  // hertz
    double length, gain;       // seconds, dB
};

// Doubles as the test for a stop consonant, for callers that only need the answer. When it returns
// false, burst is left untouched.
bool StopBurst(char onset, Burst* burst) {
    const bool voiceless = onset == 'p' || onset == 't' || onset == 'k';
    const double length = voiceless ? 2.0 * BURST_LENGTH : BURST_LENGTH;
    const double gain = voiceless ? -11.0 : -16.0;
    switch (onset) {
        case 'b':
        case 'p':
            *burst = {1200, 100, length, gain};
            return true;
        case 'd':
        case 't':
            *burst = {6000, 1800, length, gain};
            return true;
        case 'g':
        case 'k':
            *burst = {3000, 900, length, gain};
            return true;
        default:
            return false;
    }
}

// A consonant added here also needs a case in OnsetPart or a vowel in ParseSyllable, or it would
// be accepted and then not heard.
bool IsOnset(char c) {
    return std::string_view("bdgptkmnhwy").find(c) != std::string_view::npos;
}

Syllable ParseSyllable(const Fields& say, const std::string& token, const Voice& voice) {
    Syllable syllable;
    syllable.length = voice.syllable;
    std::string sound = token;
    if (const size_t colon = token.find(':'); colon != std::string::npos) {
        sound = token.substr(0, colon);
        char* end = nullptr;
        const std::string number = token.substr(colon + 1);
        syllable.length = std::strtod(number.c_str(), &end);
        // The end check rejects trailing characters, as in "ma:0.3s". The range is written as a
        // negated test so that "nan", which strtod accepts, fails too.
        if (number.empty() || *end != '\0' || !(syllable.length > 0.02 && syllable.length <= LONGEST_SYLLABLE)) {
            say.Fail("say", "'" + token + "': a length is seconds from 0.02 to 3");
        }
    }
    // A pause keeps its length, so "_:0.5" rests for half a second plus the gap. It is the only
    // syllable returned without vowels, which is how SayParts recognizes it.
    if (sound == "_") {
        return syllable;
    }
    size_t i = 0;
    if (!sound.empty() && IsOnset(sound[0])) {
        syllable.onset = sound[0];
        i = 1;
    }
    for (; i < sound.size(); ++i) {
        Dsp::Formants unused{};
        if (!Dsp::VowelFormants(sound[i], &unused)) {
            say.Fail("say", "'" + token + "': expected one of b d g p t k m n h w y, then vowels a e i o u");
        }
        syllable.vowels += sound[i];
    }
    if (syllable.vowels.empty()) {
        say.Fail("say", "'" + token + "' has no vowel");
    }
    // These two are glides rather than noises: "wa" is sung as the vowels "ua" and "ya" as "ia",
    // within the same length.
    if (syllable.onset == 'w') {
        syllable.vowels.insert(0, "u");
    } else if (syllable.onset == 'y') {
        syllable.vowels.insert(0, "i");
    }
    return syllable;
}

Part VowelPart(const Syllable& syllable, const Voice& voice, double start, double pitchFrom, double pitchTo) {
    Part part;
    part.wave = Dsp::Wave::Voice;
    part.at = start;
    part.length = syllable.length;
    // A voice slides up into each syllable a little, as a child's does, before following the line's contour.
    const double third = std::pow(pitchTo / pitchFrom, 1.0 / 3.0);
    // The last three steps are equal ratios, so the slide sounds even. From 400 to 800 hertz the
    // points are 376, 400, 504, 635 and 800.
    part.pitch = {pitchFrom * SCOOP, pitchFrom, pitchFrom * third, pitchFrom * third * third, pitchTo};
    Burst unused{};
    const bool plosive = StopBurst(syllable.onset, &unused);
    const double attack = plosive ? 0.006 : 0.03;
    // Attack and release are capped at 30 and 40 percent of the length, so they always fit:
    // "a:0.05" gets 0.015 and 0.02 seconds.
    const double release = std::min(0.07, syllable.length * 0.4);
    part.envelope = {std::min(attack, syllable.length * 0.3), 0.06, 0.75, release};
    part.vibratoRate = voice.vibratoRate;
    part.vibratoDepth = voice.vibratoDepth;
    part.breath = voice.breath;
    part.vowels = syllable.vowels;
    part.formantScale = voice.formantScale;
    return part;
}

/// The consonant before a vowel, when it has a sound of its own.
bool OnsetPart(const Syllable& syllable, const Voice& voice, double start, double pitch, Part* part) {
    switch (syllable.onset) {
        case 'm':
        case 'n':
            part->wave = Dsp::Wave::Voice;
            part->length = HUM_LENGTH;
            part->pitch = {pitch};
            part->lowPass = {HUM_CUTOFF * (syllable.onset == 'n' ? 1.3 : 1.0)};
            part->envelope = {0.02, 0.02, 0.8, 0.03};
            part->gain = -4;
            break;
        case 'h':
            part->wave = Dsp::Wave::Noise;
            part->length = BREATH_LENGTH;
            // The breath is shaped by the vowel it leads into, so "hu" and "hi" start differently.
            part->vowels = syllable.vowels.substr(0, 1);
            part->formantScale = voice.formantScale;
            part->envelope = {0.02, 0.02, 0.8, 0.04};
            part->gain = -10;
            break;
        default: {
            Burst burst{};
            if (!StopBurst(syllable.onset, &burst)) {
                return false;
            }
            part->wave = Dsp::Wave::Noise;
            part->length = burst.length;
            part->lowPass = {burst.lowPass};
            part->highPass = {burst.highPass};
            part->envelope = {0.001, 0.004, 0.4, 0.006};
            part->gain = burst.gain;
            break;
        }
    }
    part->at = start;
    return true;
}

// How long the vowel waits after its consonant starts. Each lead is shorter than the consonant's
// part, so the two overlap: a hum lasts 0.07 seconds but the vowel enters at 0.045.
double OnsetLead(char onset) {
    if (onset == 'm' || onset == 'n') {
        return HUM_LEAD;
    }
    if (onset == 'h') {
        return BREATH_LEAD;
    }
    Burst burst{};
    return StopBurst(onset, &burst) ? burst.length * 0.5 : 0.0;
}

}  // namespace

Voice LoadVoice(const std::string& path) {
    const Fields fields = Fields::Load(path);
    fields.OnlyKeys({"pitch", "formants", "vibrato", "breath", "syllable", "gap", "wobble"});
    Voice voice;
    voice.pitch = fields.RequiredNumber("pitch", 80, 2000);
    voice.formantScale = fields.Number("formants", voice.formantScale, 0.5, 2.5);
    const std::vector<double> vibrato = fields.Contour("vibrato", {voice.vibratoRate, voice.vibratoDepth}, 0, 20);
    // Contour accepts any number of points, but here the two values are a pair, not a curve.
    if (vibrato.size() != 2) {
        fields.Fail("vibrato", "expected [rate in hertz, depth in semitones]");
    }
    voice.vibratoRate = vibrato[0];
    voice.vibratoDepth = vibrato[1];
    voice.breath = fields.Number("breath", voice.breath, 0, 1);
    voice.syllable = fields.Number("syllable", voice.syllable, 0.03, LONGEST_SYLLABLE);
    voice.gap = fields.Number("gap", voice.gap, 0, 1);
    voice.wobble = fields.Number("wobble", voice.wobble, 0, 0.5);
    return voice;
}

// Here "pitch" is a contour of ratios to the voice's pitch, not hertz, and "vibrato" sets the
// depth alone; the rate stays the voice's.
std::vector<Part> SayParts(const Fields& say, const Voice& base, uint32_t seed) {
    say.OnlyKeys({"say", "at", "pitch", "syllable", "gap", "gain", "breath", "vibrato"});
    Voice voice = base;
    voice.syllable = say.Number("syllable", voice.syllable, 0.03, LONGEST_SYLLABLE);
    voice.gap = say.Number("gap", voice.gap, 0, 1);
    voice.breath = say.Number("breath", voice.breath, 0, 1);
    voice.vibratoDepth = say.Number("vibrato", voice.vibratoDepth, 0, 12);
    const std::vector<double> contour = say.Contour("pitch", {1.0}, 0.25, 4);
    const double gain = say.Number("gain", 0, -60, 12);

    std::vector<Syllable> syllables;
    std::istringstream words(say.RequiredText("say"));
    for (std::string token; words >> token;) {
        syllables.push_back(ParseSyllable(say, token, voice));
    }
    if (syllables.empty()) {
        say.Fail("say", "says nothing");
    }
    // Every syllable and pause counts with its gap, the last one included: "ba bi" at the default
    // settings gives 0.42 seconds. It is above zero, since each length is, so it can divide below.
    double total = 0;
    for (const Syllable& s : syllables) {
        total += s.length + voice.gap;
    }
    Dsp::Noise wobble(seed);
    std::vector<Part> parts;
    double time = say.Number("at", 0, 0, 30);
    const double start = time;
    for (const Syllable& s : syllables) {
        if (!s.vowels.empty()) {
            // One draw per sounded syllable shifts its consonant and both ends of its slide alike;
            // pauses draw nothing.
            const double ratio = 1.0 + voice.wobble * wobble.Next();
            const double from = voice.pitch * ratio * Dsp::ContourAt(contour, (time - start) / total, true);
            const double to = voice.pitch * ratio * Dsp::ContourAt(contour, (time - start + s.length) / total, true);
            Part onset;
            if (OnsetPart(s, voice, time, from, &onset)) {
                // The line's gain adds to the consonant's own level, keeping its balance with the
                // vowel: at -6 dB an h plays at -16.
                onset.gain += gain;
                parts.push_back(onset);
            }
            parts.push_back(VowelPart(s, voice, time + OnsetLead(s.onset), from, to));
            parts.back().gain = gain;
        }
        // The lead is added so that the gap starts only when the vowel ends: a default "ma" at 0
        // has its vowel from 0.045 to 0.205, and the next syllable starts at 0.255.
        time += s.length + OnsetLead(s.onset) + voice.gap;
    }
    return parts;
}

}  // namespace Sound
