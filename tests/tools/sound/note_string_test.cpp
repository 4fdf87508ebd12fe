/*
 * Checks the parser for the compact note text used in scores: single pitch names first, then a
 * whole phrase with its timing, then the errors for text it must refuse. The phrase test reads
 * notes, end position and error through output pointers, as the callers of the parser do.
 */
#include <gtest/gtest.h>

#include "sound/note_string.h"

namespace {

TEST(NoteString, PitchNames) {
    // Keys count twelve to the octave from c-1 at 0, so a4 is 60 + 9. In "bb2" the second b is a
    // flat, 47 - 1. An a9 would be 129, past the top key 127, and yields -1.
    const std::pair<const char*, int> names[] = {{"c4", 60},  {"a4", 69},  {"f#3", 54}, {"bb2", 46},
                                                 {"b#3", 60}, {"c-1", 0},  {"72", 72},  {"h4", -1},
                                                 {"c", -1},   {"g9", 127}, {"a9", -1},  {"128", -1}};
    for (const auto& [name, key] : names) {
        EXPECT_EQ(Sound::PitchNumber(name), key) << name;
    }
}

TEST(NoteString, LengthsCarryOverChordsShareAStartRestsTakeTime) {
    Sound::NoteDefaults defaults;
    defaults.start = 8;
    defaults.gate = 1;
    defaults.transpose = 12;
    std::vector<Sound::Note> notes;
    double end = 0;
    std::string error;
    // From beat 8, c4 takes half a beat and d4 inherits that length, the rest fills beats 9 to 10,
    // and the chord lasts until 12. That makes four beats, so the bar line is accepted. The rest
    // leaves no note behind.
    ASSERT_TRUE(Sound::ParseNotes("c4:1/2 d4 r:1 c4+e4+g4:2!110 |", defaults, &notes, &end, &error)) << error;
    ASSERT_EQ(notes.size(), 5u);
    EXPECT_EQ(end, 12);
    const double starts[] = {8, 8.5, 10, 10, 10};
    const int pitches[] = {72, 74, 72, 76, 79};
    for (size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(notes[i].start, starts[i]) << i;
        EXPECT_EQ(notes[i].pitch, pitches[i]) << i;
    }
    EXPECT_EQ(notes[1].length, 0.5);
    EXPECT_EQ(notes[4].length, 2);
    EXPECT_EQ(notes[4].velocity, 110);
    EXPECT_EQ(notes[0].velocity, defaults.velocity);
}

TEST(NoteString, RejectsWhatItCannotRead) {
    // Bars are counted from 1, and a full first bar does not excuse a short second one.
    const std::pair<const char*, const char*> faults[] = {{"c4:0", "length"},
                                                          {"c4:x", "length"},
                                                          {"c4!0", "velocity"},
                                                          {"c4!200", "velocity"},
                                                          {"q4", "not a pitch"},
                                                          {"c4:3 |", "bar 1 holds 3"},
                                                          {"c4:4 | d4:2 |", "bar 2 holds 2"}};
    for (const auto& [text, why] : faults) {
        std::vector<Sound::Note> notes;
        double end = 0;
        std::string error;
        EXPECT_FALSE(Sound::ParseNotes(text, {}, &notes, &end, &error)) << text;
        EXPECT_NE(error.find(why), std::string::npos) << text << ": " << error;
    }
}

}  // namespace
