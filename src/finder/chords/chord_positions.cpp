/*
 * Runs ChordSearch without a window and hands back the entries it lists. SlashChordPositions turns
 * a slash chord into an ordinary search by widening the formula and fixing the bass, then goes
 * through ChordPositions; EntryBass reads the bass back from an entry. The caller's settings are
 * copied, never changed.
 */
#include "finder/chords/chord_positions.h"

#include <algorithm>

#include "core/intervals.h"
#include "finder/chords/chord_search.h"
#include "finder/chords/fingering.h"
#include "finder/chords/playability_order.h"

namespace velmo {

FoundPositions ChordPositions(const Instrument& instrument, const SearchSettings& settings,
                              const std::string& caption, std::string_view formula, int key,
                              bool allKeys, RunControl& run) {
    SearchSettings keys = settings;
    keys.InTutteLeTonalita = allKeys;
    // Any other value would send StartSearch to scalePositionSearch, which is not set here,
    // instead of to the chord search.
    keys.NotesPerString = 1;
    FoundPositions found;
    std::string textDiagrams;
    NullLogSink log;
    PlayabilityOrder order(found.entries, instrument, keys, nullptr);
    // Without the order the search runs with no events, which spares it the counters.
    SearchEvents* events = keys.OrdinePerGiocabilita ? &order : nullptr;
    ChordSearch search(instrument, keys, {found.entries, textDiagrams, log, log, events, {}}, run);
    search.StartSearch(caption, formula, key);
    found.stopped = search.stopRequested();
    return found;
}

FoundPositions SlashChordPositions(const Instrument& instrument, const SearchSettings& settings,
                                   const std::string& caption, std::string_view formula, int key,
                                   int bass, RunControl& run) {
    if (bass < 0 || PitchClass(bass) == PitchClass(key))
        return ChordPositions(instrument, settings, caption, formula, key, false, run);
    SearchSettings inversions = settings;
    // The search's record() drops an entry whose bass is not the root unless Rivolti is on; Basso
    // then keeps only the entries with the wanted bass.
    inversions.Rivolti = true;
    inversions.Basso = PitchClass(bass);
    return ChordPositions(instrument, inversions, caption, WithBassTone(formula, key, bass), key,
                          false, run);
}

std::string WithBassTone(std::string_view formula, int key, int bass) {
    // Key 9 with bass 7 gives -2, folded to 10, so bit 10 is added; a tone already in the formula
    // changes nothing.
    return IntervalsFromMask(MaskFromIntervals(formula) | (1 << PitchClass(bass - key)));
}

int EntryBass(std::string_view entry, const Instrument& instrument) {
    std::optional<std::vector<int>> frets =
        ChordEntryFrets(EntryRest(entry), instrument.stringCount());
    if (!frets)
        return -1;
    for (int s = instrument.lastString; s >= 0; --s) {
        if ((*frets)[s] >= 0)
            return PitchClass(instrument.openStringPitch[s] + (*frets)[s]);
    }
    // Reached when every string is muted.
    return -1;
}

}  // namespace velmo
