#pragma once

#include <string>
#include <vector>

#include "score.h"

namespace Sound {

/// What a note string starts from, and what it adds to every note.
struct NoteDefaults {
    double start = 0;   // beats
    double length = 1;  // beats, until a token gives another
    int velocity = 80;
    int transpose = 0;    // semitones
    double gate = 0.92;   // share of its length that a note holds its key down
    int beatsPerBar = 4;  // a bar line checks that its bar holds exactly this many beats
};

/// Reads a compact line of notes such as "c4:1 e4 g4 | c4+e4+g4:2 r:1 a4!100 | ...".
/// A token is a pitch (c4, f#3, bb2, a MIDI number), a chord of pitches joined by +, or r for a rest, then an
/// optional :length in beats (1, 0.5, 3/2; kept for the tokens after it) and an optional !velocity.
/// Returns the notes and sets *end to the beat after the last token; on a fault returns false and says why.
bool ParseNotes(const std::string& text, const NoteDefaults& defaults, std::vector<Note>* notes, double* end,
                std::string* error);

/// The MIDI key of a pitch name such as c4 (60), f#3 or bb2; -1 if it is not one.
int PitchNumber(const std::string& name);

}  // namespace Sound
