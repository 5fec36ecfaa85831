/*
 * Exercises the editable list of chord entries: clipboard text, removal, sorting and exchange with
 * the chord catalogue. The tests build a list, run the operation and compare the entries in order.
 * A chord entry holds a two-character tonic cell, a name and a formula, while lines starting with
 * underscores serve as headings. The focus is an index apart from the selection flags, so removing
 * the focused entry and deleting the selected ones are tested separately.
 */
#include "core/harmonic_list.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

// A listIndex of -1 means that no entry has the focus; tests that do not look at the focus leave
// it so.
EntryList ListOf(std::vector<std::string> entries, int listIndex = -1) {
    EntryList list;
    for (std::string& entry : entries)
        list.append(std::move(entry));
    list.listIndex = listIndex;
    return list;
}

const std::vector<std::string> kThree = {"____Armonizzazione___________", "C maj7           0434",
                                         "D m7             0343"};

TEST(HarmonicListClipboard, CopyAndPasteRestoreTheEntries) {
    std::optional<std::string> text = CopyToClipboard(ListOf(kThree));
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, kThree[0] + "\r\n" + kThree[1] + "\r\n" + kThree[2] + "\r\n");

    // The old entry must vanish: pasting replaces the list instead of adding to it.
    EntryList pasted = ListOf({"replaced"});
    EXPECT_EQ(PasteFromClipboard(pasted, *text), "");
    EXPECT_EQ(pasted.entries, kThree);
    // An empty list gives no text at all, which differs from an empty string.
    EXPECT_FALSE(CopyToClipboard(EntryList{}));
}

TEST(HarmonicListClipboard, PastedTextCases) {
    struct Case {
        std::string text;
        std::vector<std::string> entries;
        std::string message;
    };
    // The unfinished tails differ in length: the nine characters of D m7 0343 bring the message,
    // the four of D m7 do not.
    for (const Case& c : std::vector<Case>{
             // A last line without its end: the lines before it stay, then the message.
             {"C maj7 0434\r\nD m7 0343", {"C maj7 0434"}, "Non ho trovato dati coerenti!"},
             {"no line ends in this text", {}, "Non ho trovato dati coerenti!"},
             // A short tail without a line end is dropped quietly.
             {"C maj7 0434\r\nD m7", {"C maj7 0434"}, ""},
             // Line ends of other programs.
             {"C maj7 0434\nD m7 0343\n", {"C maj7 0434", "D m7 0343"}, ""},
             {"C maj7 0434\rD m7 0343\r", {"C maj7 0434", "D m7 0343"}, ""},
             {"C maj7 0434\r\n\r\nD m7 0343\r\n", {"C maj7 0434", "", "D m7 0343"}, ""},
         }) {
        // Starting from a filled list shows that the old entries go even when a message comes
        // back.
        EntryList list = ListOf({"replaced"});
        EXPECT_EQ(PasteFromClipboard(list, c.text), c.message) << c.text;
        EXPECT_EQ(list.entries, c.entries) << c.text;
    }
}

// C 043 with its line end is seven characters long, so even this complete line is not pasted and
// the old list stays.
TEST(HarmonicListClipboard, TextShorterThanTenCharactersIsIgnored) {
    EntryList list = ListOf({"kept"});
    EXPECT_EQ(PasteFromClipboard(list, "C 043\r\n"), "");
    EXPECT_EQ(list.entries, std::vector<std::string>{"kept"});
}

// The focus moves to the entry above, 2 to 1 and 1 to 0, but stays at 0 when the first entry is
// removed. A list that becomes empty gets -1.
TEST(HarmonicList, RemoveSelectedMovesTheFocus) {
    struct Case {
        int focus;
        std::vector<std::string> left;
        int newFocus;
    };
    for (const Case& c : std::vector<Case>{
             {2, {kThree[0], kThree[1]}, 1},  // the last: the new last entry
             {0, {kThree[1], kThree[2]}, 0},
             {1, {kThree[0], kThree[2]}, 0},
             {-1, kThree, -1},  // no focus entry: nothing happens
         }) {
        EntryList list = ListOf(kThree, c.focus);
        RemoveSelected(list);
        EXPECT_EQ(list.entries, c.left) << c.focus;
        EXPECT_EQ(list.listIndex, c.newFocus) << c.focus;
    }
    EntryList one = ListOf({"only"}, 0);
    RemoveSelected(one);
    EXPECT_TRUE(one.entries.empty());
    EXPECT_EQ(one.listIndex, -1);
}

TEST(HarmonicList, DeleteRemovesEverySelectedEntry) {
    EntryList list = ListOf({"a", "b", "c", "d", "e"});
    // The flags run parallel to the entries. With the first, middle and last marked, an index not
    // adjusted after a removal would take the wrong entry.
    list.selected = {true, false, true, false, true};
    DeleteSelectedEntries(list);
    EXPECT_EQ(list.entries, (std::vector<std::string>{"b", "d"}));
}

// Case is ignored and the first spelling stays, so C MAGGIORE goes. The whole text counts: 0435 is
// not a copy of 043, nor is __ a copy of the longer heading. The second empty entry goes too,
// although it does not stand next to the first.
TEST(HarmonicList, RemoveDuplicatesKeepsEntriesThatOnlyBeginAlike) {
    EntryList list =
        ListOf({"C Maggiore      043", "C Maggiore      0435", "", "C MAGGIORE      043",
                "C Maggiore      043", "", "____Rivolti___________", "__", "C Maggiore      043"});
    RemoveDuplicates(list);
    EXPECT_EQ(list.entries, (std::vector<std::string>{"C Maggiore      043", "C Maggiore      0435",
                                                      "", "____Rivolti___________", "__"}));
}

// The underscore comes after the capital letters in ASCII, so the heading ends up below the
// chords.
TEST(HarmonicList, SortListOrdersByText) {
    EntryList list = ListOf({"G 7              0433", "C maj7           0434",
                             "B \xF8              0334", "____Armonizzazione___________"});
    SortList(list);
    EXPECT_EQ(list.entries,
              (std::vector<std::string>{"B \xF8              0334", "C maj7           0434",
                                        "G 7              0433", "____Armonizzazione___________"}));
}

// The tonic cell is cut off before the lookup, so D m7 and E m7 add a single m7, and Maggiore is
// already known. The heading loses its first two characters in the same way and becomes Titolo.
TEST(HarmonicList, RegisterInChordsAddsUnknownNamesBeforeTheLastChord) {
    CatalogueList chords{{CatalogueEntry("Maggiore", "043"), CatalogueEntry("Minore", "034")}, -1};
    EntryList list = ListOf(
        {"C Maggiore       043", "D m7             0343", "E m7             0343", "__Titolo"});
    RegisterInChords(list, chords);
    EXPECT_EQ(chords.entries,
              (std::vector<std::string>{CatalogueEntry("Maggiore", "043"), "m7             0343",
                                        "Titolo", CatalogueEntry("Minore", "034")}));
    EXPECT_EQ(chords.selected, 3);  // the last entry, selected first, moved down

    // With no last entry to insert before, the name simply becomes the first one.
    CatalogueList empty;
    RegisterInChords(ListOf({"C Maggiore      043"}), empty);
    EXPECT_EQ(empty.entries, std::vector<std::string>{"Maggiore      043"});
}

TEST(HarmonicList, TakeFromCatalogueAppendsTheSelectedEntryOnTheTonic) {
    EntryList list = ListOf({"earlier"});
    TakeFromCatalogue(
        list,
        CatalogueList{{CatalogueEntry("Maggiore", "043"), CatalogueEntry("Minore", "034")}, 1}, 1);
    // Nothing is selected in this catalogue, so the call must leave the list as it is.
    TakeFromCatalogue(list, CatalogueList{{CatalogueEntry("Maggiore", "043")}, -1}, 1);
    EXPECT_EQ(list.entries, (std::vector<std::string>{"earlier", "C#Minore         034"}));
}

}  // namespace
}  // namespace velmo
