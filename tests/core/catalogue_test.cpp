/*
 * Covers the catalogue from settings file to edited list. LoadCatalogue fills three lists of
 * strings, where a scale or chord entry is a 15-character name cell followed by its formula.
 * AddEntry, ModifyEntry and RemoveEntry work on a CatalogueList at its selected index and return
 * false when the call is refused.
 */
#include "core/catalogue.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace velmo {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

TEST(LoadCatalogue, ReadsConsecutiveKeysUpToTheFirstGap) {
    TempFolder folder;
    WriteBytes(folder / "VelmoGtr.INI",
               "[Scales]\r\n0=Ionico         0221222\r\n1=Dorico         0212221\r\n"
               "3=Eolio          0212212\r\n"
               "[Chords]\r\n0=Maggiore       043   \r\n1=\r\n2=Minore         034\r\n"
               "[Tunings]\r\n0=Standard\t0E 0A 1D 1G 1B 2E\r\n");
    SettingsFile settings(folder / "VelmoGtr.INI");
    // Scales stop at the missing key 2, so key 3 is not read. In Chords the empty value at key 1
    // ends the list just as a missing key does, and the blanks after 043 are dropped.
    Catalogue catalogue = LoadCatalogue(settings);
    EXPECT_EQ(catalogue.scales,
              (std::vector<std::string>{"Ionico         0221222", "Dorico         0212221"}));
    EXPECT_EQ(catalogue.chords, (std::vector<std::string>{"Maggiore       043"}));
    EXPECT_EQ(catalogue.tunings, (std::vector<std::string>{"Standard\t0E 0A 1D 1G 1B 2E"}));
}

TEST(LoadCatalogue, MissingFileGivesEmptyLists) {
    TempFolder folder;
    SettingsFile settings(folder / "VelmoGtr.INI");
    Catalogue catalogue = LoadCatalogue(settings);
    EXPECT_TRUE(catalogue.scales.empty() && catalogue.chords.empty() && catalogue.tunings.empty());
}

TEST(CatalogueEntry, SplitsIntoNameAndFormula) {
    EXPECT_EQ(CatalogueEntry("Eolio", "0212212"), "Eolio          0212212");
    // Fifteen characters of the name are kept, here up to the blank after troppo, so the formula
    // starts at the same column.
    EXPECT_EQ(CatalogueEntry("Un nome troppo lungo", "043"), "Un nome troppo 043");
    EXPECT_EQ(EntryName("Eolio          0212212"), "Eolio          ");
    EXPECT_EQ(EntryFormula("Eolio          0212212"), "0212212");
    EXPECT_EQ(EntryFormula("Eolio"), "");
}

CatalogueList ThreeScales(int selected) {
    return {{"Ionico         0221222", "Dorico         0212221", "Frigio         0122212"},
            selected};
}

TEST(AddEntry, InsertsAtTheSelectedIndex) {
    CatalogueList list = ThreeScales(2);
    EXPECT_TRUE(AddEntry(list, "Blues", "032113"));
    ASSERT_EQ(list.entries.size(), 4u);
    EXPECT_EQ(list.entries[2], "Blues          032113");
    EXPECT_EQ(list.entries[3], "Frigio         0122212");
    EXPECT_EQ(list.selected, 3);  // still the entry that was selected
}

TEST(AddEntry, NeedsASelectionANameAndAFormula) {
    // Index -1 means no selection, and 3 is one past the last of the three entries.
    for (auto [selected, name, formula] :
         {std::tuple{-1, "Blues", "032113"}, std::tuple{3, "Blues", "032113"},
          std::tuple{0, "", "032113"}, std::tuple{0, "Blues", ""}}) {
        CatalogueList list = ThreeScales(selected);
        EXPECT_FALSE(AddEntry(list, name, formula));
        EXPECT_EQ(list.entries, ThreeScales(0).entries);
    }
    CatalogueList empty;
    EXPECT_FALSE(AddEntry(empty, "Blues", "032113"));
}

TEST(ModifyEntry, PadsTheFormulaTo15Characters) {
    CatalogueList list = ThreeScales(1);
    EXPECT_TRUE(ModifyEntry(list, "Sus4", "0523"));
    // 0523 gets 11 trailing blanks, whereas AddEntry stores its formula unpadded.
    EXPECT_EQ(list.entries[1], "Sus4           0523           ");
    EXPECT_EQ(list.selected, 1);
    list.selected = -1;
    EXPECT_FALSE(ModifyEntry(list, "Sus4", "0523"));
}

TEST(RemoveEntry, RemovesTheSelectedEntry) {
    CatalogueList list = ThreeScales(0);
    EXPECT_TRUE(RemoveEntry(list));
    EXPECT_EQ(list.entries.front(), "Dorico         0212221");
    // Removal clears the selection, so a second call is refused until an entry is selected again.
    EXPECT_EQ(list.selected, -1);
    EXPECT_FALSE(RemoveEntry(list));
    EXPECT_EQ(list.entries.size(), 2u);
}

}  // namespace
}  // namespace velmo
