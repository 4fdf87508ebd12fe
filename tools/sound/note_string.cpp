/*
 * Turns note text into timed notes in one pass from left to right. ParseNotes splits the text at
 * white space, cuts the velocity and then the length off the tail of a token, and hands what is
 * left to PitchNumber, name by name. A running time moves on by the token's length; a length
 * carries over to later tokens, while a velocity holds for its own token only. On a fault, notes
 * already appended stay in the caller's vector and *end is not set.
 */
#include "note_string.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace Sound {

namespace {

constexpr double SHORTEST_NOTE = 1.0 / 64.0;  // beats
// Absorbs rounding, as when a bar is filled with lengths such as 1/3 that have no exact binary
// form.
constexpr double BAR_TOLERANCE = 1e-6;        // beats

// For "3/2" the first number stops at the slash, the second gives 2, and the result is 1.5. *beats
// is written only on success.
bool ParseBeats(const std::string& text, double* beats) {
    char* end = nullptr;
    const size_t slash = text.find('/');
    double value = std::strtod(text.c_str(), &end);
    if (slash != std::string::npos) {
        // The numerator must run right up to the slash, so "3x/2" fails. "/2" gets through as 0
        // and falls to the minimum length below.
        if (end != text.c_str() + slash) {
            return false;
        }
        const double divisor = std::strtod(text.c_str() + slash + 1, &end);
        // Also catches "3/", whose missing divisor reads as 0.
        if (divisor <= 0) {
            return false;
        }
        value /= divisor;
    }
    if (text.empty() || *end != '\0' || !std::isfinite(value) || value < SHORTEST_NOTE) {
        return false;
    }
    *beats = value;
    return true;
}

bool ParseInt(const std::string& text, int low, int high, int* value) {
    char* end = nullptr;
    // A number too large for a long comes back as the limit of its range, which the range test
    // then refuses.
    const long number = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || number < low || number > high) {
        return false;
    }
    *value = static_cast<int>(number);
    return true;
}

std::string FormatBeats(double beats) {
    std::ostringstream out;
    out << beats;
    return out.str();
}

}  // namespace

// A plain number is tried first; names begin with a letter, so the two cannot be confused. For
// bb2, b gives 11, the flat makes it 10, and octave 2 adds 36, which is key 46.
int PitchNumber(const std::string& name) {
    int number = -1;
    if (ParseInt(name, 0, 127, &number)) {
        return number;
    }
    static constexpr int STEPS[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (name.size() < 2 || name[0] < 'a' || name[0] > 'g') {
        return -1;
    }
    int key = STEPS[name[0] - 'a'];
    // Starts after the letter, so a leading b is the note and any b after it is a flat.
    size_t i = 1;
    for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i) {
        key += name[i] == '#' ? 1 : -1;
    }
    int octave = 0;
    if (!ParseInt(name.substr(i), -1, 9, &octave)) {
        return -1;
    }
    // Octave -1 starts at key 0. The range test follows because accidentals can leave the
    // keyboard: g#9 comes to 128.
    key += (octave + 1) * 12;
    return key >= 0 && key <= 127 ? key : -1;
}

bool ParseNotes(const std::string& text, const NoteDefaults& defaults, std::vector<Note>* notes, double* end,
                std::string* error) {
    std::istringstream tokens(text);
    double time = defaults.start;
    double length = defaults.length;
    double barStart = defaults.start;
    int bar = 1;
    for (std::string token; tokens >> token;) {
        if (token == "|") {
            // A bar is checked only when a line closes it, so a last bar without one may have any
            // length, and a line before the first note is a fault.
            if (std::abs(time - barStart - defaults.beatsPerBar) > BAR_TOLERANCE) {
                *error = "bar " + std::to_string(bar) + " holds " + FormatBeats(time - barStart) + " beats, not " +
                         std::to_string(defaults.beatsPerBar);
                return false;
            }
            barStart = time;
            ++bar;
            continue;
        }
        int velocity = defaults.velocity;
        // The velocity is cut off first because it stands last: in "c4:2!100" this leaves "c4:2"
        // for the length. "c4!100:2" is refused.
        if (const size_t bang = token.find('!'); bang != std::string::npos) {
            if (!ParseInt(token.substr(bang + 1), 1, 127, &velocity)) {
                *error = "'" + token + "': a velocity is 1 .. 127";
                return false;
            }
            token.resize(bang);
        }
        if (const size_t colon = token.find(':'); colon != std::string::npos) {
            if (!ParseBeats(token.substr(colon + 1), &length)) {
                *error = "'" + token + "': a length is a number of beats such as 1, 0.5 or 3/2";
                return false;
            }
            token.resize(colon);
        }
        if (token != "r") {
            std::istringstream chord(token);
            for (std::string name; std::getline(chord, name, '+');) {
                const int pitch = PitchNumber(name);
                if (pitch < 0 || pitch + defaults.transpose < 0 || pitch + defaults.transpose > 127) {
                    *error = "'" + name + "' is not a pitch (c4 is middle C; also f#3, bb2 or a MIDI number)";
                    return false;
                }
                // The gate shortens how long the key is held, not the step to the next token: one
                // beat at 0.92 holds for 0.92, and the next note still starts a full beat later.
                notes->push_back({time, length * defaults.gate, pitch + defaults.transpose, velocity, 0});
            }
        }
        time += length;
    }
    *end = time;
    return true;
}

}  // namespace Sound
