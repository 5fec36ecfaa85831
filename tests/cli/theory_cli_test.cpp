/*
 * Runs the music theory commands (name, parse, mode, notes, fretboard, catalogue) and compares
 * their exact output, trailing blanks and empty lines included. The later tests check which
 * settings file supplies the catalogue and which arguments are refused. Formulas are written as
 * steps in semitones from the note before, starting with 0, so 043 is a major triad.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>

#include "run_cli.h"
#include "temp_folder.h"

namespace velmo::testing {
namespace {

TEST(TheoryCli, NameParseAndMode) {
    EXPECT_EQ(RunCli("name 0434").out, "maj7\n");
    // A major triad has an empty name but still gets its line, so the output stays in step with
    // the arguments.
    EXPECT_EQ(RunCli("name 043 0333 04").out, "\n\xC2\xB0\nno5 \n");  // blanks kept, UTF-8 out
    // Three lines for each symbol: the interval mask, the formula and the text left unread. 1161 =
    // 1 + 8 + 128 + 1024 has bits 0, 3, 7 and 10 set, the same notes that 0343 reaches.
    EXPECT_EQ(RunCli("parse 'C#m7'").out, "1161\n0343\nC#\n");
    EXPECT_EQ(RunCli("parse '\xC3\xB8' 7/9").out, "1097\n0334\n\n1173\n02233\n/\n");
    EXPECT_EQ(RunCli("mode 0221212").out, "Misolidio 6b \n");
    EXPECT_EQ(RunCli("mode 0221222 043").out, "Ionico \n\n");
}

TEST(TheoryCli, ReadsOneArgumentPerLineFromStandardInput) {
    EXPECT_EQ(RunCli("name -", "0434\n0343\n").out, "maj7\nm7\n");
    // The blank second line is an argument too: an empty symbol reads as a major triad, mask 145.
    EXPECT_EQ(RunCli("parse -", "m7\n\n").out, "1161\n0343\n\n145\n043\n\n");
    EXPECT_EQ(RunCli("mode -", "0212213\r\n").out, "Min Armonica \n");
}

TEST(TheoryCli, NotesAndFretboard) {
    // From A, steps of 4, 3 and 5 give C#, E and A again. The second line is the same run as song
    // text, where the capital C is C sharp and the octave number rises at C.
    EXPECT_EQ(RunCli("notes A 0435").out, "A  C# E  A \na 104C 204e 204a 204\n");
    EXPECT_EQ(RunCli("notes 0 0221222").out,
              "C  D  E  F  G  A  B \nc 104d 104e 104f 104g 104a 104b 104\n");
    CliResult fretboard = RunCli("fretboard C 0221222");
    // The heading and the top string, 28 characters each. The bars stand in the columns of frets
    // 10 and 20, and the digits are scale degrees: open E is the third of C.
    EXPECT_EQ(fretboard.out.substr(0, 56),
              "   |0123456789|123456789|12\n2E |34-5-6-71-2-34-5-6-71-2\n");
    // The heading and six strings.
    EXPECT_EQ(std::count(fretboard.out.begin(), fretboard.out.end(), '\n'), 7);
    EXPECT_EQ(RunCli("fretboard A 043 --tuning '2G 2C 2E 2A'").out,
              "   |0123456789|123456789|12\n"
              "2A |1---2--3----1---2--3---\n"
              "2E |3----1---2--3----1---2-\n"
              "2C |-2--3----1---2--3----1-\n"
              "2G |--1---2--3----1---2--3-\n");
    // Each row is mirrored, with the string name at its right end, but the strings keep their
    // order from top to bottom.
    EXPECT_EQ(RunCli("fretboard A 043 --tuning '2G 2C 2E 2A' --left-handed").out,
              "21|987654321|9876543210|   \n"
              "---3--2---1----3--2---1|2A \n"
              "-2---1----3--2---1----3|2E \n"
              "-1----3--2---1----3--2-|2C \n"
              "-3--2---1----3--2---1--|2G \n");
}

TEST(TheoryCli, ListsTheDeliveredCatalogue) {
    // Searching backwards from position 0 can match only at the start, so this tests a prefix;
    // later entries are free to change.
    EXPECT_EQ(RunCli("catalogue tunings").out.rfind("Standard\t0E 0A 1D 1G 1B 2E\n", 0), 0u);
    EXPECT_EQ(RunCli("catalogue scales").out.rfind("Ionico         0221222\n", 0), 0u);
    EXPECT_EQ(RunCli("catalogue chords").out.rfind("Maggiore       043\n", 0), 0u);
}

// The tool reads the settings file the window reads: an installed copy finds
// the user's own in the user's data folder, where the window writes it; and
// --settings names another.
TEST(TheoryCli, ReadsTheSettingsFileTheWindowReads) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "bin");
    std::filesystem::create_directories(folder / "data" / "velmo-guitar");
    std::filesystem::copy_file(VELMO_CLI, folder / "bin" / "velmo-cli");
    // Each list holds a single entry, so an exact match shows that the catalogue came from this
    // file alone.
    const std::string mine =
        "[Scales]\r\n0=Mia scala     0221222\r\n[Chords]\r\n0=Mio accordo   043\r\n"
        "[Tunings]\r\n0=Mia\t0D 0A 1D 1G 1B 2E\r\n";
    WriteBytes(folder / "data" / "velmo-guitar" / "VelmoGtr.INI", mine);
    // Both variables point into the temporary folder, which keeps the settings of whoever runs the
    // tests out of the result.
    std::string installed = "env XDG_DATA_HOME='" + (folder / "data").string() + "' HOME='" +
                            folder.path().string() + "' '" +
                            (folder / "bin" / "velmo-cli").string() + "'";
    CliResult scales = RunProgram(installed, "catalogue scales");
    EXPECT_EQ(scales.status, 0) << scales.err;
    EXPECT_EQ(scales.out, "Mia scala     0221222\n");

    WriteBytes(folder / "other.ini", mine);
    CliResult named =
        RunCli("--settings '" + (folder / "other.ini").string() + "' catalogue chords");
    EXPECT_EQ(named.out, "Mio accordo   043\n");
    CliResult after =
        RunCli("catalogue tunings --settings '" + (folder / "other.ini").string() + "'");
    EXPECT_EQ(after.out, "Mia\t0D 0A 1D 1G 1B 2E\n") << "anywhere among the words";
    // A settings file that cannot be found gives 1; the option without its value is a wrong
    // argument and gives 2.
    EXPECT_EQ(RunCli("--settings '" + (folder / "none.ini").string() + "' catalogue chords").status,
              1);
    EXPECT_EQ(RunCli("catalogue chords --settings").status, 2);
}

TEST(TheoryCli, RefusesBadArguments) {
    // Covers missing arguments, H, which is no note name here, a word too many, an empty or absent
    // tuning, and an unknown list.
    for (const char* arguments : {"name", "parse", "mode", "notes C", "notes H 043",
                                  "notes C 043 x", "fretboard C", "fretboard C 043 --tuning ''",
                                  "fretboard C 043 --tuning", "catalogue", "catalogue modes"}) {
        EXPECT_EQ(RunCli(arguments).status, 2) << arguments;
    }
}

}  // namespace
}  // namespace velmo::testing
