#include "core/chord_resolution.h"

#include <gtest/gtest.h>

#include "core/catalogue.h"

namespace velmo {
namespace {

std::string ScaleEntry(std::string_view name) {
    for (const std::string& entry : PrepareResolution({}).scales) {
        if (EntryName(entry).rfind(name, 0) == 0)
            return entry;
    }
    return {};
}

TEST(ResolveChord, DominantSeventhResolvesToTheTonic) {
    std::vector<std::string> results = {"earlier result"};
    // G7 (G B D F) in C major: B goes to C, F to E, G and D stay.
    ResolveChord(ScaleEntry("Maggiore"), 0, CatalogueEntry("Settima", "0433"), 7, results);
    EXPECT_EQ(results,
              (std::vector<std::string>{"____Risolvi_Accordi___________", "C add9           0223",
                                        "C add9           0223", "earlier result"}));
}

TEST(ResolveChord, EachRowOfTheTableNamedFromItsLowestPitchClass) {
    struct Case {
        const char* scale;
        int key;
        const char* chord;
        int root;
        const char* row1;  // root cell and formula
        const char* row2;
    };
    for (const Case& c : std::vector<Case>{
             // C E G# in C minor: row 1 moves E to Eb and G# to G, row 2 E to F.
             {"Minore", 0, "044", 0, "C 034", "C 053"},
             // D7 in G major resolves to G A B D, named from D, the lowest from C.
             {"Maggiore", 7, "0433", 2, "D 0522", "D 0522"},
             // D F# A in A harmonic minor: row 2 sends F# to G#, written B in the table.
             {"Minore Arm", 9, "043", 2, "D 025", "D 061"},
         }) {
        std::vector<std::string> results;
        ResolveChord(ScaleEntry(c.scale), c.key, CatalogueEntry("Accordo", c.chord), c.root,
                     results);
        ASSERT_EQ(results.size(), 3u);
        EXPECT_EQ(results[2].substr(0, 2) + results[2].substr(17), c.row1) << c.scale;
        EXPECT_EQ(results[1].substr(0, 2) + results[1].substr(17), c.row2) << c.scale;
    }
}

TEST(ResolveChord, NothingToResolveLeavesTheResults) {
    std::vector<std::string> results = {"kept"};
    ResolveChord("", 0, CatalogueEntry("Settima", "0433"), 7, results);
    ResolveChord(ScaleEntry("Maggiore"), 0, "", 7, results);
    EXPECT_EQ(results, std::vector<std::string>{"kept"});
}

TEST(PrepareResolution, FourScalesAndTheChordCatalogue) {
    ResolutionLists lists = PrepareResolution({CatalogueEntry("Maggiore", "043")});
    EXPECT_EQ(lists.scales, (std::vector<std::string>{
                                "Maggiore       002244577990022444779990",
                                "Minore         002335577899023355778990",
                                "Minore Arm     002335578788023355778B00",
                                "Minore Mel     0023355789990233557799B0",
                            }));
    EXPECT_EQ(lists.chords, std::vector<std::string>{CatalogueEntry("Maggiore", "043")});
    EXPECT_EQ(InitialResolutionScale(2), 2);
    EXPECT_EQ(InitialResolutionScale(24), 0);
    EXPECT_EQ(InitialResolutionScale(-1), 0);
}

}  // namespace
}  // namespace velmo
