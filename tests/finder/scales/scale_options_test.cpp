/*
 * Checks the scale settings along each way they can change. OpenScaleOptions copies the settings
 * into a form of texts and marks, ApplyScaleOptionsPreset edits that form alone, and
 * CloseScaleOptions parses it back into the settings. SearchAfterScaleOptions then switches the
 * search to scales and runs it. The single-value prompts and ApplyScalePreset bypass the form and
 * write to the settings at once.
 */
#include "finder/scales/scale_options.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "finder/scales/scale_prompts.h"
#include "scale_run.h"

namespace velmo::testing {
namespace {

TEST(ScaleOptions, OpensWithTheSettingsForTheStringsOfTheInstrument) {
    SearchSettings search;
    ScaleSettings scale;
    scale.StringNoteCounts = "2233445566";
    scale.InTutteLeTonalita = true;
    scale.notat = true;
    // The last argument is the highest string number, so 3 means four strings: the stored counts
    // 2233445566 are cut to 2233 and the filter to four marks.
    ScaleOptionsForm form = OpenScaleOptions(search, scale, 3);
    EXPECT_EQ(form.notesPerStringText, "3");
    EXPECT_EQ(form.scaleFretsText, "5");
    EXPECT_EQ(form.startFretText, "8");
    EXPECT_EQ(form.lastStartFretText, "11");
    EXPECT_EQ(form.backShiftText, "0");
    EXPECT_EQ(form.stringFilterText, "1111");
    EXPECT_EQ(form.stringNoteCountsText, "2233");
    EXPECT_TRUE(form.scaleMarks.InTutteLeTonalita);
    EXPECT_TRUE(form.scaleMarks.notat);
    EXPECT_TRUE(form.notesPerStringEnabled());
    // The enabled state follows the mark as it stands in the form, without reopening it.
    form.scaleMarks.NumNotePerCordaMnu = true;
    EXPECT_FALSE(form.notesPerStringEnabled()) << "Check9 disables Text1";
}

TEST(ScaleOptions, PresetsFillFieldsOnly) {
    SearchSettings search;
    ScaleSettings scale;
    // Starts off so that the mark found set below can only come from the preset.
    scale.TutteLeNote = false;
    const struct {
        ScaleOptionsPreset preset;
        const char* notes;
        bool notat;
    } cases[] = {
        {ScaleOptionsPreset::Pentatoniche, "2", true},
        {ScaleOptionsPreset::TreNotePerCorda, "3", true},
        {ScaleOptionsPreset::Altre, "7", false},
    };
    for (const auto& c : cases) {
        ScaleOptionsForm form = OpenScaleOptions(search, scale, 5);
        // Values no preset uses, to tell a field that was reset from one left alone: Altre keeps
        // this 7 as the notes per string, but still resets the frets to 5 and the back shift to 0.
        form.notesPerStringText = "7";
        form.scaleFretsText = "9";
        form.backShiftText = "2";
        ApplyScaleOptionsPreset(form, c.preset);
        EXPECT_EQ(form.notesPerStringText, c.notes);
        EXPECT_EQ(form.scaleFretsText, "5");
        EXPECT_EQ(form.backShiftText, "0");
        EXPECT_EQ(form.scaleMarks.notat, c.notat);
        EXPECT_TRUE(form.scaleMarks.tuttatast);
        EXPECT_TRUE(form.scaleMarks.TutteLeNote);
    }
    EXPECT_FALSE(scale.tuttatast) << "the settings change only when the dialog closes";
}

TEST(ScaleOptions, ClosingCopiesBackAndKeepsWhatIsNoNumber) {
    SearchSettings search;
    ScaleSettings scale;
    ScaleOptionsForm form = OpenScaleOptions(search, scale, 5);
    form.notesPerStringText = "2";
    // A text that is no number leaves its setting as it was, here 5 frets; a leading space or a
    // minus sign still parses.
    form.scaleFretsText = "sei";
    form.startFretText = "";
    form.lastStartFretText = " 15";
    form.backShiftText = "-1";
    form.stringFilterText = "101";
    form.stringNoteCountsText = "23";
    form.searchMarks.ImportaAccordi = true;
    form.scaleMarks.SoloUnaOttava = true;
    CloseScaleOptions(form, search, scale);
    EXPECT_EQ(scale.ScaleNotesPerString, 2);
    EXPECT_EQ(scale.ScaleFrets, 5);
    EXPECT_EQ(scale.StartFret, 8);
    EXPECT_EQ(scale.LastStartFret, 15);
    EXPECT_EQ(scale.BackShift, -1);
    // Short texts are filled up to 14 characters, the filter with 1 and the note counts with 0.
    EXPECT_EQ(search.StringFilter, "10111111111111");
    EXPECT_EQ(scale.StringNoteCounts, "23000000000000");
    EXPECT_TRUE(search.ImportaAccordi);
    EXPECT_TRUE(scale.SoloUnaOttava);
    EXPECT_EQ(search.NotesPerString, 1) << "only OK turns the search to scales";
}

TEST(ScaleOptions, OkSearchesTheScaleOrTheStoredList) {
    ScaleRun run;
    run.search.NotesPerString = 1;
    run.scale.ScaleNotesPerString = 3;
    run.scale.notat = true;
    run.run([&](ChordSearch& chords) {
        SearchAfterScaleOptions(chords, run.search, run.scale, "C ", kMajor, 0, "");
        EXPECT_EQ(run.search.NotesPerString, 3);
        EXPECT_EQ(run.list1, (PositionList{kMajorFromFret8}));

        // With this mark on, the stored list replaces the scale passed in: the C position found
        // before is gone and only G is listed.
        run.search.ImportaAccordi = true;
        // A stored line is the root, the name padded to 15 characters, the intervals and a line
        // end. It is passed twice to provoke a duplicate position.
        const std::string stored = "G " + PadRight("Ionico", 15) + kMajor + "\r\n";
        SearchAfterScaleOptions(chords, run.search, run.scale, "C ", kMajor, 0, stored + stored);
        EXPECT_EQ(run.list1,
                  (PositionList{"G Ionico       081012:091012:091012:091112:101213:101214:"}))
            << "List1 emptied once; the same position listed once";
    });
}

TEST(ScaleValueItems, CaptionsPromptsAndAnswers) {
    SearchSettings search;
    search.NotesPerString = 3;
    ScaleSettings scale;
    const struct {
        ScaleValueItem item;
        const char* caption;
        const char* prompt;
        int value;
    } cases[] = {
        {ScaleValueItem::NumNot, "NumeroNote", "numero note per corda", 3},
        {ScaleValueItem::NumTasi, "NumeroTasti", "numero tasti", 5},
        {ScaleValueItem::numini, "NumeroTastoInizio", "tasto inizio", 8},
        {ScaleValueItem::TastoMassimo, "TastoMassimo", "Tasto Massimo", 11},
        {ScaleValueItem::indi, "Indietro", "Indietro di", 0},
    };
    // The settings are shared by all the cases, so an item that wrote to another's setting would
    // leave 12 where a later case expects its starting value.
    for (const auto& c : cases) {
        EXPECT_STREQ(ScaleValueCaption(c.item), c.caption);
        EXPECT_EQ(ScaleValuePrompt(c.item, search, scale),
                  (InputPrompt{c.prompt, "", std::to_string(c.value)}));
        // These answers must come before 12x, while the starting value is still there to be kept.
        for (const char* kept : {"", "tre"})
            ApplyScaleValueAnswer(c.item, kept, search, scale);
        ApplyScaleValueAnswer(c.item, std::nullopt, search, scale);
        EXPECT_EQ(ScaleValue(c.item, search, scale), c.value) << c.caption;
        // Leading digits are enough: 12x is taken as 12, whereas tre has none and changes nothing.
        ApplyScaleValueAnswer(c.item, "12x", search, scale);
        EXPECT_EQ(ScaleValue(c.item, search, scale), 12) << c.caption;
    }
}

TEST(ScalePresets, SetTheNotesFretsAndMarks) {
    const struct {
        ScalePreset preset;
        int notes;
        bool notat;
    } cases[] = {
        {ScalePreset::ValoriDefaulScale, 3, true},
        {ScalePreset::DefaultPerPentatoniche, 2, true},
        {ScalePreset::ScaleVarie, 3, false},
    };
    for (const auto& c : cases) {
        SearchSettings search;
        ScaleSettings scale;
        // Frets and notat start different from what the preset should set, so a preset that skips
        // one of them fails.
        scale.ScaleFrets = 7;
        scale.notat = !c.notat;
        ApplyScalePreset(c.preset, search, scale);
        EXPECT_EQ(search.NotesPerString, c.notes);
        EXPECT_EQ(scale.ScaleFrets, 5);
        EXPECT_EQ(scale.notat, c.notat);
        EXPECT_TRUE(scale.tuttatast);
    }
}

}  // namespace
}  // namespace velmo::testing
