/*
 * Each event is passed on to the inner receiver when there is one. keyStarted marks where the
 * key's entries begin, resultsChanged pulls the mark back if the list has shrunk, and keyFinished
 * orders from the mark to the end.
 */
#include "finder/chords/playability_order.h"

#include <algorithm>

#include "finder/chords/playability.h"

namespace velmo {

void PlayabilityOrder::keyStarted(int key, const std::string& caption) {
    keyStart_ = list_.size();
    if (inner_)
        inner_->keyStarted(key, caption);
}

void PlayabilityOrder::resultsChanged() {
    // The list is emptied before a key's search when PulisciListaAccordi is on.
    keyStart_ = std::min(keyStart_, list_.size());
    if (inner_)
        inner_->resultsChanged();
}

void PlayabilityOrder::resultsReordered() {
    if (inner_)
        inner_->resultsReordered();
}

void PlayabilityOrder::countersShown(const std::string& counters) {
    if (inner_)
        inner_->countersShown(counters);
}

void PlayabilityOrder::storedChordStarted(const std::string& formula, const std::string& caption) {
    if (inner_)
        inner_->storedChordStarted(formula, caption);
}

void PlayabilityOrder::keyFinished(const std::string& counters) {
    // The order changes before keyFinished is passed on, so the receiver already has the key's
    // final order by then.
    if (settings_.OrdinePerGiocabilita && settings_.NotesPerString == 1 &&
        keyStart_ < list_.size()) {
        OrderByPlayability(list_, keyStart_, instrument_);
        if (inner_)
            inner_->resultsReordered();
    }
    // Entries handled here stay out of the next key's range.
    keyStart_ = list_.size();
    if (inner_)
        inner_->keyFinished(counters);
}

}  // namespace velmo
