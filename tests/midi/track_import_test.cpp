#include "midi/track_import.h"

#include <gtest/gtest.h>

#include "midi/midi_event.h"
#include "midi/midi_file.h"
#include "midi_bytes.h"
#include "temp_folder.h"

namespace velmo::testing {
namespace {

std::string Import(const Bytes& file, int track = 1) {
    return ImportTrackOfBytes(file, track).songText;
}

// One format-1 track at 96 ticks per quarter.
Bytes OneTrack(const Bytes& events) {
    return MidiFile(1, 96, {Track(events)});
}

Bytes Quarter(int note) {
    return Join({On(0, note), Off(96, note)});
}

TEST(DurationCode, PicksTheClosestValueThatFits) {
    struct Case {
        std::int64_t ticks;
        std::string code;
        std::int64_t used;
    };
    for (const Case& c : std::vector<Case>{
             {96, "02 ", 96},    // quarter
             {144, "02.", 144},  // dotted quarter
             {90, "04.", 72},    // dotted eighth; 18 ticks stay pending
             {32, "06 ", 32},    // triplet eighth
             {192, "01 ", 192},
             {288, "01.", 288},
             {64, "03 ", 64},
             {16, "12 ", 16},
             {100, "02 ", 96},
             {5, "00 ", 0},  // below the smallest value counted
             {10, "", 0},    // nothing is that short
         }) {
        NoteValue value = DurationCode(c.ticks, 96);
        EXPECT_EQ(value.code, c.code) << c.ticks;
        EXPECT_EQ(value.used, c.used) << c.ticks;
    }
}

TEST(TrackImport, NotesStartingTogetherBecomeOneChord) {
    Bytes triad =
        Join({On(0, 60), On(0, 64), On(0, 67), Off(96, 60), Off(0, 64), Off(0, 67), EndOfTrack()});
    EXPECT_EQ(Import(OneTrack(triad)), "c 202ea202ga202");
}

TEST(TrackImport, LettersAndOctavesOfNotes) {
    struct Case {
        int note;
        std::string token;
    };
    for (const Case& c : std::vector<Case>{{48, "c 102"},
                                           {59, "b 102"},
                                           {71, "b 202"},
                                           {61, "C 202"},
                                           {127, "g 702"},
                                           {30, "F 002"},  // below 36: raised an octave
                                           {35, "b 002"}}) {
        EXPECT_EQ(Import(OneTrack(Join({Quarter(c.note), EndOfTrack()}))), c.token) << c.note;
    }
}

TEST(TrackImport, SilenceBecomesRestsAndTheSameNoteTwiceIsWrittenOnce) {
    // The second c is ignored: its time becomes a rest before the d.
    Bytes events = Join({Quarter(60), Quarter(60), Quarter(62), EndOfTrack()});
    EXPECT_EQ(Import(OneTrack(events)), "c 202p 002d 202");
    // Five quarters of silence: two half rests, then a quarter rest.
    Bytes gap = Join({Quarter(60), On(480, 62), Off(96, 62), EndOfTrack()});
    EXPECT_EQ(Import(OneTrack(gap)), "c 202p 001p 001\\ 000p 002d 202");
}

TEST(TrackImport, BarLinesFollowTheTimeSignature) {
    Bytes scale = Join({Quarter(60), Quarter(62), Quarter(64), Quarter(65), Quarter(67),
                        Quarter(69), EndOfTrack()});
    EXPECT_EQ(Import(OneTrack(Join({TimeSignature(4, 2), scale}))),
              "c 202d 202e 202f 202\\ 000g 202a 202");
    EXPECT_EQ(Import(OneTrack(Join({TimeSignature(3, 2), scale}))),
              "c 202d 202e 202\\ 000f 202g 202a 202\\ 000");
    // Without a time signature a bar is four quarters.
    EXPECT_EQ(Import(OneTrack(scale)), "c 202d 202e 202f 202\\ 000g 202a 202");
}

TEST(TrackImport, TrackOneGivesTheBarAndAnyOtherTrackReplacesItsText) {
    Bytes file =
        MidiFile(1, 96,
                 {Track(Join({TimeSignature(3, 2), Quarter(48), EndOfTrack()})),
                  Track(Join({Quarter(60), Quarter(62), Quarter(64), Quarter(65), EndOfTrack()}))});
    EXPECT_EQ(Import(file, 1), "c 102");
    EXPECT_EQ(Import(file, 2), "c 202d 202e 202\\ 000f 202");
    EXPECT_EQ(Import(file, 9), "c 102");  // no such track: track 1 stands
}

TEST(TrackImport, NothingOfTrackOneLeaksIntoTheTrackImported) {
    // Track 1 ends with e still held; track 2 starts with the same e.
    Bytes file = MidiFile(
        1, 96, {Track(Join({On(0, 64), EndOfTrack()})), Track(Join({Quarter(64), EndOfTrack()}))});
    EXPECT_EQ(Import(file, 2), "e 202");
    EXPECT_EQ(Import(file, 2), "e 202");  // and nothing carries over between imports
}

TEST(TrackImport, FormatZeroIsReadAsItsOneTrack) {
    Bytes song = Join({Quarter(60), Quarter(62), EndOfTrack()});
    for (int track : {1, 2}) {  // whatever track is asked for
        ImportResult result = ImportTrackOfBytes(MidiFile(0, 96, {Track(song)}), track);
        EXPECT_EQ(result.songText, "c 202d 202");
        EXPECT_TRUE(result.messages.empty());
    }
}

TEST(TrackImport, RefusesWhatIsNoFileOfItsFormatAndDivisionsItCannotCount) {
    struct Case {
        int format;
        int division;
        int tracks;
        const char* message;
    };
    for (const Case& c : std::vector<Case>{{0, 96, 2, kMessageNotFormatOne},  // format 0: one track
                                           {1, 0, 1, kMessageBadDivision},
                                           {1, 0xE728, 1, kMessageBadDivision}}) {
        Bytes file = c.tracks == 1
                         ? MidiFile(c.format, c.division, {Track(Quarter(60))})
                         : MidiFile(c.format, c.division, {Track(Quarter(60)), Track(Quarter(62))});
        ImportResult result = ImportTrackOfBytes(file, 1);
        EXPECT_EQ(result.songText, "");
        EXPECT_EQ(result.messages.texts, std::vector<std::string>{c.message});
    }
    EXPECT_EQ(ImportTrackOfBytes({}, 1).messages.texts,
              (std::vector<std::string>{kMessageNotMidi, kMessageNotFormatOne}));
}

TEST(TrackImport, RunningStatusContinuesAfterMetaAndSystemExclusiveEvents) {
    Bytes afterMeta = Join({{0x00, 0x90, 60, 100},
                            {0x60, 60, 0},  // note off as velocity 0
                            Meta(0, 0x01, "text"),
                            {0x00, 62, 100},
                            {0x60, 62, 0},
                            EndOfTrack()});
    EXPECT_EQ(Import(OneTrack(afterMeta)), "c 202d 202");
    Bytes afterPackets = Join({{0x00, 0x90, 60, 100},
                               {0x60, 60, 0},
                               {0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7},  // system exclusive
                               {0x00, 0xF7, 0x02, 0x01, 0x02},        // an escaped packet
                               {0x00, 62, 100},
                               {0x60, 62, 0},
                               EndOfTrack()});
    EXPECT_EQ(Import(OneTrack(afterPackets)), "c 202d 202");
}

TEST(TrackImport, UndefinedStatusesAndMissingStatusGiveTheirMessages) {
    ImportResult undefined = ImportTrackOfBytes(
        OneTrack(Join({Quarter(60), {0x00, 0xF4, 0x00}, Quarter(62), EndOfTrack()})), 1);
    EXPECT_EQ(undefined.songText, "c 202d 202");
    EXPECT_EQ(undefined.messages.texts, std::vector<std::string>{kMessageUndefinedStatus});

    ImportResult noStatus = ImportTrackOfBytes(OneTrack(Join({{0x00, 60, 100}, Quarter(62)})), 1);
    EXPECT_EQ(noStatus.songText, "");
    EXPECT_EQ(noStatus.messages.texts, std::vector<std::string>{kMessageNoStatus});
}

TEST(TrackImport, DamagedFilesGiveWhatWasReadBeforeTheDamage) {
    Bytes events = Join({Quarter(60), Quarter(62), Quarter(64), EndOfTrack()});
    // A length far beyond the file: the events up to its end are read.
    EXPECT_EQ(Import(MidiFile(1, 96, {Track(events, 0x0FFFFFFF)})), "c 202d 202e 202");
    // A file cut in the middle of the third note.
    Bytes cut = MidiFile(1, 96, {Track(events)});
    cut.resize(cut.size() - 6);
    EXPECT_EQ(Import(cut), "c 202d 202");
    // A length shorter than the events: reading ends with the chunk.
    EXPECT_EQ(Import(MidiFile(1, 96, {Track(events, 8)})), "c 202");
    // The header promises tracks that are not there.
    Bytes missing = MidiFile(1, 96, {Track(events)});
    missing[11] = 5;
    EXPECT_EQ(Import(missing, 3), "c 202d 202e 202");
}

TEST(TrackImport, AFileThatCannotBeReadSaysSoAndGivesNoSong) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "folder.mid");
    for (const char* name : {"missing.mid", "folder.mid"}) {
        ImportResult result = ImportTrack(folder / name, 1);
        EXPECT_EQ(result.songText, "") << name;
        EXPECT_EQ(result.messages.texts, std::vector<std::string>{kMessageCannotRead}) << name;
    }
}

TEST(TrackImport, HugeSilencesStopAtTheLongestSongText) {
    // At 30000 ticks per quarter every huge delta time fits a note value, and
    // each silence becomes thousands of half rests.
    Bytes events;
    for (int i = 0; i < 250; ++i)
        Append(events, Join({On(0x0FFFFFFF, 60 + i % 2), Off(30000, 60 + i % 2)}));
    ImportResult result = ImportTrackOfBytes(MidiFile(1, 30000, {Track(events)}), 1);
    EXPECT_GE(result.songText.size(), kMaxSongTextLength);
    EXPECT_LT(result.songText.size(), kMaxSongTextLength + 64);
    EXPECT_EQ(result.songText.substr(0, 15), "p 001p 001\\ 000");
    EXPECT_EQ(result.messages.texts, std::vector<std::string>{kMessageSongTooLong});
}

}  // namespace
}  // namespace velmo::testing
