// The chord search lists exactly what the literal enumeration lists: the same
// entries in the same order, the same text diagrams, logs and counters, over
// many chords, keys, tunings and settings.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "finder/chord_options.h"
#include "finder/chord_search.h"
#include "finder/reference_chord_search.h"

namespace velmo::testing {
namespace {

// Keeps the counters of each finished key in the order they arrive, so two searches are compared
// key by key and a difference cannot hide in a final total.
struct KeysFinished : SearchEvents {
    void keyFinished(const std::string& counters) override { counters_.push_back(counters); }
    std::vector<std::string> counters_;
};

// Everything a search leaves behind.
struct Outcome {
    // Starts as a copy of the entries passed to Run, so a search may begin with a list that
    // already holds some.
    PositionList list1;
    std::string text1;
    std::vector<std::string> analysisLog, tablatureLog, counters;
};

// Search is ChordSearch or ReferenceChordSearch. Both need the same constructor and StartSearch
// arguments, so they go through identical steps here and a difference in the outcome comes from
// the search itself.
template <typename Search>
Outcome Run(const Instrument& instrument, const SearchSettings& settings,
            const std::string& formula, const PositionList& listed) {
    Outcome outcome{listed, "", {}, {}, {}};
    // Declared before search and so destroyed after it; the search is handed these objects to fill
    // while it runs.
    VectorLogSink analysis, tablature;
    KeysFinished events;
    UnboundedRun run;
    Search search(instrument, settings,
                  {outcome.list1, outcome.text1, analysis, tablature, &events, {}}, run);
    search.StartSearch("D  test", formula, 2);
    // The logs and counters move out of locals that end with this call. list1 and text1 need no
    // such step, since the search was given the members of outcome.
    outcome.analysisLog = std::move(analysis.lines);
    outcome.tablatureLog = std::move(tablature.lines);
    outcome.counters = std::move(events.counters_);
    return outcome;
}

// The first line where two texts differ, for the failure message.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        std::string left = i < a.size() ? a[i] : "(none)";
        std::string right = i < b.size() ? b[i] : "(none)";
        if (left != right)
            return "line " + std::to_string(i) + ": '" + left + "' instead of '" + right + "'";
    }
    return "";
}

void ExpectSameAsReference(const std::string& what, const Instrument& instrument,
                           const SearchSettings& settings, const std::string& formula,
                           const PositionList& listed = {}) {
    Outcome expected = Run<ReferenceChordSearch>(instrument, settings, formula, listed);
    Outcome actual = Run<ChordSearch>(instrument, settings, formula, listed);
    SCOPED_TRACE(what + ", formula " + formula);
    EXPECT_EQ(actual.counters, expected.counters);
    // Comparing inside EXPECT_TRUE keeps the whole lists out of the report; FirstDifference is
    // evaluated only on a failure and shows the one entry where they part.
    EXPECT_TRUE(actual.list1 == expected.list1) << FirstDifference(actual.list1, expected.list1);
    EXPECT_TRUE(actual.text1 == expected.text1);
    EXPECT_TRUE(actual.analysisLog == expected.analysisLog)
        << FirstDifference(actual.analysisLog, expected.analysisLog);
    EXPECT_TRUE(actual.tablatureLog == expected.tablatureLog)
        << FirstDifference(actual.tablatureLog, expected.tablatureLog);
}

// Triads, sevenths, extended and altered chords, a power chord, a single
// tone, and chords with steps of ten or eleven semitones.
const std::vector<std::string> kFormulas = {
    "043",  "034",  "033",  "044",   "052",    "07",    "0",    "0434", "0433", "0343", "0334",
    "0333", "0424", "0253", "04333", "043341", "02235", "0432", "0,",   "0a",   "0b2",  "0122112",
};

using Setting = std::function<void(SearchSettings&)>;

// The name labels failures; set changes a SearchSettings built afresh for the case, so a case
// states only what differs from the defaults.
struct SettingsCase {
    const char* name;
    Setting set;
};

const std::vector<SettingsCase> kSettings = {
    {"defaults", [](SearchSettings&) {}},
    {"three voicing tones", [](SearchSettings& s) { s.MinVoicingTones = 3; }},
    {"two voicing tones", [](SearchSettings& s) { s.MinVoicingTones = 2; }},
    {"Rivolti",
     [](SearchSettings& s) {
         s.Rivolti = true;
         s.MinVoicingTones = 3;
     }},
    {"Plettrabili",
     [](SearchSettings& s) {
         s.PlettrabiliFunky = true;
         s.MinVoicingTones = 3;
     }},
    {"Pizzicati",
     [](SearchSettings& s) {
         s.Pizzicati = true;
         s.MinVoicingTones = 3;
     }},
    {"Drop2", [](SearchSettings& s) { s.DropDue = true; }},
    {"Apert",
     [](SearchSettings& s) {
         s.Apert = true;
         s.MinVoicingTones = 3;
     }},
    {"filter",
     [](SearchSettings& s) {
         s.FiltraCorde = true;
         s.StringFilter = "011110";
         s.MinVoicingTones = 3;
     }},
    {"max pressed",
     [](SearchSettings& s) {
         s.NumMaxCordeDaPremere = true;
         s.MaxPressedStrings = 4;
         s.MinVoicingTones = 3;
     }},
    {"ToniPerVoicing",
     [](SearchSettings& s) {
         s.ToniPerVoicing = true;
         // Bits count semitones above the root: 0x411 is 1 + 16 + 1024, so bits 0, 4 and 10, the
         // root, major third and minor seventh without the fifth, bit 7.
         s.VoicingMask = 0x411;
     }},
};

// Crosses 11 settings with 22 formulas; each of the 242 pairs runs both searches once.
TEST(ChordSearchReference, SameListsTextsAndCountersAsTheLiteralEnumeration) {
    Instrument guitar;
    for (const SettingsCase& c : kSettings) {
        SearchSettings settings;
        // Comes before c.set, so it holds for each case without being repeated and a case could
        // still change it.
        settings.InTutteLeTonalita = true;
        c.set(settings);
        for (const std::string& formula : kFormulas)
            ExpectSameAsReference(c.name, guitar, settings, formula);
    }
}

}  // namespace
}  // namespace velmo::testing
