/*
 * Judges a set of sounding pitch classes against the chord and caches the answer in a table
 * indexed by the 12-bit set. Because of the cache, a change of settings needs a new object.
 */
#include "finder/chords/tone_verdicts.h"

#include <bit>

#include "finder/chords/position_rules.h"

namespace velmo {

ToneVerdicts::ToneVerdicts(const SearchSettings& settings, int key, int chordPitchMask)
    : settings_(&settings), key_(key), chordPitchMask_(chordPitchMask) {
    // 127 can mark an empty cell because judge returns only 0, 3 or -3.
    verdicts_.fill(kUnknown);
}

bool ToneVerdicts::covers(int played, int required, int& count) const {
    count = std::popcount(unsigned(played));
    int covered = played;
    // The mask is relative to the key: bit 7 in key 2 becomes bit 9. Tones added here do not raise
    // count.
    if (settings_->MascheraAttiva)
        covered |= RotateUp(settings_->VoicingMask, key_) & required;
    if (settings_->EscludiAutomaticamenteLaV)
        covered |= RotateUp(WithOptionalTones(RotateDown(covered, key_)), key_);
    return (required & ~covered) == 0;
}

int ToneVerdicts::judge(int played) const {
    if (settings_->ToniPerVoicing)
        return RotateDown(played, key_) == settings_->VoicingMask ? 0 : -3;
    int count = 0;
    bool covered = covers(played, chordPitchMask_, count);
    if (settings_->MinVoicingTones <= count && count <= settings_->MaxVoicingTones)
        return covered ? 0 : 3;
    return covered ? -3 : 3;
}

int ToneVerdicts::verdict(int played) {
    std::int8_t& verdict = verdicts_[played];
    if (verdict == kUnknown)
        verdict = std::int8_t(judge(played));
    return verdict;
}

}  // namespace velmo
