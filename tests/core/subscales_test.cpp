/*
 * Runs FindSubscales and checks what it leaves in the AnalysisView. With no entry selected it
 * lists rising chains of steps, root by root; with one selected it records that entry's formula as
 * the new derivation; a search that would grow too large ends with a message.
 */
#include "core/subscales.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmo {
namespace {

std::vector<std::string> Subscales(const std::string& formula, const HarmonySettings& settings,
                                   const CatalogueList& shown = {}) {
    AnalysisView view;
    view.results = {"earlier result"};
    UnboundedRun run;
    FindSubscales(view, ObjectNotesOf(formula, -1, 0), settings, shown, run);
    return view.results;
}

TEST(FindSubscales, RisingChainsOfSmallStepsOnEachRoot) {
    std::vector<std::string> results = Subscales("0221222", HarmonySettings{});
    ASSERT_GE(results.size(), 7u);
    EXPECT_EQ(results[0], "____Sottoscale___________");
    // A result line holds the root in two columns, a name padded up to column 17, then the
    // formula. The names are cut out here.
    std::vector<std::string> first;
    for (std::size_t i = 1; i <= 6; ++i)
        first.push_back(results[i].substr(0, 2) + results[i].substr(17));
    // On C: C D E G A and C D F G A; on D, B and C are taken an octave up.
    EXPECT_EQ(first, (std::vector<std::string>{"C 02232", "C 02322", "D 02322", "D 02323",
                                               "D 03222", "D 03223"}));
}

TEST(FindSubscales, SevenNoteSubscalesAreNamedAsModes) {
    HarmonySettings settings;
    // Six counts the steps above the root, so the chains have seven notes, as in 0221222.
    settings.subscaleNoteCount = 6;
    settings.subscaleMinStep = 0;
    settings.subscaleMaxStep = 3;
    std::vector<std::string> results = Subscales("011111111111", settings);
    EXPECT_NE(std::find(results.begin(), results.end(), "C Ionico         0221222"), results.end());
}

TEST(FindSubscales, TooManyChainsAreRefusedBeforeAnyWork) {
    HarmonySettings wide;
    wide.subscaleNoteCount = 1000000000;
    for (std::size_t length : {17u, 131000u}) {
        AnalysisView view;
        view.results = {"earlier result"};
        UnboundedRun run;
        FindSubscales(view, ObjectNotesOf(std::string(length, '1'), -1, 0), wide, {}, run);
        EXPECT_NE(view.message, "") << length;
        // A refusal keeps the earlier results.
        EXPECT_EQ(view.results, std::vector<std::string>{"earlier result"});
    }
}

TEST(FindSubscales, SelectedEntryBecomesTheObjectAgain) {
    AnalysisView view;
    view.tonic = 5;
    UnboundedRun run;
    CatalogueList shown{{CatalogueEntry("Eolio", "0212212")}, 0};
    FindSubscales(view, {0, 4, 7}, HarmonySettings{}, shown, run);
    EXPECT_EQ(view.results, std::vector<std::string>{"____Sottoscale___________"});
    // The formula comes from the selected entry and the tonic 5 from the view; the notes 0, 4 and
    // 7 passed in leave no trace.
    EXPECT_EQ(view.derivation, (Derivation{"0212212", -1, 5}));
}

}  // namespace
}  // namespace velmo
