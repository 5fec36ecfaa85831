// The finder's scale tools: the menu "Scale" and its values, the scale
// options dialog that runs a search after OK, the picture and sound of a
// clicked scale entry, the sequence exercise and the tunings window.
#include <QClipboard>
#include <QGuiApplication>

#include "core/object_notes.h"
#include "finder/scales/scale_options.h"
#include "midi/playback.h"
#include "platform/qt_text.h"
#include "windows/finder/chord_finder_window.h"
#include "windows/shared/running_work.h"

namespace velmo {

namespace {

// The scale search's check marks that a click toggles.
struct ScaleCheckItem {
    const char* name;
    bool ScaleSettings::*mark;
};
const ScaleCheckItem kScaleChecks[] = {
    {"tuttatast", &ScaleSettings::tuttatast},
    {"notat", &ScaleSettings::notat},
    {"TutteLeNote", &ScaleSettings::TutteLeNote},
    {"ripet", &ScaleSettings::ripet},
    {"AccordiSuScaleMnu", &ScaleSettings::AccordiSuScaleMnu},
    {"SoloUnaOttava", &ScaleSettings::SoloUnaOttava},
    {"DallaTonica", &ScaleSettings::DallaTonica},
};

struct PresetItem {
    const char* name;
    ScalePreset preset;
};
const PresetItem kPresets[] = {
    {"ValoriDefaulScale", ScalePreset::ValoriDefaulScale},
    {"DefaultPerPentatoniche", ScalePreset::DefaultPerPentatoniche},
    {"ScaleVarie", ScalePreset::ScaleVarie},
};

constexpr ExerciseItem kExerciseItems[] = {ExerciseItem::IntervalloTraLeNote,
                                           ExerciseItem::QuanteAllaVolta};

}  // namespace

void ChordFinderWindow::connectScaleMenus() {
    auto on = [this](const QString& name, auto handler) {
        connect(item(name), &QAction::triggered, this, handler);
    };
    for (const ScaleCheckItem& check : kScaleChecks) {
        on(check.name, [this, mark = check.mark](bool checked) {
            scaleSettings.*mark = checked;
            showSearchSettings();
        });
    }
    // Set through the options dialog only: a click changes nothing.
    on("NumNotePerCordaMnu", [this] { showSearchSettings(); });
    for (const PresetItem& preset : kPresets) {
        on(preset.name, [this, preset = preset.preset] {
            ApplyScalePreset(preset, settings, scaleSettings);
            showSearchSettings();
        });
    }
    for (ScaleValueItem value : kScaleValueItems)
        on(ScaleValueItemName(value), [this, value] { clickScaleValue(value); });
    for (ExerciseItem value : kExerciseItems)
        on(ExerciseItemName(value), [this, value] { clickExerciseValue(value); });
    on("CalcolaScale", [this] { CalcolaScale(); });
    on("Elaboratab", [this] { Elaboratab(); });
    on("Accordatura", [this] { windows().runTuningsDialog(); });
}

void ChordFinderWindow::showScaleSettings() {
    for (const ScaleCheckItem& check : kScaleChecks)
        item(check.name)->setChecked(scaleSettings.*check.mark);
    item("NumNotePerCordaMnu")->setChecked(scaleSettings.NumNotePerCordaMnu);
    for (ScaleValueItem value : kScaleValueItems) {
        menus_.setValueCaption(ScaleValueItemName(value),
                               ScaleValue(value, settings, scaleSettings));
    }
    for (ExerciseItem value : kExerciseItems)
        menus_.setValueCaption(ExerciseItemName(value), ExerciseValue(value, exercise));
}

void ChordFinderWindow::clickScaleValue(ScaleValueItem value) {
    InputPrompt asked = ScaleValuePrompt(value, settings, scaleSettings);
    std::string answer = services().prompts.input(asked.prompt, asked.title, asked.defaultAnswer);
    ApplyScaleValueAnswer(value, answer, settings, scaleSettings);
    showSearchSettings();
}

void ChordFinderWindow::clickExerciseValue(ExerciseItem value) {
    InputPrompt asked = ExercisePrompt(value, exercise);
    std::string answer = services().prompts.input(asked.prompt, asked.title, asked.defaultAnswer);
    ApplyExerciseAnswer(value, answer, exercise);
    showSearchSettings();
}

void ChordFinderWindow::CalcolaScale() {
    if (running_)
        return;
    DialogOutcome<ScaleOptionsForm> outcome = windows().runScaleOptionsDialog(
        OpenScaleOptions(settings, scaleSettings, state().instrument.lastString));
    CloseScaleOptions(outcome.fields, settings, scaleSettings);
    showSearchSettings();
    if (outcome.cancelled)
        return;
    std::string clipboard =
        settings.ImportaAccordi ? FromQt(QGuiApplication::clipboard()->text()) : std::string();
    std::string caption = FromQt(accordodo->text());
    std::string formula = FromQt(Text2->text());
    runSearch([&](ChordSearch& search, int firstKey) {
        SearchAfterScaleOptions(search, settings, scaleSettings, caption, formula, firstKey,
                                clipboard);
    });
    showSearchSettings();
}

ScalePicture ChordFinderWindow::scalePictureOf(const std::string& entry) const {
    ScaleMarks marks{markerStyle(), scaleSettings.AccordiSuScaleMnu, ChordFrets};
    return DrawScaleEntry(entry, Picture2->widthTwips(), Picture2->heightTwips(),
                          state().instrument, marks, Picture2->measure());
}

ChordPicture ChordFinderWindow::shownPicture(const ScalePicture& picture) {
    ChordPicture shown;
    shown.isScalePosition = true;
    shown.drawn = picture.drawn;
    shown.shapes = picture.shapes;
    return shown;
}

// The picture of a scale entry stands where the text diagrams were; a double
// click on it shows them again.
void ChordFinderWindow::drawScaleEntry(const std::string& entry) {
    Text1->hide();
    ScalePicture picture = scalePictureOf(entry);
    Picture2->showPicture(shownPicture(picture));
    if (!picture.failure.empty()) {
        services().prompts.message(picture.failure);
        return;
    }
    // The picture is painted before it sounds; it ends by itself.
    RunningWork painting([] {});
    services().clock.pumpEvents();
    if (playRequested_) {
        playRequested_ = false;
        playScalePosition(picture, copyRequested_);
    }
}

// Plays the position up and down on the chosen output whenever there is one
// (the sound switch is not asked); the ascending notes go to the clipboard
// as a song when asked.
void ChordFinderWindow::playScalePosition(const ScalePicture& picture, bool copy) {
    const SoundSettings& sound = state().sound;
    if (!sound.midiEnabled() || !picture.drawn)
        return;
    SoundSession session = soundSession();
    Playback chosen = ChosenPlayback(sound, midiOutput(), services().clock);
    std::string song;
    bool opened = PlayScalePosition(chosen, picture.playSequence(), picture.ascendingNotes, song);
    session.played(opened);
    if (opened && copy)
        QGuiApplication::clipboard()->setText(ToQt(song));
}

void ChordFinderWindow::Elaboratab() {
    Exercise built =
        BuildExercise(PositionNotes, state().instrument, exercise, FromQt(accordodo->text()),
                      mainWindow().objectFormula(), state().logs.tablature);
    if (!built.built)
        return;
    text1_ += built.text;
    resultsChanged();
    showText1();
    // The exercise is the last text: it is shown.
    Text1->moveCursor(QTextCursor::End);
    Text1->ensureCursorVisible();
    std::string failure = WriteMelodyFile(services().programFolder, built.song);
    if (!failure.empty())
        services().prompts.message(failure, MessageButtons::Ok, MessageIcon::Warning);
    QGuiApplication::clipboard()->setText(ToQt(built.song));
}

}  // namespace velmo
