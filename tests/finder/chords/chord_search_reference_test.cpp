// The chord search lists exactly what the literal enumeration lists: the same
// entries in the same order, the same text diagrams, logs and counters, over
// many chords, keys, tunings and settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "base/settings_file.h"
#include "base/text.h"
#include "core/tuning.h"
#include "finder/chords/chord_options.h"
#include "finder/chords/chord_search.h"
#include "finder/chords/literal_count.h"
#include "finder/chords/reference_chord_search.h"
#include "finder/chords/search_setting_names.h"

namespace velmo::testing {
namespace {

struct KeysFinished : SearchEvents {
    void keyFinished(const std::string& counters) override { counters_.push_back(counters); }
    std::vector<std::string> counters_;
};

// Everything a search leaves behind.
struct Outcome {
    PositionList list1;
    std::string text1;
    std::vector<std::string> analysisLog, tablatureLog, counters;
};

template <typename Search>
Outcome SearchWith(const Instrument& instrument, const SearchSettings& settings,
                   const std::string& formula, const PositionList& listed) {
    Outcome outcome{listed, "", {}, {}, {}};
    VectorLogSink analysis, tablature;
    KeysFinished events;
    UnboundedRun run;
    Search search(instrument, settings,
                  {outcome.list1, outcome.text1, analysis, tablature, &events, {}}, run);
    search.StartSearch("D  test", formula, 2);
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
    Outcome expected = SearchWith<ReferenceChordSearch>(instrument, settings, formula, listed);
    Outcome actual = SearchWith<ChordSearch>(instrument, settings, formula, listed);
    SCOPED_TRACE(what + ", formula " + formula);
    EXPECT_EQ(actual.counters, expected.counters);
    EXPECT_TRUE(actual.list1 == expected.list1) << FirstDifference(actual.list1, expected.list1);
    EXPECT_TRUE(actual.text1 == expected.text1);
    EXPECT_TRUE(actual.analysisLog == expected.analysisLog)
        << FirstDifference(actual.analysisLog, expected.analysisLog);
    EXPECT_TRUE(actual.tablatureLog == expected.tablatureLog)
        << FirstDifference(actual.tablatureLog, expected.tablatureLog);
}

// Triads, a power chord, a single tone, no tone at all, sevenths, sixths and
// suspended chords, chords without their root, and chords whose optional tones
// depend on others (a fourth with and without the minor third, an augmented
// fifth with and without the major seventh).
const std::vector<std::string> kFormulas = {
    "043",  "034",  "033",  "044",  "052",  "07", "0",  "",      "0434", "0433",  "0343",
    "0334", "0333", "0424", "0253", "0432", "91", "38", "03223", "0325", "04221", "0532",
};
// Chords of five to seven tones: their literal enumeration takes longer.
const std::vector<std::string> kRichFormulas = {"04333", "043341", "02235", "0122112", "032321"};

using Setting = std::function<void(SearchSettings&)>;

struct SettingsCase {
    std::string name;
    Setting set;
};

// Searches every formula in all twelve keys under each case, from settings
// that find positions for triads.
void ExpectSameUnder(const std::vector<SettingsCase>& cases,
                     const std::vector<std::string>& formulas = kFormulas,
                     const Instrument& instrument = Instrument{}) {
    for (const SettingsCase& c : cases) {
        SearchSettings settings;
        settings.InTutteLeTonalita = true;
        settings.MinVoicingTones = 3;
        c.set(settings);
        for (const std::string& formula : formulas)
            ExpectSameAsReference(c.name, instrument, settings, formula);
    }
}

TEST(ChordSearchReference, EveryCheckMarkOnAndOff) {
    std::vector<SettingsCase> cases;
    for (const NamedSetting& named : NamedSearchSettings()) {
        auto* mark = std::get_if<bool SearchSettings::*>(&named.member);
        if (mark == nullptr)
            continue;
        // Each mark flipped from the defaults, and from a busier set of marks.
        cases.push_back(
            {Latin1ToUtf8(named.name), [=](SearchSettings& s) { s.*(*mark) = !(s.*(*mark)); }});
        cases.push_back({Latin1ToUtf8(named.name) + " with Rivolti, Apert, Plettrabili",
                         [=](SearchSettings& s) {
                             s.Rivolti = s.Apert = s.PlettrabiliFunky = true;
                             s.*(*mark) = !(s.*(*mark));
                         }});
    }
    cases.push_back(
        {"the defaults' four voicing tones", [](SearchSettings& s) { s.MinVoicingTones = 4; }});
    ExpectSameUnder(cases);
}

TEST(ChordSearchReference, FretSpansAndExtraction) {
    std::vector<SettingsCase> cases;
    for (int span : {-1, 0, 1, 2, 4, 5, 9}) {
        for (int extra : {-1, 0, 1, 3, 10}) {
            for (bool apert : {false, true}) {
                std::string name = "FretSpan " + std::to_string(span) + ", ExtraSpan " +
                                   std::to_string(extra) + (apert ? ", Apert" : "");
                cases.push_back({name, [=](SearchSettings& s) {
                                     s.FretSpan = span;
                                     s.ExtraSpan = extra;
                                     s.Apert = apert;
                                     s.Rivolti = span % 2 == 0;
                                 }});
            }
        }
    }
    ExpectSameUnder(cases, {"043", "0434", "07", "0333"});
    // Every open string a tone of the chord (E minor eleventh): with the
    // root in the bass, the one window of a hand that covers no fret.
    ExpectSameUnder({{"FretSpan -1, Apert, the open strings only",
                      [](SearchSettings& s) {
                          s.FretSpan = -1;
                          s.ExtraSpan = 3;
                          s.Apert = true;
                      }}},
                    {"03437"});
}

TEST(ChordSearchReference, LimitsVoicingsAndMasks) {
    const std::vector<SettingsCase> cases{
        {"one or two voicing tones",
         [](SearchSettings& s) {
             s.MinVoicingTones = 1;
             s.MaxVoicingTones = 2;
         }},
        {"two voicing tones", [](SearchSettings& s) { s.MinVoicingTones = 2; }},
        {"no more than three tones", [](SearchSettings& s) { s.MaxVoicingTones = 3; }},
        {"two fingers", [](SearchSettings& s) { s.MaxFingers = 2; }},
        {"three fingers, inversions",
         [](SearchSettings& s) {
             s.MaxFingers = 3;
             s.Rivolti = true;
         }},
        {"two to three strings",
         [](SearchSettings& s) {
             s.MinPressedStrings = 2;
             s.NumMaxCordeDaPremere = true;
             s.MaxPressedStrings = 3;
             s.MinVoicingTones = 2;
         }},
        {"five strings at least", [](SearchSettings& s) { s.MinPressedStrings = 5; }},
        {"any number of strings, inversions",
         [](SearchSettings& s) {
             s.NumMinCorde = false;
             s.MinVoicingTones = 1;
             s.Rivolti = true;
         }},
        {"three adjacent strings",
         [](SearchSettings& s) {
             s.NumMacCorPremCons = true;
             s.MinConsecutiveStrings = 3;
             s.MinPressedStrings = 3;
         }},
        {"five adjacent strings, no gaps",
         [](SearchSettings& s) {
             s.NumMacCorPremCons = true;
             s.MinConsecutiveStrings = 5;
             s.Spezzati = false;
         }},
        {"mask of the seventh",
         [](SearchSettings& s) {
             s.MascheraAttiva = true;
             s.VoicingMask = 1 << 10;
         }},
        {"mask of root and fifth, no optional tones",
         [](SearchSettings& s) {
             s.MascheraAttiva = true;
             s.VoicingMask = 0x81;
             s.EscludiAutomaticamenteLaV = false;
         }},
        {"voicing tones root, third, seventh",
         [](SearchSettings& s) {
             s.ToniPerVoicing = true;
             s.VoicingMask = 0x411;
             s.Rivolti = true;
         }},
        {"drop 2 inversions",
         [](SearchSettings& s) {
             s.DropDue = true;
             s.Rivolti = true;
             s.MinVoicingTones = 4;
         }},
        {"bass and three strings",
         [](SearchSettings& s) {
             s.Pizzicati = true;
             s.Rivolti = true;
         }},
        {"dots in the diagrams",
         [](SearchSettings& s) {
             s.pallini = true;
             s.Rivolti = true;
             s.Apert = true;
         }},
    };
    ExpectSameUnder(cases);
}

TEST(ChordSearchReference, StringFilters) {
    std::vector<SettingsCase> cases;
    for (const char* filter :
         {"011111", "111110", "101101", "000111", "110011", "0", "1111111111"}) {
        cases.push_back({std::string("filter ") + filter, [=](SearchSettings& s) {
                             s.FiltraCorde = true;
                             s.StringFilter = filter;
                             s.Rivolti = filter[1] == '0';
                         }});
    }
    cases.push_back(
        {"filter set but not on", [](SearchSettings& s) { s.StringFilter = "000000"; }});
    ExpectSameUnder(cases);
}

TEST(ChordSearchReference, OtherTunings) {
    const std::vector<const char*> tunings{
        "0D 0A 1D 1G 1B 2E",
        "0D 0A 1D 1G 1A 2D",
        "0C 0G 1C 1G 2C 2E",
        "0B 1E 1A 2D 2G 2B 3E",
        "0D 0G 0B 1D 1G 1B 2D",
        "0E 0A 1D 1G",
        "2G 2C 2E 2A",
        "1G 2C",
        "1A",
    };
    const std::vector<SettingsCase> cases{
        {"three voicing tones", [](SearchSettings&) {}},
        {"inversions, open strings", [](SearchSettings& s) { s.Rivolti = s.Apert = true; }},
        {"two strings at least",
         [](SearchSettings& s) {
             s.MinPressedStrings = 2;
             s.MinVoicingTones = 2;
         }},
    };
    for (const char* tuning : tunings) {
        Instrument instrument;
        ASSERT_TRUE(ApplyTuningText(instrument, tuning)) << tuning;
        SCOPED_TRACE(tuning);
        ExpectSameUnder(cases, {"043", "0434", "07", "0333", "052"}, instrument);
    }
    // More strings to press than the instrument has: no full position passes.
    Instrument fourStrings;
    ASSERT_TRUE(ApplyTuningText(fourStrings, "0E 0A 1D 1G"));
    ExpectSameUnder({{"five strings at least", [](SearchSettings& s) { s.MinPressedStrings = 5; }}},
                    {"043", "0434"}, fourStrings);
}

TEST(ChordSearchReference, RichChords) {
    ExpectSameUnder({{"three voicing tones", [](SearchSettings&) {}},
                     {"inversions, strummable",
                      [](SearchSettings& s) { s.Rivolti = s.PlettrabiliFunky = true; }}},
                    kRichFormulas);
}

std::vector<std::string> CatalogueFormulas() {
    const std::string ini = VELMO_SOURCE_DIR "/data/VelmoGtr.INI";
    std::vector<std::string> formulas;
    for (int i = 0;; ++i) {
        std::string entry = ReadIni("Chords", std::to_string(i), ini);
        if (entry.empty())
            break;
        formulas.push_back(Trim(Mid(entry, 16)));
    }
    return formulas;
}

// The settings the options dialog proposes for every chord of the catalogue,
// with and without inversions, into a results list that holds entries already.
TEST(ChordSearchReference, CatalogueAfterTheOptionsDialog) {
    const std::vector<std::string> formulas = CatalogueFormulas();
    ASSERT_GT(formulas.size(), 50u);
    Instrument guitar;
    for (bool rivolti : {false, true}) {
        for (const std::string& formula : formulas) {
            SearchSettings settings = OptionsDialogProposal(SearchSettings{}, formula, 5);
            settings.InTutteLeTonalita = true;
            settings.Rivolti = rivolti;
            ExpectSameAsReference(rivolti ? "Rivolti" : "proposal", guitar, settings, formula);
        }
    }
}

// With nothing shown but the list (no events, logs thrown away, no Text1),
// the search lists the same, finds no entry twice, and gives AnalysedCount
// when asked afterwards.
TEST(ChordSearchReference, CatalogueForTheListAlone) {
    Instrument guitar;
    for (bool rivolti : {false, true}) {
        for (const std::string& formula : CatalogueFormulas()) {
            SCOPED_TRACE(std::string(rivolti ? "Rivolti" : "proposal") + ", formula " + formula);
            SearchSettings settings = OptionsDialogProposal(SearchSettings{}, formula, 5);
            settings.InTutteLeTonalita = true;
            settings.Rivolti = rivolti;
            Outcome expected = SearchWith<ReferenceChordSearch>(guitar, settings, formula, {});

            PositionList list1;
            std::string text1;
            NullLogSink log;
            UnboundedRun run;
            SearchOutputs outputs{list1, text1, log, log, nullptr, {}};
            outputs.keepTextDiagrams = false;
            ChordSearch search(guitar, settings, outputs, run);
            search.StartSearch("D  test", formula, 2);
            EXPECT_TRUE(list1 == expected.list1) << FirstDifference(list1, expected.list1);
            EXPECT_EQ(search.counters(), expected.counters.back());
            EXPECT_TRUE(text1.empty());
            std::set<std::string> lowered;
            for (const std::string& entry : list1)
                lowered.insert(ToLowerAscii(entry));
            EXPECT_EQ(lowered.size(), list1.size()) << "an entry found twice";
        }
    }
}

// One search run twice (as a stored chord list runs it) lists nothing the
// second time: what it listed the first time is then listed before it.
TEST(ChordSearchReference, TheSameChordSearchedAgainListsNothingNew) {
    Instrument guitar;
    SearchSettings settings;
    settings.MinVoicingTones = 3;
    settings.InTutteLeTonalita = true;
    settings.PulisciListaAccordi = false;
    PositionList list1;
    std::string text1;
    NullLogSink log;
    KeysFinished events;
    UnboundedRun run;
    ChordSearch search(guitar, settings, {list1, text1, log, log, &events, {}}, run);
    search.StartSearch("D  test", "043", 2);
    const PositionList first = list1;
    ASSERT_GT(first.size(), 100u);
    search.StartSearch("D  test", "043", 2);
    EXPECT_TRUE(list1 == first);
    EXPECT_EQ(events.counters_.back().substr(0, 2), "0/");
}

TEST(ChordSearchReference, EntriesListedBeforeAreNotListedAgain) {
    Instrument guitar;
    SearchSettings settings;
    settings.MinVoicingTones = 3;
    settings.Rivolti = true;
    settings.PulisciListaAccordi = false;
    Outcome first = SearchWith<ReferenceChordSearch>(guitar, settings, "043", {});
    ASSERT_GT(first.list1.size(), 10u);
    // Entries as the user left them: some edited, one in other letters, others
    // that begin like a position the search finds.
    PositionList listed{first.list1[3], ToLowerAscii(first.list1[5]), first.list1[7] + " edited",
                        "D  test        [X", "unrelated entry"};
    ExpectSameAsReference("listed before", guitar, settings, "043", listed);
    settings.InTutteLeTonalita = true;
    ExpectSameAsReference("listed before, all keys", guitar, settings, "043", listed);
}

// The chord connection judges positions one by one in mode 1. Laid out over
// every combination of chord-tone frets in the literal enumeration's order, it
// accepts exactly what the search lists, and counts as it counts.
TEST(ChordSearchReference, ConnectionModeJudgesAsTheSearchLists) {
    Instrument guitar;
    const std::vector<SettingsCase> cases{
        {"three voicing tones", [](SearchSettings& s) { s.MinVoicingTones = 3; }},
        {"inversions, open strings, strummable",
         [](SearchSettings& s) {
             s.MinVoicingTones = 3;
             s.Rivolti = s.Apert = s.PlettrabiliFunky = true;
         }},
        {"four voicing tones, no gaps", [](SearchSettings& s) { s.Spezzati = false; }},
    };
    for (const SettingsCase& c : cases) {
        for (const std::string formula : {"043", "0434"}) {
            SCOPED_TRACE(c.name + ", formula " + formula);
            SearchSettings settings;
            c.set(settings);
            Outcome listed = SearchWith<ReferenceChordSearch>(guitar, settings, formula, {});

            PositionList list1;
            std::string text1;
            NullLogSink log;
            UnboundedRun run;
            ChordSearch search(guitar, settings, {list1, text1, log, log, nullptr, {}}, run);
            search.setChord(BuildSearchChord(2, formula));
            search.setCaption("D  test");
            PositionList accepted;
            search.onConnection = [&](const RecordedPosition& p) {
                std::string entry = PadRight("D  test" + p.slash, 15) + "[" + p.fretList + "]";
                if (std::find(accepted.begin(), accepted.end(), entry) == accepted.end())
                    accepted.push_back(entry);
            };
            const int mask = search.chord().ChordPitchMask();
            std::function<void(int)> lay = [&](int s) {
                for (int fret = 0; fret < settings.FretLimit(); ++fret) {
                    if (!(mask & (1 << (guitar.openStringPitch[s] + fret) % 12)))
                        continue;
                    search.fingering()[s] = fret;
                    if (s < guitar.lastString)
                        lay(s + 1);
                    else
                        search.EvaluatePosition(1);
                }
            };
            lay(0);
            EXPECT_EQ(accepted, listed.list1) << FirstDifference(accepted, listed.list1);
            EXPECT_EQ(
                std::to_string(listed.list1.size()) + "/" + std::to_string(search.analysedCount()),
                listed.counters.at(0));
            EXPECT_TRUE(list1.empty()) << "mode 1 lists nothing";
        }
    }
}

// Positions the connection lays with muted strings: a muted string keeps the
// fret of the voice last placed on it, which counts towards the span.
TEST(ChordSearchReference, ConnectionModeWithMutedStrings) {
    struct Case {
        Fingering position;
        bool found;
        const char* fretList;
    };
    const Case cases[] = {
        {{0, 1, 0, 2, 3, 103}, true, "X 3 2 0 1 0"},
        {{0, 1, 0, 2, 3, 110}, false, ""},  // the muted fret makes it too wide
        {{3, 5, 5, 5, 3, 103}, true, "X 3 5 5 5 3"},
        {{0, 1, 0, 100, 3, 103}, true, "X 3 X 0 1 0"},
        {{0, 1, 100, 2, 3, 103}, false, ""},  // two tones only
    };
    Instrument guitar;
    SearchSettings settings;
    settings.MinVoicingTones = 3;
    PositionList list1;
    std::string text1;
    NullLogSink log;
    UnboundedRun run;
    ChordSearch search(guitar, settings, {list1, text1, log, log, nullptr, {}}, run);
    search.setChord(BuildSearchChord(0, "043"));
    search.setCaption("C ");
    for (const Case& c : cases) {
        std::vector<std::string> recorded;
        search.onConnection = [&](const RecordedPosition& p) { recorded.push_back(p.fretList); };
        search.fingering() = c.position;
        search.EvaluatePosition(1);
        EXPECT_EQ(search.connectionFound(), c.found) << c.fretList;
        if (c.found) {
            ASSERT_FALSE(recorded.empty());
            EXPECT_EQ(recorded.front(), c.fretList);
        }
    }
}

// Settings at their limits: spans that leave no window, a neck of 42 frets,
// and an extraction limit at the largest number.
TEST(ChordSearchReference, SettingsAtTheirLimits) {
    const std::vector<SettingsCase> cases{
        {"FretSpan -5", [](SearchSettings& s) { s.FretSpan = -5; }},
        {"FretSpan -20", [](SearchSettings& s) { s.FretSpan = -20; }},
        {"FretSpan 30, ExtraSpan at the largest number",
         [](SearchSettings& s) {
             s.FretSpan = 30;
             s.ExtraSpan = INT_MAX;
             s.InTutteLeTonalita = false;
         }},
        {"ExtraSpan at the smallest number", [](SearchSettings& s) { s.ExtraSpan = INT_MIN; }},
    };
    ExpectSameUnder(cases, {"043", "07"});
}

// The counter holds at the largest 32-bit number when the literal enumeration
// would count more: fourteen strings, each with a hundred frets.
TEST(ChordSearchReference, CountsBeyondThirtyTwoBitsAreHeld) {
    Instrument instrument;
    instrument.lastString = kMaxStrings - 1;
    for (int s = 0; s < kMaxStrings; ++s)
        instrument.openStringPitch[s] = (5 * s) % 12;
    SearchSettings settings;
    settings.FretSpan = 88;
    ChordOnNeck neck;
    SearchChord chord = BuildSearchChord(0, "043");
    neck.lay(instrument, chord, settings.FretLimit());
    ToneVerdicts verdicts(settings, 0, chord.ChordPitchMask());
    EXPECT_EQ(LiteralAnalysedCount(neck, settings, verdicts), INT_MAX);
}

}  // namespace
}  // namespace velmo::testing
