/*
 * Looks for subscales by depth-first search, with each object note in turn as the root.
 * FindSubscales refuses a search that could grow too large, then rotates the notes so that the
 * root is notes[0] and lets one SubscaleSearch append what it finds to view.results. A stop
 * request unwinds the recursion and ends the loop over the roots, but the chains found so far
 * stay.
 */
#include "core/subscales.h"

#include <algorithm>
#include <cstdlib>

#include "base/text.h"
#include "core/mode_name.h"
#include "core/notes.h"

namespace velmo {

namespace {

class SubscaleSearch {
public:
    SubscaleSearch(const HarmonySettings& settings, std::vector<std::string>& results,
                   RunControl& run)
        : count_(settings.subscaleNoteCount),
          minStep_(settings.subscaleMinStep),
          maxStep_(settings.subscaleMaxStep),
          results_(results),
          run_(run) {}

    // Every chain on notes[0]; false when the run was stopped.
    bool search(const std::vector<int>& notes) {
        if (count_ < 1)
            return true;
        notes_ = &notes;
        // Notes after the highest one lie an octave up once the line falls.
        top_ = int(std::max_element(notes.rbegin(), notes.rend()).base() - notes.begin()) - 1;
        return extend(0, notes[0], 0, "0");
    }

private:
    bool extend(int lastIndex, int previous, int length, const std::string& formula) {
        const std::vector<int>& notes = *notes_;
        int root = notes[0];
        for (int j = lastIndex + 1; j < int(notes.size()); ++j) {
            if (!run_.keepGoing())
                return false;
            int x = notes[j];
            // With notes 7 11 2 5 the highest is at index 1, so going from 11 to 2 counts as 11 to
            // 14, a step of 3.
            if (x < previous && j > top_)
                x += 12;
            int step = x - previous;
            int fromRoot = std::abs(x - root);
            if (step <= minStep_ || step >= maxStep_)
                continue;
            // Checks the distance to the root from both sides: with a minimum of 1, only distances
            // 2 to 10 pass.
            if (fromRoot <= minStep_ || fromRoot >= 12 - minStep_)
                continue;
            // The steps are appended without separators: steps 4 and 3 give "043".
            std::string longer = formula + std::to_string(step);
            if (length + 1 < count_) {
                if (!extend(j, x, length + 1, longer))
                    return false;
                continue;
            }
            // The last note must also lie near enough to the root, measured the shorter way round:
            // a distance of 10 closes with 2.
            int closing = fromRoot > 6 ? 12 - fromRoot : fromRoot;
            if (closing < maxStep_) {
                results_.push_back(ResultEntry(NoteName(root) + ModeName(longer), longer));
            }
        }
        return true;
    }

    int count_, minStep_, maxStep_;
    std::vector<std::string>& results_;
    RunControl& run_;
    const std::vector<int>* notes_ = nullptr;
    int top_ = 0;
};

}  // namespace

void FindSubscales(AnalysisView& view, const std::vector<int>& objectNotes,
                   const HarmonySettings& settings, const CatalogueList& shown, RunControl& run) {
    int n = int(objectNotes.size());
    long perRoot = ChoiceCount(n - 1, 1, settings.subscaleNoteCount, kMaxSubscaleTries);
    if (perRoot * n > kMaxSubscaleTries) {
        view.message = TooManyCombinationsMessage(kMaxSubscaleTries);
        return;
    }
    view.results.clear();
    SubscaleSearch search(settings, view.results, run);
    std::vector<int> notes = objectNotes;
    // With no notes this loop does not run, so search can rely on notes[0].
    for (std::size_t r = 0; r < notes.size(); ++r) {
        if (r > 0)
            std::rotate(notes.begin(), notes.begin() + 1, notes.end());
        if (!search.search(notes))
            break;
    }
    DeriveSelectedEntryAgain(view, shown);
    InsertAtTop(view.results, "____Sottoscale___________");
}

}  // namespace velmo
