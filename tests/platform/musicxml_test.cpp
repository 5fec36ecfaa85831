/*
 * Checks that a mapped song survives as MusicXML, from the document itself to what other notation
 * programs make of it. MappedScore turns the song text into a score, the writer turns that into
 * XML, and ReadMusicXml brings it back as plain notes to compare with NotesOf the same score. Two
 * tests send the file through musescore3 and one through musicxml2ly; these are skipped where the
 * program is not installed. The score lists its tuning from the first string down, the document
 * from the lowest string up.
 */
#include "platform/musicxml_writer.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "finder/chords/search_settings.h"
#include "finder/songs/best_way.h"
#include "finder/songs/way_score.h"
#include "musicxml_reading.h"
#include "qt_app.h"
#include "temp_folder.h"

namespace velmo {
namespace {

using testing::ReadBytes;
using testing::ReadMusicXml;
using testing::TempFolder;
using testing::XmlNote;
using testing::XmlScore;

// A melody with a chord, a rest, a dotted note, triplets and bar lines,
// mapped to its best way.
TabScore MappedScore(const std::string& text) {
    Song song = ParseSong(text);
    Instrument guitar;
    MelodySettings settings;
    settings.NotesExamined = song.SongNoteCount();
    settings.SalvaSuFileMus = false;
    MappingEvents events;
    UnboundedRun run;
    // The text must have at least one way on the default guitar, since best.way is dereferenced
    // below.
    BestWayOutcome best =
        MapMelodyBest({song, guitar, settings, kAllStringsSound, std::nullopt}, events, run);
    return BuildTabScore(song, *best.way, guitar);
}

// The tests expect three 2/4 bars in C major from this text, with a triplet, a dotted note and at
// least ten sounding notes; a change here needs those expectations changed too.
const char* kSong = "e 204g 204b.204c 308\\ 000c 302ea302ga302p 004d 304\\ 000e 306f 306g 306a 202";

// Flattens the measures into the reader's form. Rests get the reader's defaults (-1, 0, -1),
// whatever the score holds for them, so that the two lists can compare equal.
std::vector<XmlNote> NotesOf(const TabScore& score) {
    std::vector<XmlNote> notes;
    for (const ScoreMeasure& measure : score.measures) {
        for (const ScoreNote& n : measure.notes) {
            notes.push_back({n.rest, n.chord, n.grace, n.rest ? -1 : n.midiPitch,
                             double(n.duration) / score.divisions, n.rest ? 0 : n.string,
                             n.rest ? -1 : n.fret});
        }
    }
    return notes;
}

TEST(MusicXml, ATabStaffWithStringsAndFrets) {
    TabScore score = MappedScore(kSong);
    QByteArray document = MusicXmlDocument(score);
    EXPECT_TRUE(
        document.contains("<!DOCTYPE score-partwise PUBLIC \"-//Recordare//DTD MusicXML 4.0"));
    XmlScore read = ReadMusicXml(document);
    EXPECT_EQ(read.version, "4.0");
    EXPECT_TRUE(read.tabClef);
    EXPECT_EQ(read.tuning, (std::vector<int>{40, 45, 50, 55, 59, 64}));
    EXPECT_EQ(read.measures, 3);
    EXPECT_EQ(read.fifths, 0);              // C major
    EXPECT_EQ(read.time, std::pair(2, 4));  // the bars hold two quarters
    EXPECT_EQ(read.notes, NotesOf(score));
    EXPECT_TRUE(document.contains("<staff-lines>6</staff-lines>"));
    EXPECT_TRUE(document.contains("<actual-notes>3</actual-notes>"));
    EXPECT_TRUE(document.contains("<tuplet type=\"start\"/>"));
    EXPECT_TRUE(document.contains("<dot/>"));

    TempFolder folder;
    EXPECT_EQ(SaveMusicXml(score, folder / "song.musicxml"), "");
    EXPECT_EQ(ReadBytes(folder / "song.musicxml"), document.toStdString());
    EXPECT_NE(SaveMusicXml(score, folder / "missing" / "song.musicxml"), "");
}

// The notation program Debian packages, converting headless.
class MuseScore {
public:
    MuseScore() : program_(QStandardPaths::findExecutable("musescore3")) {
        std::filesystem::create_directories(folder_ / "runtime");
        // A runtime directory must be open to its owner alone, so the permissions are replaced,
        // not added to.
        std::filesystem::permissions(folder_ / "runtime", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
        // A home of its own keeps the user's settings out of the conversion and the conversion out
        // of the user's files.
        std::filesystem::create_directories(folder_ / "home");
    }
    bool installed() const { return !program_.isEmpty(); }

    // The score as the program writes it back after reading it, or nothing.
    std::optional<XmlScore> roundTrip(const TabScore& score, std::string& why) {
        std::filesystem::path in = folder_ / "in.musicxml", out = folder_ / "out.musicxml";
        // A file left by an earlier call would pass the existence check below even if this
        // conversion wrote nothing.
        std::filesystem::remove(out);
        SaveMusicXml(score, in);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_RUNTIME_DIR",
                           QString::fromStdString((folder_ / "runtime").string()));
        environment.insert("HOME", QString::fromStdString((folder_ / "home").string()));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program_, {"-o", QString::fromStdString(out.string()),
                                 QString::fromStdString(in.string())});
        // The wait lasts at most two minutes and also fails when the program never started. The
        // exit code is looked at only after it, and a zero code still needs the output file to
        // exist. Because the channels are merged, the message holds the error output too.
        if (!process.waitForFinished(120000) || process.exitCode() != 0 ||
            !std::filesystem::exists(out)) {
            why = "musescore3 could not convert: " + process.readAll().toStdString();
            return std::nullopt;
        }
        return ReadMusicXml(QByteArray::fromStdString(ReadBytes(out)));
    }

private:
    TempFolder folder_;
    QString program_;
};

// Works on its own copy, so the caller's list stays whole. Without places, string and fret go back
// to their defaults, and only pitch, length and the chord and grace marks are compared.
std::vector<XmlNote> Sounding(std::vector<XmlNote> notes, bool withPlaces) {
    std::erase_if(notes, [](const XmlNote& note) { return note.rest; });
    for (XmlNote& note : notes) {
        if (!withPlaces)
            note.string = 0, note.fret = -1;
    }
    return notes;
}

TEST(MusicXml, ANotationProgramReadsTheNotes) {
    testing::TestApplication();
    MuseScore musescore;
    if (!musescore.installed())
        GTEST_SKIP() << "musescore3 is not installed (scripts/install-deps installs it)";
    TabScore score = MappedScore(kSong);
    std::string why;
    std::optional<XmlScore> back = musescore.roundTrip(score, why);
    ASSERT_TRUE(back) << why;
    EXPECT_TRUE(back->tabClef);
    EXPECT_EQ(back->tuning, (std::vector<int>{40, 45, 50, 55, 59, 64}));
    EXPECT_EQ(back->measures, 3);
    EXPECT_EQ(back->fifths, 0);
    EXPECT_EQ(back->time, std::pair(2, 4));
    EXPECT_EQ(Sounding(back->notes, false), Sounding(NotesOf(score), false));
    // Every position it gives sounds the note.
    for (const XmlNote& note : Sounding(back->notes, true)) {
        // String 0 means that none was given, and 0 - 1 would index far outside the tuning.
        ASSERT_GE(note.string, 1);
        // Strings count from 1 while the tuning starts at index 0: string 2 at fret 8 gives 59 + 8
        // = 67.
        EXPECT_EQ(score.tuning[std::size_t(note.string - 1)] + note.fret, note.midiPitch);
    }
}

TEST(MusicXml, ANotationProgramKeepsTheStringsAndFrets) {
    testing::TestApplication();
    MuseScore musescore;
    if (!musescore.installed())
        GTEST_SKIP() << "musescore3 is not installed (scripts/install-deps installs it)";
    // A G on the second string's eighth fret, where the first string's third fret is the lowest.
    TabScore probe;
    probe.tuning = {64, 59, 55, 50, 45, 40};
    // Pitch 67 can be played as 59 + 8 or as 64 + 3, so the string that comes back shows whether
    // the given position was read or a new one worked out.
    probe.measures = {{{ScoreNote{false, false, false, 67, 2, 8, 96, "quarter"}}}};
    std::string why;
    std::optional<XmlScore> probed = musescore.roundTrip(probe, why);
    ASSERT_TRUE(probed) << why;
    if (probed->notes.size() == 1 && probed->notes[0].string != 2) {
        GTEST_SKIP() << "this musescore3 reads no <technical> string and fret from MusicXML: it "
                        "gives every note its own lowest position (string "
                     << probed->notes[0].string << ", fret " << probed->notes[0].fret << ")";
    }
    TabScore score = MappedScore(kSong);
    std::optional<XmlScore> back = musescore.roundTrip(score, why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(Sounding(back->notes, true), Sounding(NotesOf(score), true));
}

// LilyPond, the other notation program Debian packages, keeps the strings:
// its reading of the score marks every note with its string (\\N), and the
// strings' tuning comes with them, so that each note's fret follows.
TEST(MusicXml, LilyPondReadsTheStringsAndTheTuning) {
    testing::TestApplication();
    QString program = QStandardPaths::findExecutable("musicxml2ly");
    if (program.isEmpty())
        GTEST_SKIP() << "musicxml2ly is not installed (scripts/install-deps installs lilypond)";
    TabScore score = MappedScore(kSong);
    TempFolder folder;
    ASSERT_EQ(SaveMusicXml(score, folder / "song.musicxml"), "");
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, {"-o", QString::fromStdString((folder / "song.ly").string()),
                            QString::fromStdString((folder / "song.musicxml").string())});
    ASSERT_TRUE(process.waitForFinished(120000) && process.exitCode() == 0)
        << process.readAll().toStdString();
    QString ly = QString::fromStdString(ReadBytes(folder / "song.ly"));
    QString music = ly.section("PartPOneVoiceOne =", 1).section("\\n    }", 0, 0);
    EXPECT_TRUE(ly.contains("\\time 2/4")) << "the metre of the bars";
    EXPECT_TRUE(ly.contains("\\key c \\major")) << "the key";

    std::vector<int> strings;
    // Matches a backslash and one digit with no letter or digit after it, so \2 counts while \time
    // and \12 do not.
    for (const QRegularExpressionMatch& mark :
         QRegularExpression(R"(\\([1-9])(?![0-9A-Za-z]))").globalMatch(music)) {
        strings.push_back(mark.captured(1).toInt());
    }
    std::vector<int> expected;
    for (const XmlNote& note : Sounding(NotesOf(score), true))
        expected.push_back(note.string);
    // Keeps two empty lists from passing as equal.
    ASSERT_GE(expected.size(), 10u);
    EXPECT_EQ(strings, expected);

    // (ly:make-pitch OCTAVE STEP ALTERATION), the first string first; octave 0 holds middle C.
    std::vector<int> tuning;
    // Semitones above C of the seven steps. Octave 0 with step 2 gives 60 + 0 + 4 = 64, the first
    // string; octave -2 with step 2 gives 60 - 24 + 4 = 40, the sixth.
    const int steps[] = {0, 2, 4, 5, 7, 9, 11};
    for (const QRegularExpressionMatch& pitch :
         QRegularExpression(R"(ly:make-pitch (-?\d+) (\d) (-?\d+(?:/\d+)?))").globalMatch(ly)) {
        int alteration = pitch.captured(3) == "1/2" ? 1 : pitch.captured(3) == "-1/2" ? -1 : 0;
        tuning.push_back(60 + 12 * pitch.captured(1).toInt() + steps[pitch.captured(2).toInt()] +
                         alteration);
    }
    EXPECT_EQ(tuning, score.tuning);
}

}  // namespace
}  // namespace velmo
