/*
 * Copies the limits, factors and modes that PlacementRules::place reads for each string test, so
 * later changes to the settings do not reach an existing object.
 */
#include "finder/songs/note_placement.h"

#include <algorithm>

namespace velmo {

PlacementRules::PlacementRules(const Instrument& instrument, const MelodySettings& settings,
                               std::string_view stringFilter)
    : instrument_(instrument),
      capo_(settings.CapoFret),
      // Values below 1 are refused when they are stored; the rules never divide by them.
      positionFrets_(std::max(1, settings.PositionFrets)),
      groupFretSpan_(settings.GroupFretSpan),
      groupSize_(std::max(1, settings.GroupSize)),
      horizontalFactor_(settings.HorizontalFactor),
      verticalFactor_(settings.VerticalFactor),
      oneStringFactor_(settings.OneStringFactor),
      aperte_(settings.Aperte),
      arpeggio_(settings.ComeArpeggio),
      tapping_(!settings.ComeArpeggio && settings.ComeTapping) {
    // Character s of the filter rules string s; strings past its end are refused, so 1101 allows
    // just strings 0, 1 and 3.
    for (int s = 0; s <= instrument.lastString; ++s)
        allowed_[s] = s < int(stringFilter.size()) && stringFilter[s] == '1';
}

}  // namespace velmo
