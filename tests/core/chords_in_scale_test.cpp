#include "core/chords_in_scale.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

AnalysisView MajorScaleOnC() {
    AnalysisView view;
    view.formula = "0221222";
    view.name = "Ionico         ";
    view.results = {"earlier result"};
    return view;
}

AskFunction Answer(std::optional<std::string> answer, std::vector<InputPrompt>* asked = nullptr) {
    return [answer, asked](const InputPrompt& prompt) {
        if (asked)
            asked->push_back(prompt);
        return answer;
    };
}

std::vector<std::string> Formulas(const std::vector<std::string>& entries, std::size_t from,
                                  std::size_t count) {
    std::vector<std::string> formulas;
    for (std::size_t i = from; i < from + count && i < entries.size(); ++i) {
        formulas.push_back(entries[i].substr(17));
    }
    return formulas;
}

TEST(ChordsInScale, TriadsOfTheFirstDegreeAllHoldTheFifth) {
    AnalysisView view = MajorScaleOnC();
    std::vector<InputPrompt> asked;
    VectorLogSink log;
    UnboundedRun run;
    ChordsInScale(view, {}, Answer("3", &asked), log, run);

    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], (InputPrompt{"Numero massimo di note per accordo", "inserisci", "4"}));
    ASSERT_GT(view.results.size(), 7u);
    EXPECT_EQ(view.results[0], "____Accordi_Nella_Scala___________");
    // C G, then C with G and one other note: D, E, F, A, B.
    EXPECT_EQ(Formulas(view.results, 1, 6),
              (std::vector<std::string>{"07", "025", "043", "052", "072", "074"}));
    EXPECT_EQ(view.results[3], "C                043");
    EXPECT_EQ(view.results[7].substr(0, 2), "D ");
    EXPECT_EQ(log.lines[0], "Analisi degli accordi della scala Ionico");
    EXPECT_EQ(log.lines[1], " ");
    EXPECT_EQ(log.lines[4], "C ");
    // Nothing selected in the catalogue: the object's notes stay as they were.
    EXPECT_FALSE(view.derivation);
}

// The modes walked are never left as the object: the selected entry is derived again.
TEST(ChordsInScale, LeavesTheSelectedEntryAsTheObject) {
    AnalysisView view = MajorScaleOnC();
    VectorLogSink log;
    UnboundedRun run;
    CatalogueList shown{{"Dorico         0212221", "Ionico         0221222"}, 1};
    ChordsInScale(view, shown, Answer("3"), log, run);
    EXPECT_EQ(view.derivation, (Derivation{"0221222", -1, 0}));
}

TEST(ChordsInScale, AnswerBelowTwoOrCancelChangesNothing) {
    for (std::optional<std::string> answer :
         {std::optional<std::string>("1"), std::optional<std::string>("due"),
          std::optional<std::string>()}) {
        AnalysisView view = MajorScaleOnC();
        VectorLogSink log;
        UnboundedRun run;
        ChordsInScale(view, {}, Answer(answer), log, run);
        EXPECT_EQ(view.results, std::vector<std::string>{"earlier result"});
        EXPECT_TRUE(log.lines.empty());
    }
}

// A scale typed with many more notes than an octave holds would ask for
// millions of chords: the enumeration says so and changes nothing.
TEST(ChordsInScale, TooManyCombinationsAreRefusedBeforeAnyWork) {
    struct Case {
        std::string formula;
        std::string maxNotes;
        bool refused;
    };
    for (const Case& c : std::vector<Case>{{"011111111111", "12", false},
                                           {"0111111111111111", "12", true},
                                           {std::string(200, '1'), "4", true},
                                           {std::string(200, '1'), "1000000000", true}}) {
        AnalysisView view = MajorScaleOnC();
        view.formula = c.formula;
        VectorLogSink log;
        UnboundedRun run;
        ChordsInScale(view, {}, Answer(c.maxNotes), log, run);
        EXPECT_EQ(!view.message.empty(), c.refused) << c.formula.size() << " " << c.maxNotes;
        EXPECT_EQ(view.results == std::vector<std::string>{"earlier result"}, c.refused);
        EXPECT_EQ(log.lines.empty(), c.refused);
    }
    AnalysisView wide = MajorScaleOnC();
    wide.formula = std::string(41, '1');
    HarmonySettings forty;
    forty.harmonyNotesPerChord = 40;  // one proper chord of all 40 notes on each degree
    NullLogSink log;
    UnboundedRun run;
    ChordArm(wide, {}, forty, log, run);
    EXPECT_EQ(wide.message, "");
}

TEST(ChordsInScale, EmptyFormulaAsksNothing) {
    AnalysisView view;
    std::vector<InputPrompt> asked;
    NullLogSink log;
    UnboundedRun run;
    ChordsInScale(view, {}, Answer("3", &asked), log, run);
    EXPECT_TRUE(asked.empty());
}

TEST(ChordArm, KeepsProperChordsOfTheHarmonizationSize) {
    struct Case {
        int notesPerChord;
        std::vector<std::string> firstEntries;
    };
    for (const Case& c : std::vector<Case>{
             // Sixth or seventh chords: C6, Cmaj7, then Dm6, Dm7.
             {4,
              {"C 6              0432", "C maj7           0434", "D m6             0342",
               "D m7             0343"}},
             // Triads need a third and a fifth only.
             {3, {"C                043", "D m              034"}},
         }) {
        HarmonySettings settings;
        settings.harmonyNotesPerChord = c.notesPerChord;
        AnalysisView view = MajorScaleOnC();
        NullLogSink log;
        UnboundedRun run;
        ChordArm(view, {}, settings, log, run);
        ASSERT_GT(view.results.size(), c.firstEntries.size());
        EXPECT_EQ(view.results[0], "____Accordi_Nella_Scala___________");
        std::vector<std::string> first(view.results.begin() + 1,
                                       view.results.begin() + 1 + c.firstEntries.size());
        EXPECT_EQ(first, c.firstEntries);
    }
}

// A size typed as nothing, a negative number or a tuning text (read as 0)
// leaves the results as they were.
TEST(ChordArm, ASizeBelowOneListsNothing) {
    for (int notesPerChord : {0, -1, -2147483647}) {
        HarmonySettings settings;
        settings.harmonyNotesPerChord = notesPerChord;
        AnalysisView view = MajorScaleOnC();
        view.results = {"earlier result"};
        NullLogSink log;
        UnboundedRun run;
        ChordArm(view, {}, settings, log, run);
        EXPECT_EQ(view.results, std::vector<std::string>{"earlier result"}) << notesPerChord;
    }
}

class StopAfter : public RunControl {
public:
    explicit StopAfter(int calls) : left_(calls) {}
    bool keepGoing() override { return left_-- > 0; }

private:
    int left_;
};

TEST(ChordsInScale, StoppedRunKeepsWhatWasFound) {
    AnalysisView view = MajorScaleOnC();
    NullLogSink log;
    StopAfter run(9);  // six chords of two notes, then C D E, C D F, C D G
    ChordsInScale(view, {}, Answer("7"), log, run);
    EXPECT_EQ(view.results[0], "____Accordi_Nella_Scala___________");
    EXPECT_EQ(Formulas(view.results, 1, 9), (std::vector<std::string>{"07", "025"}));
}

}  // namespace
}  // namespace velmo
