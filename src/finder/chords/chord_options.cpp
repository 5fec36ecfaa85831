#include "finder/chords/chord_options.h"

#include <algorithm>

#include "base/text.h"
#include "finder/chords/search_chord.h"

namespace velmo {

ChordOptionsForm OpenChordOptions(const SearchSettings& settings, std::string_view formula,
                                  int lastString) {
    ChordOptionsForm form;
    form.marks = settings;
    for (int pc : FormulaPitchClasses(formula))
        SetToneBox(form, pc, true, formula);
    form.stringFilterText = Mid(settings.StringFilter, 1, std::size_t(lastString + 1));
    SetFretCountText(form, std::to_string(settings.FretSpan + 1));
    form.minPressedText = std::to_string(settings.MinPressedStrings);
    form.maxPressedText = std::to_string(settings.MaxPressedStrings);
    form.minConsecutiveText = std::to_string(settings.MinConsecutiveStrings);
    form.extraSpanText = std::to_string(settings.ExtraSpan);
    if (SettingValue(form.maxVoicingText) == 0) {
        form.maxVoicingText = std::to_string(settings.MaxVoicingTones);
    }
    if (SettingValue(form.minVoicingText) == 0) {
        form.minVoicingText = std::to_string(settings.MinVoicingTones);
    }
    if (SettingValue(form.minVoicingText) > SettingValue(form.maxVoicingText)) {
        form.minVoicingText = form.maxVoicingText;
    }
    return form;
}

void SetToneBox(ChordOptionsForm& form, int semitone, bool on, std::string_view formula) {
    bool& box = form.toneBoxes[PitchClass(semitone)];
    if (box == on)
        return;  // a state set to the value it has raises no click
    box = on;
    int count = int(std::count(form.toneBoxes.begin(), form.toneBoxes.end(), true));
    if (!form.marks.ToniPerVoicing)
        count = std::max(count, std::min(int(formula.size()), 4));
    form.minVoicingText = std::to_string(count);
}

namespace {
// A chord spans at most an octave of frets; extraction reaches twice that.
const NumberRange kFretCount{"NumTasti", 1, 12};
}  // namespace

void SetFretCountText(ChordOptionsForm& form, const std::string& text) {
    form.fretCountText = text;
    // A count the dialog will refuse leaves the extraction span as it was.
    if (kFretCount.admits(text))
        form.extraSpanText = std::to_string(2 * SettingValue(text));
}

void ApplyChordOptionsDefault(ChordOptionsForm& form, int lastString) {
    form.stringFilterText = Mid(kAllStringsSound, 1, std::size_t(lastString + 1));
    SetFretCountText(form, "4");
    form.extraSpanText = "10";
    SearchSettings& marks = form.marks;
    marks.estratti = marks.Spezzati = marks.ControllaDita = marks.NumMinCorde = true;
    marks.EscludiAutomaticamenteLaV = marks.PulisciListaAccordi = true;
    marks.MascheraAttiva = false;
}

std::vector<FormNumber<ChordOptionsForm>> ChordOptionsNumbers(int lastString) {
    using F = ChordOptionsForm;
    double strings = lastString + 1;
    return {
        {&F::fretCountText, kFretCount},
        {&F::extraSpanText, {"Estratti", 0, 24}, &F::extraSpanEnabled},
        {&F::minPressedText, {"NumMinimoCordeDaPremere", 0, strings}, &F::minPressedEnabled},
        {&F::maxPressedText, {"NumMaxCordeDaPremere", 0, strings}, &F::maxPressedEnabled},
        {&F::minConsecutiveText,
         {"NumMinCordePremuteConsecutive", 0, strings},
         &F::minConsecutiveEnabled},
        {&F::minVoicingText, {"NumeroMinimoNoteNelVoicing", 1, 12}},
        {&F::maxVoicingText, {"NumeroMassimoNoteNelVoicing", 1, 12}},
    };
}

FormRefusal<ChordOptionsForm> RefuseChordOptions(const ChordOptionsForm& form, int lastString) {
    StringDigits filter{"MascheraCorde"};
    if (!filter.admits(form.stringFilterText, lastString + 1))
        return {&ChordOptionsForm::stringFilterText, filter.refusal(lastString + 1)};
    return RefuseNumbers(form, ChordOptionsNumbers(lastString));
}

void CloseChordOptions(const ChordOptionsForm& form, SearchSettings& settings, int lastString) {
    SearchSettings updated = form.marks;
    updated.StringFilter = Mid(form.stringFilterText + "11111111111111111", 1, 14);
    updated.NotesPerString = 1;
    // Numbers outside their range (left so after Cancel) are brought into it.
    auto numbers = ChordOptionsNumbers(lastString);
    auto value = [&](std::string ChordOptionsForm::*field) {
        return int(BoundedValue(numbers, field, form.*field, 0));
    };
    updated.FretSpan = value(&ChordOptionsForm::fretCountText) - 1;
    updated.ExtraSpan = value(&ChordOptionsForm::extraSpanText);
    updated.MinPressedStrings = value(&ChordOptionsForm::minPressedText);
    updated.MaxPressedStrings = value(&ChordOptionsForm::maxPressedText);
    updated.MinConsecutiveStrings = value(&ChordOptionsForm::minConsecutiveText);
    updated.MinVoicingTones = value(&ChordOptionsForm::minVoicingText);
    updated.MaxVoicingTones = value(&ChordOptionsForm::maxVoicingText);
    updated.VoicingMask = 0;
    for (int i = 0; i < 12; ++i) {
        if (form.toneBoxes[i])
            updated.VoicingMask |= 1 << i;
    }
    settings = updated;
}

SearchSettings OptionsDialogProposal(const SearchSettings& settings, std::string_view formula,
                                     int lastString) {
    SearchSettings proposed = settings;
    CloseChordOptions(OpenChordOptions(settings, formula, lastString), proposed, lastString);
    return proposed;
}

}  // namespace velmo
