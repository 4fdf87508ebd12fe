/*
 * Reads a YAML score into a Score whose notes carry absolute beats and a synthesizer channel,
 * sorted by start. Instruments are parsed before tracks, since a track looks up its instrument by
 * name to get the channel for its notes. Each track lays its notes down once per repeat, the next
 * pass starting where the last one ended, and reports its end beat. The latest of those ends sets
 * the default number of bars and feeds the checks on duration and looping. Faults leave as
 * exceptions, so a returned score has passed these checks.
 */
#include "score.h"

#include <algorithm>
#include <cmath>

#include "note_string.h"
#include "source_error.h"

namespace Sound {

namespace {

constexpr int DRUM_CHANNEL = 9;  // General MIDI's percussion channel
constexpr int CHANNELS = 16;
// Caps a single value as read, such as a note's position or length; repeats can add up to more,
// which the limit in seconds catches.
constexpr double LONGEST_PIECE = 600.0;    // beats
constexpr double LONGEST_SECONDS = 300.0;  // a tune loops long before this

Instrument ParseInstrument(const Fields& fields, const std::string& name, int channel) {
    fields.OnlyKeys({"program", "drums", "volume", "pan", "reverb"});
    Instrument instrument;
    instrument.name = name;
    instrument.drums = fields.Flag("drums", false);
    // The range is checked before the cast, which drops a fraction: 12.9 gives program 12.
    instrument.program = static_cast<int>(fields.Number("program", 0, 0, 127));
    instrument.volume = static_cast<int>(fields.Number("volume", 100, 0, 127));
    instrument.pan = fields.Number("pan", 0, -1, 1);
    instrument.reverb = static_cast<int>(fields.Number("reverb", 40, 0, 127));
    instrument.channel = instrument.drums ? DRUM_CHANNEL : channel;
    return instrument;
}

// Hands out channels in map order. A drum kit sits on the percussion channel and uses up no
// number; the others count up and step over it, so the ninth melodic instrument gets channel 8 and
// the tenth gets 10.
void ParseInstruments(const Fields& fields, Score* score) {
    const YAML::Node map = fields.Child("instruments");
    if (!map || !map.IsMap() || map.size() == 0) {
        fields.Fail("instruments", "expected a map of named instruments");
    }
    int channel = 0;
    for (const auto& entry : map) {
        if (channel == DRUM_CHANNEL) {
            ++channel;
        }
        if (channel >= CHANNELS) {
            fields.Fail("instruments", "more instruments than the synthesizer has channels");
        }
        const std::string name = entry.first.Scalar();
        const Instrument instrument = ParseInstrument(fields.Sub("instruments").Sub(name), name, channel);
        if (!instrument.drums) {
            ++channel;
        }
        score->instruments.push_back(instrument);
    }
}

// The result refers into score.instruments, so it stays valid only while that list does not grow;
// LoadScore has finished the list before the first track is read.
const Instrument& FindInstrument(const Fields& track, const Score& score) {
    const std::string name = track.RequiredText("instrument");
    for (const Instrument& instrument : score.instruments) {
        if (instrument.name == name) {
            return instrument;
        }
    }
    track.Fail("instrument", "no instrument named '" + name + "'");
}

// Positions count from the start of the current pass, and gate scales only the sounding length.
// With a pass starting at beat 8 and gate 0.92, a note at 2 of length 1 starts at beat 10 and
// sounds for 0.92 beats.
Note ParseNoteMap(const Fields& fields, const NoteDefaults& defaults) {
    fields.OnlyKeys({"at", "length", "pitch", "velocity"});
    Note note;
    note.start = defaults.start + fields.RequiredNumber("at", 0, LONGEST_PIECE);
    note.length = fields.Number("length", defaults.length, 1.0 / 64, LONGEST_PIECE) * defaults.gate;
    const int pitch = PitchNumber(fields.RequiredText("pitch"));
    if (pitch < 0) {
        fields.Fail("pitch", "not a pitch (c4 is middle C; also f#3, bb2 or a MIDI number)");
    }
    // A pitch that transposition pushes out of the MIDI range is pinned to its edge: 120 raised by
    // 12 gives 127.
    note.pitch = std::clamp(pitch + defaults.transpose, 0, 127);
    note.velocity = static_cast<int>(fields.Number("velocity", defaults.velocity, 1, 127));
    return note;
}

/// Reads one pass of a track's notes; returns the beat after it.
double ParsePass(const Fields& track, const NoteDefaults& defaults, std::vector<Note>* notes) {
    const YAML::Node node = track.Child("notes");
    if (node && node.IsScalar()) {
        double end = 0;
        std::string error;
        if (!ParseNotes(node.Scalar(), defaults, notes, &end, &error)) {
            track.Fail("notes", error);
        }
        return end;
    }
    if (!node || !node.IsSequence()) {
        track.Fail("notes", "expected a note string or a list of notes");
    }
    // A list may hold overlapping or unordered notes, so the end is the furthest one reached, and
    // never before the pass's own start.
    double end = defaults.start;
    for (size_t i = 0; i < node.size(); ++i) {
        const Note note = ParseNoteMap(track.Item(node[i], "notes[" + std::to_string(i) + "]"), defaults);
        notes->push_back(note);
        // Dividing by gate restores the written length, so shortened notes do not pull the next
        // pass forward. ParseTrack keeps gate at 0.05 or more, so this never divides by zero.
        end = std::max(end, note.start + note.length / defaults.gate);
    }
    return end;
}

/// Adds a track's notes to the score; returns the beat at which the track ends.
double ParseTrack(const Fields& track, Score* score) {
    track.OnlyKeys({"instrument", "at", "repeat", "velocity", "transpose", "gate", "length", "notes"});
    const Instrument& instrument = FindInstrument(track, *score);
    NoteDefaults defaults;
    defaults.start = track.Number("at", 0, 0, LONGEST_PIECE);
    defaults.velocity = static_cast<int>(track.Number("velocity", 80, 1, 127));
    defaults.transpose = static_cast<int>(track.Number("transpose", 0, -48, 48));
    defaults.gate = track.Number("gate", 0.92, 0.05, 1.5);
    defaults.length = track.Number("length", 1, 1.0 / 64, LONGEST_PIECE);
    defaults.beatsPerBar = score->beatsPerBar;
    const int repeat = static_cast<int>(track.Number("repeat", 1, 1, 64));
    // Notes are read afresh for each pass because their beats depend on defaults.start. A phrase
    // of 8 beats placed at beat 4 and played three times starts at 4, 12 and 20, and the track
    // ends at 28.
    for (int pass = 0; pass < repeat; ++pass) {
        std::vector<Note> notes;
        const double end = ParsePass(track, defaults, &notes);
        for (Note& note : notes) {
            note.channel = instrument.channel;
            score->notes.push_back(note);
        }
        defaults.start = end;
    }
    return defaults.start;
}

}  // namespace

Score LoadScore(const std::string& path) {
    const Fields fields = Fields::Load(path);
    fields.OnlyKeys({"tempo", "meter", "bars", "loop", "level", "instruments", "tracks"});
    Score score;
    score.tempo = fields.RequiredNumber("tempo", 20, 300);
    score.beatsPerBar = static_cast<int>(fields.Number("meter", 4, 1, 16));
    score.loops = fields.Flag("loop", false);
    score.level = fields.Number("level", 0, -3, 2);
    ParseInstruments(fields, &score);
    const YAML::Node tracks = fields.Child("tracks");
    if (!tracks || !tracks.IsSequence() || tracks.size() == 0) {
        fields.Fail("tracks", "expected a list of tracks");
    }
    double end = 0;
    for (size_t i = 0; i < tracks.size(); ++i) {
        end = std::max(end, ParseTrack(fields.Item(tracks[i], "tracks[" + std::to_string(i) + "]"), &score));
    }
    // Rounds up to whole bars: 17 beats in fours make 5 bars. The small subtraction keeps a
    // rounding error, such as an end at 16.000000001, from adding an empty bar.
    const double bars = std::ceil(end / score.beatsPerBar - 1e-9);
    score.beats = fields.Number("bars", bars, 1, LONGEST_PIECE) * score.beatsPerBar;
    // Without a loop, tracks may run past a given bar count, so the duration check takes the later
    // of the two ends.
    const double lastBeat = std::max(score.beats, end);
    if (score.Seconds(lastBeat) > LONGEST_SECONDS) {
        fields.Fail("tracks", "the piece would last " + std::to_string(static_cast<int>(score.Seconds(lastBeat))) +
                                  " s; the longest is " + std::to_string(static_cast<int>(LONGEST_SECONDS)) + " s");
    }
    if (score.notes.empty()) {
        fields.Fail("tracks", "the piece has no notes");
    }
    // For listed notes the end counts the written length, not the gated one, so a shortened last
    // note must still fit into the loop at full length.
    if (score.loops && end > score.beats + 1e-9) {
        fields.Fail("bars", "the tracks run to beat " + std::to_string(static_cast<int>(end)) +
                                ", past the loop's end at beat " + std::to_string(static_cast<int>(score.beats)));
    }
    // Tracks were appended one after another, so their notes interleave only here; a stable sort
    // keeps notes with equal starts in track order.
    std::stable_sort(score.notes.begin(), score.notes.end(),
                     [](const Note& a, const Note& b) { return a.start < b.start; });
    return score;
}

}  // namespace Sound
