#include "midi/song_midi.h"

#include <gtest/gtest.h>

#include "midi/midi_event.h"
#include "midi/midi_file.h"
#include "midi/track_import.h"

namespace velmo::testing {
namespace {

struct ReadNote {
    std::uint32_t on, off;
    int note;
    int channel = 0;
    bool operator==(const ReadNote&) const = default;
};

struct ReadTempo {
    std::uint32_t tick, microsecondsPerQuarter;
    bool operator==(const ReadTempo&) const = default;
};

// What the project's reader finds in a file.
struct ReadBack {
    MidiHeader header;
    bool identifier = false;
    int tracks = 0;
    std::uint32_t microsecondsPerQuarter = 0;
    std::vector<ReadTempo> tempos;
    int program = -1;
    std::vector<int> timeSignature;  // numerator, denominator exponent
    std::vector<std::string> trackNames;
    int notesTrack = 0;  // the track that holds the notes, counted from 1
    std::vector<ReadNote> notes;
    MessageList messages;
};

ReadBack Read(const std::string& bytes) {
    ReadBack read;
    MidiFileReader reader(AsBytes(bytes));
    read.header = reader.header();
    read.identifier = reader.hasMidiIdentifier();
    EventReader events;
    while (auto chunk = reader.nextTrack()) {
        ++read.tracks;
        std::uint32_t now = 0;
        for (MidiEvent event; events.read(chunk->events, event, read.messages);) {
            now += event.delta;
            if (event.isMeta(0x51) && event.metaData.size() == 3) {
                read.microsecondsPerQuarter =
                    event.metaData[0] << 16 | event.metaData[1] << 8 | event.metaData[2];
                read.tempos.push_back({now, read.microsecondsPerQuarter});
            } else if (event.isMeta(kMetaTimeSignature)) {
                read.timeSignature = {event.metaData[0], event.metaData[1]};
            } else if (event.isMeta(kMetaTrackName)) {
                read.trackNames.emplace_back(event.metaData.begin(), event.metaData.end());
            } else if (event.kind() == 0xC0) {
                read.program = event.data1;
            } else if (event.isNoteOn()) {
                read.notesTrack = read.tracks;
                read.notes.push_back({now, 0, event.data1, event.status & 0x0F});
            } else if (event.isNoteOff()) {
                for (ReadNote& note : read.notes) {
                    if (note.note == event.data1 && note.channel == (event.status & 0x0F) &&
                        note.off == 0)
                        note.off = now;
                }
            } else if (event.isMeta(kMetaEndOfTrack)) {
                break;
            }
        }
    }
    return read;
}

TEST(SongMidiFile, ATempoTrackThenANamedGuitarTrack) {
    // A quarter c, a dotted eighth chord c-e-g, an eighth rest, a bar line, a
    // half-note d, and the repeat of that d.
    ReadBack read = Read(SongMidiFile("c 302c.304ea304ga304p 004\\ 000d 301p 000", 90));
    EXPECT_TRUE(read.identifier);
    EXPECT_EQ(read.header.format, 1);
    EXPECT_EQ(read.header.trackCount, 2);
    EXPECT_EQ(read.tracks, 2);
    EXPECT_EQ(read.header.division, kSongFileDivision);
    EXPECT_EQ(read.microsecondsPerQuarter, 60000000u / 90);
    EXPECT_EQ(read.timeSignature, (std::vector<int>{9, 4}));  // the one bar: nine sixteenths
    EXPECT_EQ(read.trackNames, std::vector<std::string>{"Guitar"});
    EXPECT_EQ(read.program, 24);  // the nylon-string guitar the MusicXML export names too
    EXPECT_EQ(read.notesTrack, 2);
    EXPECT_TRUE(read.messages.empty());
    EXPECT_EQ(read.notes, (std::vector<ReadNote>{{0, 480, 72},
                                                 {480, 840, 72},
                                                 {480, 840, 76},
                                                 {480, 840, 79},
                                                 {1080, 2040, 74},
                                                 {2040, 3000, 74}}));
}

TEST(SongMidiFile, TheImportGivesBackTheSong) {
    for (const char* song : {
             "c 302d 302e 302f 302\\ 000g 301a 301\\ 000",                 // 4/4 with bar lines
             "e 202p 002g 202\\ 000a 202b.202c 304\\ 000",                 // a rest, a dotted note
             "c 302ea302ga302p 002d 302fa302aa302\\ 000b 301",             // chords
             "c 302d 302e 302\\ 000f 302g 302a 302\\ 000b 301",            // 3/4
             "p 004c 304d 304e 304\\ 000f.302g 304\\ 000",                 // a pickup rest, 2/4
             "c 306d 306e 306f 306g 306a 306\\ 000b 302p 002\\ 000a 302",  // triplets
             "d 302p 001p 001\\ 000e 302",                                 // rests over a bar line
         }) {
        std::string file = SongMidiFile(song, 120);
        ImportResult imported = ImportTrackOfBytes(AsBytes(file), 2);
        EXPECT_EQ(imported.songText, song);
        EXPECT_TRUE(imported.messages.empty()) << song;
    }
}

TEST(SongMidiFile, OddDurationCodesRoundToTheNearestTick) {
    // 2/9, 2/13 and 2/7 of a quarter: 106.67, 73.85 and 137.14 ticks of 480.
    ReadBack read = Read(SongMidiFile("c 309d 313e 307", 120));
    EXPECT_EQ(read.notes, (std::vector<ReadNote>{{0, 107, 72}, {107, 181, 74}, {181, 318, 76}}));
}

TEST(SongMidiFile, WhatThePlayerPassesOver) {
    // The tempo 0 plays at 120; a lone continuation, a group of no length,
    // an unknown letter and everything after "*" give no note.
    ReadBack read = Read(SongMidiFile("ea304c 300X 304e 304*    g 304", 0));
    EXPECT_EQ(read.microsecondsPerQuarter, 500000u);
    EXPECT_EQ(read.notes, (std::vector<ReadNote>{{0, 240, 76}}));
    // A song with nothing to sound is still a file the reader takes.
    read = Read(SongMidiFile("", 120));
    EXPECT_TRUE(read.notes.empty());
    EXPECT_EQ(read.tracks, 2);
    // Long silences: delta times of several bytes.
    read = Read(SongMidiFile("p 001p 001p 001p 001p 001p 001p 001p 001p 001c 302", 120));
    EXPECT_EQ(read.notes, (std::vector<ReadNote>{{9 * 960, 9 * 960 + 480, 72}}));
}

TEST(SongMidiFile, PracticeWritesItsPassesTemposAndAMetronomeTrack) {
    PracticeSettings practice;
    practice.PracticeCountIn = 1, practice.PracticeMetronome = true;
    practice.loopFirstBar = practice.loopLastBar = 2, practice.PracticeTimes = 2;
    practice.PracticeSpeed = 50, practice.PracticeSpeedUp = 50;
    ReadBack read = Read(SongMidiFile("c 302d 302\\ 000e 302f 302\\ 000", 120, practice));
    EXPECT_EQ(read.tracks, 3);
    EXPECT_EQ(read.trackNames, (std::vector<std::string>{"Guitar", "Metronome"}));
    // The count-in and the first pass at half speed, the second at full speed.
    EXPECT_EQ(read.tempos, (std::vector<ReadTempo>{{0, 1000000}, {1920, 500000}}));
    EXPECT_EQ(read.notes, (std::vector<ReadNote>{{960, 1440, 76},
                                                 {1440, 1920, 77},
                                                 {1920, 2400, 76},
                                                 {2400, 2880, 77},
                                                 {0, 120, kAccentClickNote, 9},
                                                 {480, 600, kBeatClickNote, 9},
                                                 {960, 1080, kAccentClickNote, 9},
                                                 {1440, 1560, kBeatClickNote, 9},
                                                 {1920, 2040, kAccentClickNote, 9},
                                                 {2400, 2520, kBeatClickNote, 9}}));
    EXPECT_TRUE(read.messages.empty());
}

}  // namespace
}  // namespace velmo::testing
