/*
 * Exercises a list of tunings together with the Instrument it drives. An entry is a name, a TAB
 * and groups of octave digit and note cell, lowest string first, while the instrument and the
 * list's string items count from the highest string. SelectTuning loads an entry into the
 * instrument, RetuneString then changes one string, and AddTuning or ModifyTuning stores the
 * current tuning as an entry.
 */
#include "core/tuning_list.h"

#include <gtest/gtest.h>

#include "core/tuning.h"

namespace velmo {
namespace {

using Items = std::vector<std::string>;

TuningList ThreeTunings() {
    return {{"Standard\t0E 0A 1D 1G 1B 2E", "Drop D\t0D 0A 1D 1G 1B 2E", "Basso\t0E 0A 1D 1G"},
            -1,
            {},
            {}};
}

TEST(TuningList, SelectingAnEntryMakesItTheInstrument) {
    TuningList list = ThreeTunings();
    // The three trailing blanks must not count as a seventh string.
    list.entries[0] = "Prova\t0E 0A 1D 1G 1B 2E   ";
    Instrument instrument;
    instrument.lastString = 3;
    EXPECT_EQ(SelectTuning(list, 0, instrument), "");
    EXPECT_EQ(instrument.lastString, 5);
    EXPECT_EQ(instrument.openStringPitch[5], 4);
    EXPECT_EQ(instrument.openStringOctave[5], 0);
    EXPECT_EQ(instrument.openStringPitch[1], 11);
    EXPECT_EQ(instrument.openStringOctave[1], 1);
    EXPECT_EQ(instrument.openStringPitch[0], 4);
    EXPECT_EQ(instrument.openStringOctave[0], 2);
    EXPECT_EQ(list.strings, (Items{"2E ", "1B ", "1G ", "1D ", "0A ", "0E "}));
    EXPECT_EQ(list.stringCountText, "6");

    SelectTuning(list, 2, instrument);
    EXPECT_EQ(instrument.stringCount(), 4);
    EXPECT_EQ(list.strings, (Items{"1G ", "1D ", "0A ", "0E "}));
}

TEST(TuningList, ShortLastGroupsAndRefusedCounts) {
    // A last group without its note still counts as a string here, whereas ApplyTuningText given
    // the same 16 characters directly makes five.
    for (const char* text : {"0E 0A 1D 1G 1B 2", "0E 0A 1D 1G 1B 2E", "0E 0A 1D 1G 1B 2F#"}) {
        TuningList list{{std::string("x\t") + text}, -1, {}, {}};
        Instrument instrument;
        SelectTuning(list, 0, instrument);
        EXPECT_EQ(instrument.stringCount(), 6) << text;
        EXPECT_EQ(list.strings.size(), 6u) << text;
    }
    // Blanks alone give no string, and 15 groups of three characters are one more than the 14 an
    // instrument takes. Both return a message.
    TuningList list{{"vuota\t   ", std::string("troppe\t") + std::string(15 * 3, '1')}, -1, {}, {}};
    Instrument instrument;
    for (int index : {0, 1}) {
        EXPECT_FALSE(SelectTuning(list, index, instrument).empty()) << index;
        EXPECT_EQ(instrument.stringCount(), 6);
        EXPECT_EQ(instrument.openStringPitch, Instrument{}.openStringPitch);
    }
}

TEST(TuningList, RetuningAString) {
    TuningList list{{"Do\t0C 1C "}, -1, {}, {}};
    Instrument instrument;
    SelectTuning(list, 0, instrument);
    // The last argument lowers by a semitone when true and raises when false. Pitch 0 is the
    // floor, so this call changes nothing; the 1C retuned next goes from 12 to 11, which is
    // written 0B.
    RetuneString(list, instrument, 1, true);
    EXPECT_EQ(list.strings, (Items{"1C ", "0C "})) << "octave 0, pitch class 0 cannot go lower";
    RetuneString(list, instrument, 0, true);
    EXPECT_EQ(instrument.openStringPitch[0], 11);
    EXPECT_EQ(instrument.openStringOctave[0], 0);
    EXPECT_EQ(list.strings[0], "0B ");
    RetuneString(list, instrument, 0, false);
    RetuneString(list, instrument, 0, false);
    EXPECT_EQ(list.strings[0], "1C#");
    RetuneString(list, instrument, -1, false);
    EXPECT_EQ(list.strings, (Items{"1C#", "0C "})) << "no string selected";
    instrument.openStringOctave[0] = 9;
    instrument.openStringPitch[0] = 11;
    // 9 * 12 + 11 = 119 is the highest pitch that one octave digit can write, so raising it does
    // nothing.
    RetuneString(list, instrument, 0, false);
    EXPECT_EQ(instrument.openPitch(0), 119) << "a tuning text writes one octave digit";
}

TEST(TuningList, AddingAndModifyingStoreTheCurrentTuning) {
    TuningList list = ThreeTunings();
    Instrument instrument;
    SelectTuning(list, 0, instrument);
    RetuneString(list, instrument, 5, true);
    // Clearing the selection shows that AddTuning itself selects the new entry.
    list.selected = -1;
    AddTuning(list, instrument, "Mia");
    ASSERT_EQ(list.entries.size(), 4u);
    EXPECT_EQ(list.entries[2], "Mia\t0D#0A 1D 1G 1B 2E ") << "ahead of the last entry";
    EXPECT_EQ(list.selected, 2);
    EXPECT_EQ(list.stringCountText, "6");

    RetuneString(list, instrument, 0, false);
    // Selecting loads Drop D over the change just made, so the next raise takes the top string
    // from 2E to 2F and not to 2F#.
    SelectTuning(list, 1, instrument);
    RetuneString(list, instrument, 0, false);
    ModifyTuning(list, instrument);
    EXPECT_EQ(list.entries[1], "Drop D\t0D 0A 1D 1G 1B 2F ");
    EXPECT_EQ(list.selected, 1);

    TuningList empty;
    empty.strings = list.strings;
    // With no last entry to go ahead of, the new one lands at index 0, and an empty name still
    // leaves the TAB.
    AddTuning(empty, instrument, "");
    EXPECT_EQ(empty.entries, (Items{"\t0D 0A 1D 1G 1B 2F "}));
    EXPECT_EQ(empty.selected, 0);
}

TEST(TuningList, Removing) {
    Instrument instrument;
    TuningList only{{"Standard\t0E 0A 1D 1G 1B 2E"}, 0, {}, {}};
    // A list's sole entry cannot be removed.
    RemoveTuning(only, instrument);
    EXPECT_EQ(only.entries.size(), 1u);

    TuningList three = ThreeTunings();
    SelectTuning(three, 1, instrument);
    // Basso moves up from index 2 to 1 and is loaded at once, hence the four strings.
    RemoveTuning(three, instrument);
    EXPECT_EQ(three.selected, 1);
    EXPECT_EQ(instrument.stringCount(), 4) << "the entry that moved up is chosen";

    TuningList two{{"Standard\t0E 0A 1D 1G 1B 2E", "Basso\t0E 0A 1D 1G"}, -1, {}, {}};
    SelectTuning(two, 1, instrument);
    RemoveTuning(two, instrument);
    EXPECT_EQ(two.selected, -1);
    EXPECT_EQ(instrument.stringCount(), 4) << "the removed entry's tuning stays";
}

TEST(TuningList, NumberOfStrings) {
    TuningList list = ThreeTunings();
    Instrument instrument;
    // The tuning selected below writes six strings and leaves index 6 alone, so these zeros are
    // what the seventh string later shows as 0C.
    instrument.openStringPitch[6] = 0;
    instrument.openStringOctave[6] = 0;
    SelectTuning(list, 0, instrument);
    EXPECT_EQ(StringCountPrompt(instrument),
              (InputPrompt{"Definisci il nuovo numero di corde", "Accordature", "6"}));
    EXPECT_EQ(SetStringCount(list, instrument, "7"), "");
    EXPECT_EQ(list.strings.size(), 7u);
    EXPECT_EQ(list.strings[6], "0C ");
    EXPECT_EQ(list.stringCountText, "6");
    for (const char* nothing : {"", "sette", "0"})
        EXPECT_EQ(SetStringCount(list, instrument, nothing), "");
    EXPECT_FALSE(SetStringCount(list, instrument, "15").empty());
    EXPECT_EQ(instrument.stringCount(), 7);
}

TEST(TuningList, TheItemsFollowAnInstrumentChangedElsewhere) {
    TuningList list = ThreeTunings();
    Instrument instrument;
    SelectTuning(list, 0, instrument);
    Items chosen = list.strings;
    DescribeInstrument(list, instrument);
    EXPECT_EQ(list.strings, chosen);
    // This changes the instrument without telling the list, whose items are stale until
    // DescribeInstrument rebuilds them.
    ApplyTuningText(instrument, "0D 0A 1D 1G");
    DescribeInstrument(list, instrument);
    EXPECT_EQ(list.strings, (Items{"1G ", "1D ", "0A ", "0D "}));
}

}  // namespace
}  // namespace velmo
