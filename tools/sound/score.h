#pragma once

#include <string>
#include <vector>

namespace Sound {

/// One note of a score, timed in beats.
struct Note {
    double start = 0;   // beats from the start of the piece
    double length = 1;  // beats
    int pitch = 60;     // MIDI key number, 60 = middle C
    int velocity = 80;  // 1 .. 127
    int channel = 0;    // the instrument's synthesizer channel
};

/// An instrument of the General MIDI set, on a channel of its own.
struct Instrument {
    std::string name;
    int program = 0;     // General MIDI program, 0 .. 127 (0 = grand piano, 12 = marimba)
    bool drums = false;  // the percussion channel, where each key is a different drum
    int volume = 100;    // 0 .. 127
    double pan = 0;      // -1 left .. 1 right
    int reverb = 40;     // 0 .. 127
    int channel = 0;
};

/// A piece of music as notes: tempo, metre, instruments and every note, ready to be played.
struct Score {
    double tempo = 100;  // beats a minute
    int beatsPerBar = 4;
    double beats = 0;  // length of the piece; a looping piece starts again here
    bool loops = false;
    double level = 0;  // dB from the target loudness of music
    std::vector<Instrument> instruments;
    std::vector<Note> notes;

    double Seconds(double beat) const { return beat * 60.0 / tempo; }
};

/// Reads a `*.music.yaml` score; throws SourceError naming the file, line and key of a fault.
Score LoadScore(const std::string& path);

}  // namespace Sound
