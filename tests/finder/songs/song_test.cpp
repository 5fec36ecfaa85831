#include "finder/songs/song.h"

#include <gtest/gtest.h>

#include "core/object_notes.h"

namespace velmo::testing {
namespace {

std::string Repeat(const std::string& token, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += token;
    return text;
}

TEST(ParseSong, NotesJoinsAndBarLines) {
    // A bar line before the first note draws nothing; rests, the end mark,
    // capital letters and stray characters are passed over, and reading
    // goes on after "*".
    Song song = ParseSong("\\ 000c 302ea302\\ 000p 002E 302*    g 204\\ 000\\ 000");
    EXPECT_EQ(song.SongNotes, (std::vector<int>{36, 140, 31}));
    EXPECT_EQ(song.BarEnds, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(NoteListEntries(song), (std::vector<std::string>{"c 302 0", "ea302 1", "g 204 2"}));
}

TEST(ParseSong, ShortAndOddTokens) {
    // A token cut short at the end still gives its note (octave 0 without a digit).
    EXPECT_EQ(ParseSong("e 2").SongNotes, (std::vector<int>{28}));
    EXPECT_EQ(ParseSong("e").SongNotes, (std::vector<int>{4}));
    EXPECT_EQ(ParseSong("ex?04").SongNotes, (std::vector<int>{4}));
    EXPECT_TRUE(ParseSong("").SongNotes.empty());
    EXPECT_TRUE(ParseSong("?!?!?xyz  \r\n").SongNotes.empty());
}

TEST(ParseSong, StopsAtTheThousandthNote) {
    Song song = ParseSong(Repeat("c 204", 1000) + "\\ 000d 204");
    EXPECT_EQ(song.SongNoteCount(), kSongCapacity);
    EXPECT_TRUE(song.BarEnds.empty()) << "nothing after the 1000th note is read";
    EXPECT_EQ(NoteListEntries(song).back(), "c 204 999");
}

TEST(ParseSong, ASongCutAtTheLimitSaysSo) {
    struct Case {
        std::string text;
        bool cut;
    };
    for (const Case& c : std::vector<Case>{
             {Repeat("c 204", 1000), false},
             {Repeat("c 204", 1000) + "\\ 000p 004* 000", false},  // no note after the 1000th
             {Repeat("c 204", 1000) + "p 004d 204", true},
             {Repeat("ca204", 1001), true},
         }) {
        EXPECT_EQ(ParseSong(c.text).cut, c.cut) << c.text.size();
        EXPECT_EQ(ReadMelodyFile(c.text).cut, c.cut) << c.text.size();
        EXPECT_EQ(LoadSongFile(c.text).song.cut, c.cut) << c.text.size();
    }
}

TEST(ReadMelodyFile, TheMelodyLineOfAScale) {
    ObjectNotes major = DeriveNotes("0221222", 0, 0);
    Song song = ReadMelodyFile(major.melodyLine + "\r\n");
    EXPECT_EQ(song.SongNotes, (std::vector<int>{12, 14, 16, 17, 19, 21, 23}));
    // The separator is not read and bar lines give nothing.
    EXPECT_EQ(ReadMelodyFile("c 104ea104\\ 000").SongNotes, (std::vector<int>{12, 16}));
    EXPECT_TRUE(ReadMelodyFile("c 104\\ 000d 104").BarEnds.empty());
}

TEST(ActivationSong, ReadsTheMelodyLineOfTheMainWindow) {
    std::optional<Song> song = ActivationSong("c 104e 104\\ 000g 104");
    ASSERT_TRUE(song);
    EXPECT_EQ(song->SongNotes, (std::vector<int>{12, 16, 19}));
    EXPECT_EQ(song->BarEnds, (std::vector<int>{1}));
    EXPECT_FALSE(ActivationSong("c"));
    EXPECT_FALSE(ActivationSong(""));
    // A long song loaded in the finder stays the current song.
    EXPECT_TRUE(ActivationSong(Repeat("c 104", 179)));
    EXPECT_FALSE(ActivationSong(Repeat("c 104", 180)));
}

TEST(LoadSongFile, MelodyLineAndSong) {
    LoadedSongFile loaded = LoadSongFile("c 204\\ 000d 204\r\n");
    EXPECT_EQ(loaded.melodyLine, "c 204\\ 000d 204\r\n");
    EXPECT_EQ(loaded.song.SongNotes, (std::vector<int>{24, 26}));
    EXPECT_EQ(loaded.song.BarEnds, (std::vector<int>{0}));

    loaded = LoadSongFile(Repeat("e 204", 1001));
    EXPECT_EQ(loaded.melodyLine.size(), 5000u) << "reading ends with the 1000th note";
    EXPECT_EQ(loaded.song.SongNoteCount(), 1000);
}

}  // namespace
}  // namespace velmo::testing
