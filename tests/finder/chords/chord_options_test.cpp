/*
 * Checks the form behind the chord options, whose number fields are texts, and how it is turned
 * back into SearchSettings. A form is opened from settings, a formula and the index of the last
 * string, so 5 stands for six strings. The setters keep dependent fields in step while it is
 * edited, and CloseChordOptions converts the texts to numbers. OptionsDialogProposal gives
 * settings fitted to a formula without a form in the caller's hands.
 */
#include "finder/chords/chord_options.h"

#include <gtest/gtest.h>

namespace velmo::testing {
namespace {

TEST(ChordOptions, OpenedForAFormula) {
    SearchSettings defaults;
    struct Case {
        const char* formula;
        const char* minVoicing;
    };
    // The proposed minimum is the number of tones in the formula: "04334" has five, so "5".
    const Case cases[] = {{"043", "3"}, {"0434", "4"}, {"04334", "5"}, {"0", "1"}};
    for (const Case& c : cases) {
        ChordOptionsForm form = OpenChordOptions(defaults, c.formula, 5);
        EXPECT_EQ(form.minVoicingText, c.minVoicing) << c.formula;
        EXPECT_EQ(form.maxVoicingText, "6");
    }
    ChordOptionsForm form = OpenChordOptions(defaults, "043", 5);
    // A formula lists steps in semitones: 0, then 4, then 3 more, which switches on boxes 0, 4 and
    // 7.
    EXPECT_EQ(form.toneBoxes, (std::array<bool, 12>{1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(form.stringFilterText, "111111");
    EXPECT_EQ(form.fretCountText, "4");
    EXPECT_EQ(form.extraSpanText, "10");
    EXPECT_EQ(form.minPressedText, "4");
    EXPECT_TRUE(form.extraSpanEnabled());
    EXPECT_FALSE(form.maxPressedEnabled());
    EXPECT_FALSE(form.toneBoxesVisible());

    SearchSettings fewer = defaults;
    fewer.MaxVoicingTones = 2;
    EXPECT_EQ(OpenChordOptions(fewer, "043", 5).minVoicingText, "2") << "never above the maximum";
}

TEST(ChordOptions, ToneBoxRule) {
    ChordOptionsForm form = OpenChordOptions(SearchSettings{}, "0434", 5);
    // The minimum is the larger of the boxes switched on and the tones in the formula. Only box 0
    // is left here, yet "0434" keeps it at 4; boxes 0, 2, 3, 5, 9 and 10 later raise it to 6.
    for (int k : {4, 7, 11})
        SetToneBox(form, k, false, "0434");
    EXPECT_EQ(form.minVoicingText, "4") << "one box on, but the formula has four tones";
    SetToneBox(form, 3, true, "0434");
    for (int k : {2, 5, 9, 10})
        SetToneBox(form, k, true, "0434");
    EXPECT_EQ(form.minVoicingText, "6");

    form.marks.ToniPerVoicing = true;
    EXPECT_TRUE(form.toneBoxesVisible());
    SetToneBox(form, 10, false, "0434");
    EXPECT_EQ(form.minVoicingText, "5");
    std::string before = form.minVoicingText;
    SetToneBox(form, 10, false, "0434");
    EXPECT_EQ(form.minVoicingText, before) << "no change, no click";
}

TEST(ChordOptions, DefaultButton) {
    ChordOptionsForm form = OpenChordOptions(SearchSettings{}, "043", 3);
    // A valid fret count sets the extraction span to twice its value. The Default button restores
    // 4 and 10, a pair this rule would not give, so it has to set the span itself.
    SetFretCountText(form, "6");
    EXPECT_EQ(form.extraSpanText, "12");
    form.marks.estratti = form.marks.Spezzati = form.marks.EscludiAutomaticamenteLaV = false;
    form.marks.MascheraAttiva = form.marks.Rivolti = true;
    form.stringFilterText = "0101";
    ApplyChordOptionsDefault(form, 3);
    EXPECT_EQ(form.fretCountText, "4");
    EXPECT_EQ(form.extraSpanText, "10");
    EXPECT_EQ(form.stringFilterText, "1111");
    EXPECT_TRUE(form.marks.estratti && form.marks.Spezzati && form.marks.EscludiAutomaticamenteLaV);
    EXPECT_FALSE(form.marks.MascheraAttiva);
    EXPECT_TRUE(form.marks.Rivolti) << "Default leaves the other options";
}

// NumTasti 99999 once turned Estratti into 199998 before the refusal.
TEST(ChordOptions, ARefusedFretCountLeavesTheExtractionSpan) {
    ChordOptionsForm form = OpenChordOptions(SearchSettings{}, "043", 5);
    // Moves the span away from its opening value of 10, so a refused text that reset it would show
    // up too.
    SetFretCountText(form, "6");
    for (const char* refused : {"99999", "0", "x", ""}) {
        SetFretCountText(form, refused);
        EXPECT_EQ(form.extraSpanText, "12") << refused;
    }
}

TEST(ChordOptions, CopiedBack) {
    SearchSettings settings;
    settings.NotesPerString = 3;
    ChordOptionsForm form = OpenChordOptions(settings, "043", 5);
    form.stringFilterText = "011";
    SetFretCountText(form, "5");
    form.maxPressedText = "x";
    form.marks.Rivolti = true;
    SetToneBox(form, 10, true, "043");
    CloseChordOptions(form, settings, 5);
    // The three typed characters are filled up with ones to 14.
    EXPECT_EQ(settings.StringFilter, "01111111111111");
    // The form counts frets, the setting the distance between the outer ones: 5 frets are a span
    // of 4.
    EXPECT_EQ(settings.FretSpan, 4);
    EXPECT_EQ(settings.ExtraSpan, 10);
    // A text that is no number becomes 0.
    EXPECT_EQ(settings.MaxPressedStrings, 0);
    EXPECT_EQ(settings.MinVoicingTones, 4);
    // Box 10 joins 0, 4 and 7: 0x400 + 0x91.
    EXPECT_EQ(settings.VoicingMask, 0x491);
    EXPECT_EQ(settings.NotesPerString, 1);
    EXPECT_TRUE(settings.Rivolti);

    SearchSettings proposed = OptionsDialogProposal(SearchSettings{}, "043", 5);
    EXPECT_EQ(proposed.MinVoicingTones, 3);
    EXPECT_EQ(proposed.VoicingMask, 145);
    EXPECT_EQ(proposed.FretSpan, 3);
    EXPECT_EQ(proposed.StringFilter, "11111111111111");
}

}  // namespace
}  // namespace velmo::testing
