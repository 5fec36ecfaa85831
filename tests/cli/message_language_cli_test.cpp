// Standard error speaks the active language of the settings file: the
// engines' messages (written in Italian) and the program's own (written in
// English) alike, in Italian where Italian is active and in English where
// English is.
#include <gtest/gtest.h>

#include <regex>

#include "base/text.h"
#include "cli/messages/message_language.h"
#include "cli/messages/message_texts.h"
#include "run_cli.h"
#include "temp_folder.h"

namespace velmo::testing {
namespace {

using cli::MessageLanguage;

std::string Replaced(std::string text, const std::string& word, const std::string& by) {
    for (std::size_t at; (at = text.find(word)) != std::string::npos;)
        text.replace(at, word.size(), by);
    return text;
}

// A text of the table with its slots filled: {N} with "vN", {tN} with a
// reason, {mN} with a message of the table.
std::string Filled(const std::string& text, MessageLanguage language) {
    static const std::regex slot(R"(\{([mt]?)([0-9]+)\})");
    std::string filled;
    auto at = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), slot), end; it != end; ++it) {
        filled.append(at, (*it)[0].first);
        std::string kind = (*it)[1];
        filled += kind == "m"   ? (language == MessageLanguage::Italian ? "Errore nelle note"
                                                                        : "Error in the notes")
                  : kind == "t" ? "Is a directory"
                                : "v" + std::string((*it)[2]);
        at = (*it)[0].second;
    }
    filled.append(at, text.cend());
    return filled;
}

// Each pair, filled, reads as itself in both directions: its slots are the
// same on both sides and no text before it in the table takes it for another.
TEST(MessageTexts, EveryPairTranslatesToItsOtherSide) {
    for (const cli::MessagePair& pair : cli::MessagePairs()) {
        std::string italian = Filled(Latin1ToUtf8(pair.italian), MessageLanguage::Italian);
        std::string english = Filled(Latin1ToUtf8(pair.english), MessageLanguage::English);
        EXPECT_EQ(cli::Translated(italian, MessageLanguage::English), english) << italian;
        EXPECT_EQ(cli::Translated(english, MessageLanguage::Italian), italian) << english;
        EXPECT_EQ(cli::Translated(italian, MessageLanguage::Italian), italian) << italian;
    }
    EXPECT_EQ(cli::Translated("a text of nobody's", MessageLanguage::English), std::nullopt);
}

// The settings file the program reads beside itself, with English active.
std::string EnglishSettings(const TempFolder& folder) {
    std::string settings =
        ReadBytes(std::filesystem::path(VELMO_CLI).parent_path() / "VelmoGtr.INI");
    std::string english =
        Replaced(settings, "[Active Language]\r\nLanguage=1", "[Active Language]\r\nLanguage=2");
    EXPECT_NE(english, settings);
    WriteBytes(folder / "english.ini", english);
    return (folder / "english.ini").string();
}

TEST(CliMessages, FollowTheActiveLanguage) {
    TempFolder folder;
    WriteBytes(folder / "song.mus", "c 302e 302g 302");
    const std::string english = EnglishSettings(folder);
    struct Case {
        std::string arguments;  // FOLDER stands for the test's folder
        std::string input;
        std::string italian;  // the start of standard error
        std::string english;
    };
    const Case cases[] = {
        {"tab 'e 204d 004'", "", "velmo-cli tab: Devi trasporre di 2 semitoni\n",
         "velmo-cli tab: Transpose by 2 semitones\n"},
        {"chords-in-scale C 0111111111111111 16", "",
         "velmo-cli chords-in-scale: Troppe combinazioni da esaminare: il limite \xC3\xA8 100000. "
         "Riduci il numero di note.\n",
         "velmo-cli chords-in-scale: Too many combinations to examine: the limit is 100000. Lower "
         "the number of notes.\n"},
        {"tab @FOLDER/song.mus --best --musicxml FOLDER/none/tab.musicxml", "",
         "velmo-cli tab: Impossibile scrivere il file FOLDER/none/tab.musicxml",
         "velmo-cli tab: Cannot write the file FOLDER/none/tab.musicxml"},
        {"mask xyz", "",
         "velmo-cli mask: FORMULA non valida: 'xyz' (da 1 a 16 cifre) (uso: velmo-cli "
         "mask ",
         "velmo-cli mask: not a FORMULA: 'xyz' (1 to 16 digits) (usage: velmo-cli mask "},
        {"name -", "043\nxyz\n",
         "velmo-cli name: riga 2: FORMULA non valida: 'xyz' (da 1 a 16 cifre) (uso: ",
         "velmo-cli name: line 2: not a FORMULA: 'xyz' (1 to 16 digits) (usage: "},
        {"midi-tracks FOLDER/song.mus", "",
         "velmo-cli midi-tracks: non \xC3\xA8 un file MIDI (non comincia con MThd): ",
         "velmo-cli midi-tracks: not a MIDI file (it does not start with MThd): "},
        {"catalogue chords > /dev/full", "",
         "velmo-cli catalogue: impossibile scrivere la risposta sullo standard output: ",
         "velmo-cli catalogue: cannot write the answer to standard output: "},
        {"no-such-command", "",
         "velmo-cli: comando sconosciuto 'no-such-command' (vedi velmo-cli --help)\n",
         "velmo-cli: unknown command 'no-such-command' (see velmo-cli --help)\n"},
    };
    const std::string here = folder.path().string();
    for (const Case& c : cases) {
        std::string arguments = Replaced(c.arguments, "FOLDER", here);
        CliResult italian = RunCli(arguments, c.input);
        CliResult inEnglish = RunCli("--settings '" + english + "' " + arguments, c.input);
        EXPECT_EQ(italian.err.rfind(Replaced(c.italian, "FOLDER", here), 0), 0u) << italian.err;
        EXPECT_EQ(inEnglish.err.rfind(Replaced(c.english, "FOLDER", here), 0), 0u) << inEnglish.err;
        EXPECT_EQ(italian.status, inEnglish.status) << c.arguments;
    }
}

}  // namespace
}  // namespace velmo::testing
