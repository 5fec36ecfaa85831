// The order by playability beside the search's own: while a search lists
// positions, each key's positions are ordered easiest first when it ends
// (OrdinePerGiocabilita), ties in the search's order. The search itself is
// untouched: this sits between it and whoever shows its events.
#pragma once

#include <cstddef>

#include "core/instrument.h"
#include "finder/chords/chord_search.h"

namespace velmo {

class PlayabilityOrder : public SearchEvents {
public:
    // `list` is the search's entries; `inner` receives every event (may be null).
    PlayabilityOrder(PositionList& list, const Instrument& instrument,
                     const SearchSettings& settings, SearchEvents* inner)
        : list_(list), instrument_(instrument), settings_(settings), inner_(inner) {}

    void keyStarted(int key, const std::string& caption) override;
    void resultsChanged() override;
    void resultsReordered() override;
    void countersShown(const std::string& counters) override;
    void storedChordStarted(const std::string& formula, const std::string& caption) override;
    void keyFinished(const std::string& counters) override;
    // The search tells a key's end only while counters are shown.
    bool showsCounters() const override { return true; }

private:
    PositionList& list_;
    const Instrument& instrument_;
    const SearchSettings& settings_;
    SearchEvents* inner_;
    std::size_t keyStart_ = 0;  // where the current key's entries begin in the list
};

}  // namespace velmo
