// Every command with good, bad and hostile arguments: 0 and the answer with
// nothing on standard error; 1 (the work failed) or 2 (a usage or input
// error) with exactly one line on standard error, a message the message
// table knows in the active language; never a hang, and never more than
// 256 MB of memory.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>

#include "../midi/midi_bytes.h"
#include "cli/messages/message_language.h"
#include "run_cli.h"
#include "temp_folder.h"

namespace velmo::testing {
namespace {

namespace fs = std::filesystem;

// One command line and the status it must end with; what has to be on standard error follows from
// the status in check().
struct Case {
    std::string arguments;  // through the shell; FOLDER stands for the test's folder
    int status;
};

// Every occurrence is replaced, as one case names the folder three times. The search starts again
// from the beginning after each replacement, so `by` must not contain `word`, or the loop would
// not end.
std::string Replaced(std::string text, const std::string& word, const std::string& by) {
    for (std::size_t at; (at = text.find(word)) != std::string::npos;)
        text.replace(at, word.size(), by);
    return text;
}

// Builds the long arguments of the table; zero times gives an empty string.
std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// A line of standard error without the "velmo-cli CMD: " before its message.
std::string WithoutProgramName(const std::string& line) {
    if (!line.starts_with("velmo-cli"))
        return line;
    // Only the first ": " is cut, so colons within the message stay: "velmo-cli name: riga 2:
    // FORMULA non valida: 'xyz'" becomes "riga 2: FORMULA non valida: 'xyz'".
    std::size_t colon = line.find(": ");
    return colon == std::string::npos ? line : line.substr(colon + 2);
}

// The files the cases read, in a folder of their own.
class ExitStatusTest : public ::testing::Test {
protected:
    // The cases share this folder and also write their outputs into it, so an output name must not
    // be one that a later case needs as input or expects to be missing.
    void SetUp() override {
        // The empty track comes first so that the note is in track 2, the one midi-import is asked
        // for. Tracks count from 1, which is why 0 is refused.
        Bytes melody = Join({On(0, 60), Off(96, 60), EndOfTrack()});
        Bytes midi = MidiFile(1, 96, {Track(EndOfTrack()), Track(melody)});
        // Built from both ends of the bytes, because MIDI data holds zeros that would end a C
        // string early.
        WriteBytes(folder / "song.mid", std::string(midi.begin(), midi.end()));
        WriteBytes(folder / "song.mus", "c 302e 302g 302\r\n");
        WriteBytes(folder / "song.cho", "{title: x}\n[C]one [G]two\n");
        std::string slow;
        // The song itself is good, as tab --best answers it with 0. It is the tempo of 1 with
        // --render that must make play fail.
        for (int i = 0; i < 100; ++i)
            slow += "c 301";
        WriteBytes(folder / "slow.mus", slow);
        // On Linux a folder can be opened for reading and fails only at the first read, so a check
        // of the opening alone would miss it.
        fs::create_directory(folder / "folder.mid");
        WriteBytes(folder / "ones.mid", std::string(64, '\x01'));  // a track list, but no MIDI
        for (const char* big : {"big.mid", "big.mus"}) {
            // The opening mark of a MIDI file, so that big.mid is not turned away for its first
            // bytes. The size set below is 17 x 1048576 = 17825792 bytes, nearly all of it a hole
            // that takes no disk space.
            WriteBytes(folder / big, "MThd");
            fs::resize_file(folder / big, 17 << 20);  // sparse: larger than either limit
        }
    }

    // Runs the case; returns its command's name.
    std::string check(const Case& c) {
        // The table is built before any folder exists, so the path is put in only now.
        std::string arguments = Replaced(c.arguments, "FOLDER", folder.path().string());
        CliResult result = RunCli(arguments);
        EXPECT_EQ(result.status, c.status) << c.arguments << "\n" << result.err;
        if (kMemoryIsMeasured) {
            EXPECT_LT(LargestChildMegabytes(), 256) << "memory, with " << c.arguments;
        }
        if (c.status == 0) {
            // Warnings count too: a command that answers must leave standard error empty.
            EXPECT_EQ(result.err, "") << c.arguments;
        } else {
            // One line break, and that at the very end, together mean exactly one line: "a\nb"
            // would pass the count but not the ending.
            EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1)
                << c.arguments << "\n"
                << result.err;
            EXPECT_TRUE(result.err.ends_with("\n")) << c.arguments;
            std::string message = WithoutProgramName(result.err.substr(0, result.err.find('\n')));
            // Translating a message into the language it is already in must give it back
            // unchanged.
            EXPECT_EQ(cli::Translated(message, cli::MessageLanguage::Italian), message)
                << "a message the table knows, in the active language (Italian): " << c.arguments;
        }
        // Without a blank the whole text is returned, so the case with no arguments gives an empty
        // name, which matches no listed command.
        return c.arguments.substr(0, c.arguments.find(' '));
    }

    // A member, so the folder is there before SetUp fills it and stays until the test is over.
    TempFolder folder;
};

// Only digits and a leading 0, like a proper formula, so that the length is what gets refused.
// These strings must stand above kCases: globals of one file are set up from top to bottom, and
// the table copies them.
const std::string k200Digits = "0" + std::string(199, '1');
const std::string k5000Digits = "0" + std::string(4999, '1');

// The cases run in this order, and quotes, redirections and $(...) are left to the shell. A new
// command needs at least one case with 0 and one without. Several numbers sit just past an edge:
// 4096 is one more than twelve bits can hold, while 2147483648 and -2147483649 lie one outside a
// 32-bit int, so a reader that wrapped around would be caught. /dev/zero never ends, which shows
// that reading stops at a limit; /dev/null is an empty batch, which is a success.
const std::vector<Case> kCases = {
    // theory
    {"mask 0221222 0", 0},
    {"mask - < /dev/null", 0},
    {"mask xyz", 2},
    {"mask", 2},
    {"mask 01234567890123456", 2},
    {"mask - < /dev/zero", 2},
    {"mask " + k5000Digits, 2},
    {"formula 2741 0", 0},
    {"formula -1", 2},
    {"formula 4096", 2},
    {"formula twelve", 2},
    {"formula 99999999999999999999999999", 2},
    {"name 0434 043", 0},
    {"name xyz", 2},
    {"name ''", 2},
    {"parse m7 ''", 0},
    {"parse - < /dev/zero", 2},
    {"parse " + std::string(300, 'm'), 2},
    {"mode 0221222", 0},
    {"mode 0221222abc", 2},
    {"notes C 0221222", 0},
    {"notes C 0221222abc", 2},
    {"notes H 043", 2},
    {"notes C", 2},
    {"notes C -043", 2},
    {"fretboard C 043", 0},
    {"fretboard C 043 --tuning '2G 2C 2E 2A'", 0},
    {"fretboard C 043 --tuning xyz", 2},
    {"fretboard C 043 --tuning '0E 0A 1D 1G 1B 2X'", 2},
    {"fretboard C 04x", 2},
    {"catalogue scales", 0},
    {"catalogue modes", 2},
    {"catalogue", 2},
    {"name-frets 'X 3 2 0 1 0'", 0},
    {"name-frets 'X X X X X X' --tuning '2G 2C 2E 2A 2B 3E'", 0},
    {"name-frets 'X 3 2 0 1 0 0'", 2},
    {"name-frets 'X 3 y 0 1 0'", 2},
    {"name-frets 25", 2},
    {"name-frets 99999999999999999999", 2},
    {"name-frets 0 --tuning xyz", 2},
    {"name-frets " + std::string(300, '9'), 2},
    {"name-frets", 2},
    {"name-notes C4 E4 G4 B4", 0},
    {"name-notes H4", 2},
    {"name-notes C9", 2},
    {"name-notes " + std::string(300, 'C'), 2},
    {"name-notes C4 C4 C4 C4 C4 C4 C4 C4 C4 C4", 2},
    {"name-notes", 2},
    // harmony
    {"harmonize C 0221222 --notes 3 --step 2", 0},
    {"harmonize C xyz", 2},
    {"harmonize C 0221222 --notes 2147483648", 2},
    {"harmonize C 0221222 --notes -2147483649", 2},
    {"harmonize C 0221222 --step 0", 2},
    {"harmonize C 0221222 --notes", 2},
    {"harmonize-mask C 0221222 357246", 0},
    {"harmonize-mask C 0221222 35x", 2},
    {"harmonize-mask C 0221222 " + k200Digits, 2},
    {"chords-in-scale C 0221222 4", 0},
    {"chords-in-scale C " + k200Digits + " 4", 2},
    {"chords-in-scale C 0221222 0", 2},
    {"chords-in-scale C 0221222 99999999999", 2},
    {"chords-in-scale C 0111111111111111 16", 1},
    {"inversions C 043", 0},
    {"inversions C 04x", 2},
    {"one-note-apart C 043", 0},
    {"one-note-apart C", 2},
    {"degrees 0212212", 0},
    {"degrees 02x", 2},
    {"degrees", 2},
    {"associated-scales C 043", 0},
    {"associated-scales C 043 x", 2},
    {"subscales C 0221222 --notes 4 --min 1 --max 4", 0},
    {"subscales C " + k5000Digits, 2},
    {"subscales C 0221222 --notes 99", 2},
    {"subscales C 0221222 --max x", 2},
    {"resolve Maggiore C 0433 G", 0},
    {"resolve Maggiore C 04x3 G", 2},
    {"resolve Dorico C 043 C", 2},
    // finder
    {"fingers 'X 3 2 0 1 0' '1 3 3 2 1 1'", 0},
    {"fingers 'X 3 2 0 1 y'", 2},
    {"fingers", 2},
    {"diagrams C 0434 --options-dialog --out FOLDER/page.png", 0},
    {"diagrams C 0434 --style pretty --out FOLDER/page.pdf", 2},
    {"diagrams C 0434 --out FOLDER/no-folder/page.pdf", 1},
    {"songsheet FOLDER/song.cho --out FOLDER/song.png --chordpro FOLDER/out.cho", 0},
    {"songsheet FOLDER/song.cho --capo x", 2},
    {"songsheet FOLDER/big.mus", 1},
    {"songsheet FOLDER/none.cho", 1},
    // A name too long for the file system: the error of the system, not of the usage.
    {"diagrams --archive FOLDER/" + std::string(300, 'a') + " --out FOLDER/page.png", 1},
    {"positions C 043 --options-dialog", 0},
    {"positions C 043 --set FretSpan=2147483647", 2},
    {"positions C 043 --set FretSpan=12", 2},
    {"positions C 043 --set Rivolti=2", 2},
    {"positions C 043 --set NoSuchSetting=1", 2},
    {"positions C 04x", 2},
    {"positions C 043 --name " + std::string(300, 'n'), 2},
    {"scale-positions C 0221222 --set notat=1 --set tuttatast=1 --set LastStartFret=99", 0},
    {"scale-positions C 011111111111", 1},
    {"scale-positions C 0221222 --set LastStartFret=2147483647", 2},
    {"scale-positions C 0221222 --set BackShift=-100", 2},
    {"scale-positions C 0221222 --set NotesPerString=1", 2},
    {"scale-positions C 0221222 --tuning " + std::string(300, 't'), 2},
    {"scale-positions C 0221222 --name " + std::string(300, 'n'), 2},
    {"exercise C 0221222 --set notat=1 --set tuttatast=1 --set ExerciseStep=99", 0},
    {"exercise C 0221222 --set ExerciseGroup=0", 2},
    {"exercise C 022122x", 2},
    {"connect 'C              [X 3 2 0 1 0]' A 034 --options-dialog", 0},
    {"connect 'C              [X 3 2 0 1 0]' C 011111111111 --set MaxVoiceMove=12 "
     "--set InTutteLeTonalita=1",
     0},
    {"connect 'C              [X 3 2 0 1 0]' A 034 --set MaxVoiceMove=13", 2},
    {"connect 'C              [X 3 2 0 1 0]' A 04x", 2},
    {"connect 'Scala          081012:081012:' A 034", 2},
    {"connect 'C [" + std::string(300, '1') + "]' A 034", 2},
    {"connect 'C              [X 3 2 0 1 0]' A", 2},
    {"progression --melody E2 --chords 'C(145)' --scale C 0221222 --options-dialog", 0},
    {"progression --melody C1,H2 --chords 'C(145),C(145)' --scale C 0221222 --options-dialog "
     "--set MelodyMapping=1",
     1},
    // Twenty steps of the same chord: the sequences outgrow the command's budget.
    {"progression --melody C1" + Repeated(",0", 20) + " --chords 'C(145)" +
         Repeated(",C(145)", 20) + "' --scale C 0221222 --options-dialog --set MelodyMapping=1",
     1},
    {"progression --melody E2 --chords 'C(145)' --scale C 0221222 --positions /dev/zero", 1},
    {"progression --melody E2 --chords 'C(145)' --scale C 0221222 --positions FOLDER/none", 1},
    {"progression --melody E2 --chords C --scale C 0221222", 2},
    {"progression --melody E2 --chords 'C(145)' --scale C 02x", 2},
    {"progression --melody E2 --chords 'C(145)' --scale C 0221222 --set MelodyMapping=3", 2},
    {"progression --melody " + std::string(300, '1') + " --chords C --scale C 02", 2},
    {"path Cmaj7 Am7 Dm7 G7", 0},
    {"path Cmaj7 Xyz", 1},
    {"path C F G", 0},
    {"path C F G --finder-defaults", 1},
    {"positions C 043 --finder-defaults", 1},
    {"path", 2},
    {"path" + Repeated(" C7", 1025), 2},  // at most 1024 chords
    {"path Cmaj7 --set FattoreSpostamentoMano=-1", 2},
    // files
    {"midi-tracks FOLDER/song.mid", 0},
    {"midi-tracks /dev/zero", 1},
    {"midi-tracks FOLDER/none.mid", 1},
    {"midi-tracks FOLDER/ones.mid", 1},
    {"midi-import FOLDER/ones.mid 1", 1},
    {"midi-tracks FOLDER/folder.mid", 1},
    {"midi-tracks FOLDER/big.mid", 1},
    {"midi-tracks", 2},
    {"midi-import FOLDER/song.mid 2", 0},
    {"midi-import FOLDER/song.mid 0", 2},
    {"midi-import FOLDER/song.mid x", 2},
    {"midi-import /dev/zero 1", 1},
    {"play FOLDER/song.mus --render FOLDER/song.wav", 0},
    {"play /dev/zero", 1},
    {"play FOLDER/folder.mid", 1},
    {"play FOLDER/big.mus", 1},
    {"play FOLDER/none.mus", 1},
    {"play FOLDER/song.mus --tempo 0", 2},
    {"play FOLDER/song.mus --program 128", 2},
    {"play FOLDER/slow.mus --tempo 1 --render FOLDER/slow.wav", 1},
    {"play", 2},
    // an output that is the input: refused, the song kept (checked below)
    {"play FOLDER/song.mus --render FOLDER/song.mus", 2},
    {"play FOLDER/song.mus --midi FOLDER/./song.mus", 2},
    {"tab @FOLDER/song.mus --midi FOLDER/song.mus", 2},
    {"tab @FOLDER/song.mus --best --musicxml FOLDER/../$(basename FOLDER)/song.mus", 2},
    {"tab 'e 204f 204g 204'", 0},
    {"tab @FOLDER/song.mus --best --musicxml FOLDER/song.musicxml --midi FOLDER/out.mid", 0},
    {"tab @FOLDER/slow.mus --best", 0},
    {"tab 'e 204d 004'", 1},
    {"tab @FOLDER/big.mus", 1},
    {"tab @FOLDER/none.mus", 1},
    {"tab 'e 204' --musicxml FOLDER/none/tab.musicxml", 1},
    {"tab 'e 204' --set GroupSize=0", 2},
    {"tab 'e 204' --set MaxDifficulty=x", 2},
    {"tab", 2},
    {"devices", 0},
    {"devices x", 2},
    // no command
    {"", 2},
    {"no-such-command", 2},
};

// The commands --help lists, each on a line of its own after two blanks.
std::set<std::string> ListedCommands() {
    std::istringstream help(RunCli("--help").out);
    std::set<std::string> names;
    for (std::string line; std::getline(help, line);) {
        // A third blank marks a line that continues a description. The name runs to the next
        // blank: in a line that starts with "  mask " that is at 6, so 6 - 2 = 4 characters are
        // taken. A name that fills its line is taken to the end.
        if (line.starts_with("  ") && line[2] != ' ')
            names.insert(line.substr(2, line.find(' ', 2) - 2));
    }
    return names;
}

// A single test for the whole table, because the check of the commands at the end needs the names
// gathered from all the cases.
TEST_F(ExitStatusTest, EveryCommandWithGoodBadAndHostileArguments) {
    std::set<std::string> answered, refused;
    // The expected status picks the set, not the one received, so a case that goes wrong is
    // reported by check() alone and not a second time as a gap in the table.
    for (const Case& c : kCases)
        (c.status == 0 ? answered : refused).insert(check(c));
    // Status 2 alone would not show that the song was left untouched. Four cases name it as their
    // output, two of them through ./ and ../, so a comparison of the paths as text would not be
    // enough to refuse them.
    EXPECT_EQ(ReadBytes(folder / "song.mus"), "c 302e 302g 302\r\n") << "no output replaced it";
    // The list comes from the program's own help, so a command added there without cases fails
    // here.
    for (const std::string& command : ListedCommands()) {
        EXPECT_TRUE(answered.count(command)) << command << " has no case that answers";
        EXPECT_TRUE(refused.count(command)) << command << " has no case that is refused";
    }
}

// An answer that cannot be written (a full disk, a closed standard output)
// is a failure of the work: status 1 and why, never 0.
TEST(ExitStatus, AnAnswerThatCannotBeWrittenFails) {
    struct Answer {
        const char* arguments;
        const char* input;  // standard input, for a batch
    };
    // A plain answer, a search, a batch and the two options that are not commands, each of which
    // has to notice the failed write.
    const Answer answers[] = {{"catalogue chords", ""},
                              {"positions C 043 --options-dialog", ""},
                              {"mask -", "0221222\n043\n"},
                              {"--help", ""},
                              {"--version", ""}};
    for (const Answer& answer : answers) {
        // /dev/full accepts the opening and fails the writing with "no space left"; >&- starts the
        // program with no standard output at all. A short answer may wait in a buffer until the
        // end, so the failure can show only when that is flushed, and the status must be settled
        // after it.
        for (const char* output : {"> /dev/full", ">&-"}) {
            CliResult result = RunCli(std::string(answer.arguments) + " " + output, answer.input);
            std::string what = std::string(answer.arguments) + " " + output + "\n" + result.err;
            EXPECT_EQ(result.status, 1) << what;
            EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << what;
            // Only the fixed part is compared: the command's name comes before it, and the reason
            // after the colon differs between the two outputs.
            EXPECT_NE(result.err.find("impossibile scrivere la risposta sullo standard output: "),
                      std::string::npos)
                << what;
        }
    }
}

// A settings file that is missing, empty, garbage or a folder in place of the
// file: the commands that read the catalogue say so and fail.
TEST(ExitStatus, AnUnusableSettingsFileFailsTheCatalogueCommands) {
    // `make` gets the path where the settings file belongs and puts the unusable thing there; for
    // the missing file it does nothing.
    struct Setting {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    // The garbage is one byte repeated, neither a line end nor a bracket nor an equals sign, so it
    // holds no section and no key.
    const Setting settings[] = {
        {"missing", [](const fs::path&) {}},
        {"empty", [](const fs::path& file) { WriteBytes(file, ""); }},
        {"garbage", [](const fs::path& file) { WriteBytes(file, std::string(3000, '\x9C')); }},
        {"folder", [](const fs::path& file) { fs::create_directory(file); }},
    };
    for (const Setting& setting : settings) {
        // A new folder for each setting, so that nothing made for the one before is found by the
        // next.
        TempFolder folder;
        // The program reads the settings file beside itself, else the one of
        // the user's data folder: an empty one of its own here, whatever the
        // machine's user keeps.
        fs::copy_file(VELMO_CLI, folder / "velmo-cli");
        setting.make(folder / "VelmoGtr.INI");
        // env sets the variable for this one run and leaves the test's own environment alone. The
        // test never creates the data folder it points to.
        std::string program = "env XDG_DATA_HOME=" + (folder / "data").string() + " " +
                              (folder / "velmo-cli").string();
        // One command prints the catalogue itself, the other needs it to work out its answer.
        for (const char* arguments : {"catalogue scales", "associated-scales C 043"}) {
            CliResult result = RunProgram(program, arguments);
            EXPECT_EQ(result.status, 1) << setting.what << ": " << arguments;
            // No heading or partial list may go out before the failure is known.
            EXPECT_EQ(result.out, "") << setting.what;
            EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
            EXPECT_NE(result.err.find("VelmoGtr.INI"), std::string::npos) << result.err;
        }
        // A formula needs no catalogue, so a bad settings file must not stop this command. Its
        // success also shows that the copied program runs from the folder, so the failures above
        // are not failures to start.
        EXPECT_EQ(RunProgram(program, "mask 043").status, 0);
    }
}

}  // namespace
}  // namespace velmo::testing
