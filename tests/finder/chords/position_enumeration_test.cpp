// A key with more positions than the enumeration holds at once is enumerated
// again for each further share: the positions come out the same and in the
// same order as when they all fit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finder/chords/position_enumeration.h"

namespace velmo::testing {
namespace {

// Holds a copy of each field the callback receives, so that whole results can be compared after
// the enumeration has ended. The defaulted equality covers every field, including where the
// position came from.
struct Found {
    Fingering enumerated, working;
    int minFret, windowStart;
    bool fromWindow;
    bool operator==(const Found&) const = default;
};

// Runs one full enumeration and returns its positions in the order reported. The held argument
// caps how many positions are kept at once and should not affect the result.
std::vector<Found> Enumerate(const SearchSettings& settings, const std::string& formula, int key,
                             std::size_t held) {
    Instrument guitar;
    SearchChord chord = BuildSearchChord(key, formula);
    ChordOnNeck neck;
    // The chord has to be laid on the neck before the enumeration is built on it.
    neck.lay(guitar, chord, settings.FretLimit());
    ToneVerdicts verdicts(settings, key, chord.ChordPitchMask());
    UnboundedRun run;
    PositionEnumeration enumeration(guitar, settings, chord, neck, verdicts, run, held);
    std::vector<Found> found;
    // Nothing here sets the flag, so the callback does not cut the enumeration short.
    bool stop = false;
    EXPECT_TRUE(enumeration.run(
        [&](const FoundPosition& p) {
            found.push_back({p.enumerated, p.working, p.minFret, p.windowStart, p.fromWindow});
        },
        stop));
    return found;
}

TEST(PositionEnumeration, ASmallBufferGivesTheSamePositionsInTheSameOrder) {
    struct Case {
        const char* formula;
        bool rivolti, apert;
        int fretSpan;
    };
    const Case cases[] = {{"043", false, false, 3},
                          {"043", true, true, 3},
                          {"0433", true, false, 5},
                          {"07", true, true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.formula) + (c.rivolti ? " Rivolti" : "") +
                     (c.apert ? " Apert" : ""));
        SearchSettings settings;
        // The formula 07 has only two tones, so a higher minimum could leave that case without
        // positions.
        settings.MinVoicingTones = 2;
        settings.Rivolti = c.rivolti;
        settings.Apert = c.apert;
        settings.FretSpan = c.fretSpan;
        std::vector<Found> all =
            Enumerate(settings, c.formula, 4, PositionEnumeration::kPositionsHeld);
        // More than 40 positions ensure that buffers of 1 and 7 really overflow and force repeated
        // passes; without this the comparison could pass trivially.
        ASSERT_GT(all.size(), 40u);
        for (std::size_t held : {1, 7, 64}) {
            std::vector<Found> shares = Enumerate(settings, c.formula, 4, held);
            EXPECT_TRUE(shares == all)
                << held << " held: " << shares.size() << " instead of " << all.size();
        }
    }
}

}  // namespace
}  // namespace velmo::testing
