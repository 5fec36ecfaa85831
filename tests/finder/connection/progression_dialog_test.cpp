/*
 * These tests cover the data behind the progression dialog: a scale formula becomes notes, a bit
 * mask and a line of names, and a chord formula becomes a number. A form is loaded from the
 * settings file with a list of keys, after which choosing a key or typing a chord recomputes the
 * values that depend on it. The finder then sets the mapping and the string filter before the form
 * is shown.
 */
#include "finder/connection/progression_dialog.h"

#include <gtest/gtest.h>

#include "core/notes.h"
#include "temp_folder.h"

namespace velmo::testing {
namespace {

// The position in this list equals the pitch class, so a key index can be used directly as a note
// number.
std::vector<std::string> Tonalities() {
    std::vector<std::string> names;
    for (int pc = 0; pc < 12; ++pc)
        names.push_back(NoteName(pc));
    return names;
}

TEST(ProgressionDialog, TheScaleStartsOnTheKeyAndEndsAtABlank) {
    ProgressionScale major = SetProgressionScale("0221222", 2);
    // Each digit after the first is a step in semitones, taken modulo 12: 2, 4, 6, 7, 9, 11, then
    // 13 becomes 1.
    EXPECT_EQ(major.ProgressionScaleNotes, (std::vector<int>{2, 4, 6, 7, 9, 11, 1}));
    // One bit per note: 4 + 16 + 64 + 128 + 512 + 2048 + 2 = 2774.
    EXPECT_EQ(major.ProgressionScaleMask, 2774);
    EXPECT_EQ(major.noteNames, "D  E  F# G  A  B  C#");
    // The first character is never used; a blank ends the formula.
    EXPECT_EQ(SetProgressionScale("922 12", 0).ProgressionScaleNotes, (std::vector<int>{0, 2, 4}));
    ProgressionScale one = SetProgressionScale("0", 7);
    EXPECT_EQ(one.ProgressionScaleNotes, std::vector<int>{7});
    EXPECT_EQ(one.ProgressionScaleMask, 1 << 7);
    // Names are padded to two characters, so even a single note keeps its blank.
    EXPECT_EQ(one.noteNames, "G ");
}

TEST(ProgressionDialog, TheValueOfAChord) {
    // The digits 0 4 3 add up to the tones 0, 4, 7, and 1 + 16 + 128 = 145. In the next case a
    // further step of 3 adds tone 10, worth 1024.
    EXPECT_EQ(ShowChordValue("Maggiore       043"), "145");
    EXPECT_EQ(ShowChordValue("7              0433   "), "1169");
    EXPECT_EQ(ShowChordValue(""), "0");
}

TEST(ProgressionDialog, LoadsTheDeliveredCatalogueAndSelectsTheBluesScale) {
    TempFolder folder;
    std::filesystem::copy_file(VELMO_SOURCE_DIR "/data/VelmoGtr.INI", folder / "VelmoGtr.INI");
    SettingsFile settings(folder / "VelmoGtr.INI");
    ProgressionForm form = LoadProgressionForm(settings, Tonalities());
    EXPECT_EQ(form.scaleEntries.size(), 54u);
    EXPECT_EQ(form.chordEntries.front(), "Maggiore       043");
    EXPECT_EQ(form.chordIndex, 0);
    EXPECT_EQ(form.chordValue, "145");
    EXPECT_EQ(form.mappings, (std::vector<std::string>{"High", "Low", "Any"}));
    EXPECT_EQ(form.keyIndex, 0);
    // The index counts from 0, so this is the 25th scale of the catalogue.
    EXPECT_EQ(form.scaleIndex, 24);
    EXPECT_EQ(form.scaleNoteNames, "C  D# F  F# G  A#") << "the blues scale on C";
    EXPECT_EQ(form.stringFilter, "11111111111111");

    SelectProgressionKey(form, 9);
    EXPECT_EQ(form.scale.ProgressionScaleNotes.front(), 9);
    SetProgressionChordText(form, "m7             0343");
    // Tones 0, 3, 7, 10 give 1 + 8 + 128 + 1024 = 1161.
    EXPECT_EQ(form.chordValue, "1161");
}

TEST(ProgressionDialog, AShortCatalogueSelectsItsLastScale) {
    TempFolder folder;
    WriteBytes(folder / "VelmoGtr.INI",
               "[Scales]\r\n0=Ionico         0221222\r\n1=Pent Minore    03223\r\n");
    SettingsFile settings(folder / "VelmoGtr.INI");
    ProgressionForm form = LoadProgressionForm(settings, Tonalities());
    // With two scales the usual index 24 does not exist, so the last one, index 1, is taken.
    EXPECT_EQ(form.scaleIndex, 1);
    EXPECT_EQ(form.scaleNoteNames, "C  D# F  G  A#");
    EXPECT_TRUE(form.chordEntries.empty());
    // Without chord entries the value stays empty, unlike the "0" computed for an empty chord
    // text.
    EXPECT_EQ(form.chordValue, "");
}

TEST(ProgressionDialog, TheFinderFillsTheMappingAndTheStringFilter) {
    ProgressionForm form;
    // Left over from an earlier closing of the dialog; preparing the form has to clear it.
    form.cancelled = true;
    PrepareProgressionForm(form, 2, "110111111111111", 5);
    EXPECT_FALSE(form.cancelled);
    EXPECT_EQ(form.mappingIndex, 2);
    // The last argument, 5, is the highest string number, so the filter is cut to the six
    // characters for strings 0 to 5.
    EXPECT_EQ(form.stringFilter, "110111");
}

}  // namespace
}  // namespace velmo::testing
