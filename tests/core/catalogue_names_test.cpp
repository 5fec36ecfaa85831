/*
 * Checks how catalogue entries and mode names are shown in the language chosen in the settings
 * file. Each test writes a small settings file, opens it as SettingsFile and compares the shown
 * text with the stored text: names may be translated, while formulas and tunings must come through
 * unchanged. The last test covers the alignment of tuning names into columns.
 */
#include "core/catalogue_names.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace velmo {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

// Scales and chords hold a name padded to 15 characters and then the formula; tunings hold a name,
// a tab and three characters for each string. Kumoi and Drop D have no English name, and Custom
// has no sections of its own, so that the fallback to the stored name can be tested.
const char* const kCatalogue =
    "[Languages]\r\n1=Italiano\r\n2=English\r\n3=Custom\r\n"
    "[Scales]\r\n0=Ionico         0221222\r\n1=Kumoi          02142\r\n"
    "[Chords]\r\n0=Maggiore       043\r\n"
    "[Tunings]\r\n0=Mezzo tono sotto\t0D#0G#1C#1F#1A#2D#\r\n1=Drop D\t0D 0A 1D 1G 1B 2E\r\n"
    "[Scales.English]\r\nIonico=Ionian\r\n"
    "[Chords.English]\r\nMaggiore=Major with a name far too long\r\n"
    "[Tunings.English]\r\nMezzo tono sotto=Half step down\r\n";

// The language is passed as the text to store, so an empty value can be tried as well as a number.
Catalogue ShownIn(const char* language) {
    TempFolder folder;
    WriteBytes(folder / "VelmoGtr.INI",
               std::string(kCatalogue) + "[Active Language]\r\nLanguage=" + language + "\r\n");
    SettingsFile settings(folder / "VelmoGtr.INI");
    return LoadShownCatalogue(settings);
}

TEST(ShownCatalogue, TakesTheNamesOfTheActiveLanguageAndKeepsFormulasAndTunings) {
    Catalogue english = ShownIn("2");
    EXPECT_EQ(english.scales,
              (std::vector<std::string>{"Ionian         0221222", "Kumoi          02142"}));
    // "Major with a na" is exactly 15 characters, so the formula follows without a blank.
    EXPECT_EQ(english.chords, (std::vector<std::string>{"Major with a na043"}))
        << "a shown name fills the 15 characters of the name, no more";
    // The tab ends a tuning's name, so its length is not fixed as it is for scales and chords.
    EXPECT_EQ(english.tunings, (std::vector<std::string>{"Half step down\t0D#0G#1C#1F#1A#2D#",
                                                         "Drop D\t0D 0A 1D 1G 1B 2E"}));
    // The language of the stored names, a language without translations and an empty setting all
    // show the names as stored.
    for (const char* stored : {"1", "3", ""}) {
        Catalogue shown = ShownIn(stored);
        EXPECT_EQ(shown.scales[0], "Ionico         0221222") << "language " << stored;
        EXPECT_EQ(shown.tunings[0].substr(0, 16), "Mezzo tono sotto") << "language " << stored;
    }
}

TEST(ShownModeName, NamesTheReferenceModeInTheActiveLanguage) {
    TempFolder folder;
    WriteBytes(folder / "VelmoGtr.INI",
               std::string(kCatalogue) + "[Active Language]\r\nLanguage=2\r\n");
    SettingsFile english(folder / "VelmoGtr.INI");
    // Only the mode's name is replaced; an alteration after it stays, with its trailing blank. The
    // name must end at a blank or at the end of the text, so Ionicox is left alone.
    const struct {
        const char* recognised;
        const char* shown;
    } cases[] = {
        {"Ionico", "Ionian"},
        {"Ionico 4# ", "Ionian 4# "},
        {"Dorico 6b ", "Dorico 6b "},  // no English name in the file: as stored
        {"Ionicox", "Ionicox"},        // not a reference mode's name
        {"m7", "m7"},                  // a chord's suffix
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownModeName(english, c.recognised), c.shown) << c.recognised;
    // The English sections are still in this file, but they must not be used while language 1 is
    // active.
    WriteBytes(folder / "Italian.INI",
               std::string(kCatalogue) + "[Active Language]\r\nLanguage=1\r\n");
    SettingsFile italian(folder / "Italian.INI");
    EXPECT_EQ(ShownModeName(italian, "Ionico 4# "), "Ionico 4# ");
}

TEST(TuningColumns, PadsEveryNameToTheLongest) {
    // The longest name, Open Dm, has 7 characters and two blanks follow it, so the strings start
    // at column 9. An entry without a tab is padded to the same width.
    EXPECT_EQ(TuningColumns({"Drop D\t0D 0A 1D 1G 1B 2E", "Open Dm\t0D 0A 1D 1F 1A 2D", "Solo"}),
              (std::vector<std::string>{"Drop D   0D 0A 1D 1G 1B 2E", "Open Dm  0D 0A 1D 1F 1A 2D",
                                        "Solo     "}));
    EXPECT_TRUE(TuningColumns({}).empty());
}

}  // namespace
}  // namespace velmo
