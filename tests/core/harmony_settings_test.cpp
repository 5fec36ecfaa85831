/*
 * Changes HarmonySettings in two ways and checks what is stored: one value at a time through a
 * prompt, or several through a dialog. A dialog is opened from the settings, edited as text,
 * optionally given a button press, and then closed, which is when the settings are written. Some
 * values are shown one higher than they are stored, and the prompt and the dialog do not always
 * agree on which.
 */
#include "core/harmony_settings.h"

#include <gtest/gtest.h>

#include "core/harmony_dialogs.h"

namespace velmo {
namespace {

// Stands in for the user: it records the prompt it was given and returns a fixed answer, where
// nullopt means cancel. It keeps the pointer, so the InputPrompt must outlive the returned
// function.
AskFunction Answer(std::optional<std::string> answer, InputPrompt* asked) {
    return [answer, asked](const InputPrompt& prompt) {
        *asked = prompt;
        return answer;
    };
}

TEST(HarmonySettingCommands, PromptsDefaultsAndStoredValues) {
    struct Case {
        HarmonySetting setting;
        InputPrompt prompt;  // with the defaults
        std::string answer;
        // A pointer to member lets one loop check a different field for each case.
        int HarmonySettings::*value;
        int stored;
    };
    // Notes per chord is stored as typed; the other four are stored one lower. " 3 semitoni" is
    // read as 3 and stored as 2, while "x" counts as 0 and gives -1.
    for (const Case& c : std::vector<Case>{
             {HarmonySetting::NotesPerChord,
              {"Quante note per accordo?", "Armonizzazione", "4"},
              "3",
              &HarmonySettings::harmonyNotesPerChord,
              3},
             {HarmonySetting::Step,
              {"Arminizzo con quale intervallo?", "Armonizzazione", "3"},
              "4",
              &HarmonySettings::harmonyStep,
              3},
             {HarmonySetting::SubscaleNoteCount,
              {"Numero note nella sottoscala", "", "5"},
              "6",
              &HarmonySettings::subscaleNoteCount,
              5},
             {HarmonySetting::SubscaleMinStep,
              {"Numero minimo di semitoni per intervallo", "", "2"},
              " 3 semitoni",
              &HarmonySettings::subscaleMinStep,
              2},
             {HarmonySetting::SubscaleMaxStep,
              {"Numero massimo di semitoni per intervallo", "", "5"},
              "x",
              &HarmonySettings::subscaleMaxStep,
              -1},
         }) {
        HarmonySettings settings;
        InputPrompt asked;
        AskSetting(settings, c.setting, Answer(c.answer, &asked));
        EXPECT_EQ(asked, c.prompt);
        EXPECT_EQ(settings.*c.value, c.stored) << c.prompt.prompt;
    }
}

TEST(HarmonySettingCommands, CancelChangesNothing) {
    HarmonySettings settings;
    InputPrompt asked;
    AskSetting(settings, HarmonySetting::Step, Answer(std::nullopt, &asked));
    EXPECT_EQ(settings, HarmonySettings{});
}

TEST(HarmonySettingCommands, SubscaleCaptionsShowTheValuePlusOne) {
    HarmonySettings settings;
    // The stored defaults are 4, 1 and 4; a tab parts the label from the value.
    EXPECT_EQ(SettingCaption(settings, HarmonySetting::SubscaleNoteCount), "NumeroNote\t5");
    EXPECT_EQ(SettingCaption(settings, HarmonySetting::SubscaleMinStep), "IntervalloMinimo\t2");
    EXPECT_EQ(SettingCaption(settings, HarmonySetting::SubscaleMaxStep), "IntervalloMassimo\t5");
}

TEST(HarmonizationForm, RunButtonReturnsItsCodeAndTheEditedFields) {
    HarmonySettings settings;
    HarmonizationForm dialog = OpenHarmonizationDialog(settings);
    EXPECT_EQ(dialog.notesPerChord, "4");
    // The dialog shows the stored step itself, 2, where the prompt offers 3 for the same setting.
    EXPECT_EQ(dialog.step, "2");
    EXPECT_EQ(dialog.mask, "357246");
    // The mask is kept as typed, including the character that is no digit.
    dialog.mask = "35x";
    dialog.notesPerChord = "3";
    PressRun(dialog, HarmonizationRun::ByMask);
    int code = CloseHarmonizationDialog(dialog, settings);
    EXPECT_EQ(code, 12);
    EXPECT_EQ(settings.harmonyMask, "35x");
    EXPECT_EQ(settings.harmonyNotesPerChord, 3);
    EXPECT_EQ(CommandChannelWrites(code), (std::vector<std::string>{"0", "12"}));
}

TEST(HarmonizationForm, CancelKeepsTheSettingsAndRunsNothing) {
    HarmonySettings settings;
    HarmonizationForm dialog = OpenHarmonizationDialog(settings);
    dialog.step = "5";
    PressRun(dialog, HarmonizationRun::ByDegrees);
    // Cancel wins over the run button pressed before it: the code falls back to 0 and the edited
    // step is dropped.
    PressCancel(dialog);
    EXPECT_EQ(CloseHarmonizationDialog(dialog, settings), 0);
    EXPECT_EQ(settings, HarmonySettings{});
}

TEST(HarmonizationForm, ClosedWithoutAButtonStoresTheFieldsAndRunsNothing) {
    HarmonySettings settings;
    HarmonizationForm dialog = OpenHarmonizationDialog(settings);
    dialog.step = "3";
    // This also returns 0, as cancel does, but the fields are stored, so the code alone does not
    // tell the two apart.
    int code = CloseHarmonizationDialog(dialog, settings);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(settings.harmonyStep, 3);
    EXPECT_TRUE(CommandChannelWrites(code).empty());
}

TEST(SubscaleForm, ShowsAndReadsEachValueInItsOwnConvention) {
    HarmonySettings settings;
    SubscaleForm dialog = OpenSubscaleDialog(settings);
    EXPECT_EQ(dialog.noteCount, "5");
    EXPECT_EQ(dialog.minStep, "2");
    // Only the maximum is shown as stored. The note count and the minimum are shown one higher, so
    // on closing "6" becomes 5, the untouched "2" becomes 1 and "5" stays 5.
    EXPECT_EQ(dialog.maxStep, "4");
    dialog.noteCount = "6";
    dialog.maxStep = "5";
    EXPECT_TRUE(CloseSubscaleDialog(dialog, settings));
    EXPECT_EQ(settings.subscaleNoteCount, 5);
    EXPECT_EQ(settings.subscaleMinStep, 1);
    EXPECT_EQ(settings.subscaleMaxStep, 5);

    // Opened on the settings just changed; had "9" been accepted, the note count would now be 8.
    SubscaleForm cancelled = OpenSubscaleDialog(settings);
    cancelled.noteCount = "9";
    PressCancel(cancelled);
    EXPECT_FALSE(CloseSubscaleDialog(cancelled, settings));
    EXPECT_EQ(settings.subscaleNoteCount, 5);
}

}  // namespace
}  // namespace velmo
