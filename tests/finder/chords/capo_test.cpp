/*
 * Checks chords played above a capo in two ways: whole searches on a raised neck are compared with
 * searches on the open neck, and the helpers are tried on fixed values. The order of calls
 * matters: NeckAboveCapo raises the neck before the search, and MarkCapoEntries adds the shape and
 * fret to the entries after it. EntryCapoFret then reads the fret back from that mark.
 */
#include "finder/chords/capo.h"

#include <gtest/gtest.h>

#include "core/notes.h"
#include "finder/chords/chord_options.h"
#include "search_run.h"

namespace velmo::testing {
namespace {

// Above a capo at fret c, the shapes of a chord are those the open neck
// gives the chord c semitones lower: the same frets, sounding c higher.
TEST(CapoSearch, ThePlainSearchShiftedByTheCapo) {
    struct Case {
        const char* name;
        const char* formula;
        int key, capo;
        const char* note;
    };
    for (const Case& c : std::vector<Case>{{"Maggiore", "043", 7, 3, " forma E, capo 3"},
                                           {"m7", "0343", 9, 5, " forma E, capo 5"},
                                           {"7", "0433", 2, 2, " forma C, capo 2"},
                                           {"m", "034", 6, 2, " forma E, capo 2"},
                                           {"Maggiore", "043", 0, 12, " forma C, capo 12"}}) {
        SearchRun capo;
        // The settings are fitted to the formula before the search starts; the plain run copies
        // them, so the two runs differ only in neck, key and name.
        capo.settings = OptionsDialogProposal(capo.settings, c.formula, 5);
        capo.guitar = NeckAboveCapo(capo.guitar, c.capo);
        capo.start(NoteName(c.key) + c.name, c.formula, c.key);
        MarkCapoEntries(capo.list1, 0, c.capo);
        // The sounding key lowered by the capo, within one octave: key 7 with capo 3 gives 4, E;
        // key 0 with capo 12 gives 0, C.
        int shape = ShapeKey(c.key, c.capo);
        SearchRun plain;
        plain.settings = capo.settings;
        plain.start(NoteName(shape) + c.name, c.formula, shape);
        // Two empty lists would agree and the loop below would check nothing.
        ASSERT_FALSE(plain.list1.empty()) << c.formula;
        ASSERT_EQ(capo.list1.size(), plain.list1.size()) << c.formula << " capo " << c.capo;
        for (std::size_t i = 0; i < plain.list1.size(); ++i) {
            const std::string& entry = capo.list1[i];
            EXPECT_EQ(FretsOf(entry, plain.guitar), FretsOf(plain.list1[i], plain.guitar)) << entry;
            EXPECT_EQ(entry.substr(0, 2), NoteName(c.key)) << "named by the chord that sounds";
            EXPECT_EQ(entry.substr(entry.find(']') + 1), c.note);
            EXPECT_EQ(EntryCapoFret(entry), c.capo);
        }
    }
}

TEST(CapoSearch, TheNeckAboveTheCapoAndTheEntryNote) {
    Instrument neck = NeckAboveCapo(Instrument{}, 3);
    EXPECT_EQ(neck.openPitch(0), Instrument{}.openPitch(0) + 3);  // high E sounds G
    // Open strings are kept as notes within the octave: high E is 4, and 4 + 3 is 7, G.
    EXPECT_EQ(neck.openStringPitch[0], 7);
    EXPECT_EQ(NeckAboveCapo(Instrument{}, 12).openPitch(5), Instrument{}.openPitch(5) + 12);

    // Fret 0 means no capo. A fret above 12, text after the number, or a mark without a bracketed
    // position all count as none.
    for (auto [entry, fret] : std::vector<std::pair<const char*, int>>{
             {"G Maggiore     [3 2 0 0 0 3]", 0},
             {"G Maggiore     [0 2 2 1 0 0] forma E, capo 3", 3},
             {"G Maggiore     [0 2 2 1 0 0] forma E, capo 13", 0},
             {"G Maggiore     [0 2 2 1 0 0] forma E, capo 3x", 0},
             {"G forma E, capo 3", 0}}) {
        EXPECT_EQ(EntryCapoFret(entry), fret) << entry;
    }
    PositionList list{"C Maggiore     [X 3 2 0 1 0]", "G Maggiore     [0 2 2 1 0 0]"};
    // Marking starts at index 1, so the entry that was listed before stays as it is.
    MarkCapoEntries(list, 1, 3);
    EXPECT_EQ(list, (PositionList{"C Maggiore     [X 3 2 0 1 0]",
                                  "G Maggiore     [0 2 2 1 0 0] forma E, capo 3"}));
}

}  // namespace
}  // namespace velmo::testing
