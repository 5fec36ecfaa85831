// The finder's display of positions: the picture of a clicked entry, its
// sound, and the fretboard map of the main window's object.
#include <QClipboard>
#include <QGuiApplication>

#include "core/chord_symbol.h"
#include "finder/chords/capo.h"
#include "finder/chords/fretboard_map.h"
#include "finder/chords/playability.h"
#include "midi/playback.h"
#include "platform/qt_text.h"
#include "windows/finder/chord_finder_window.h"
#include "windows/shared/running_work.h"

namespace velmo {

// Turns a clicked list entry into a picture and, on request, a sound, and opens the views that
// start from the finder's data: the diagram pages, a ChordPro song and the fretboard map.
// drawEntry is the main path for a chord position: it builds the picture, shows it, lets it paint
// and only then plays it. The graphics choice lives in the menu's check marks and
// diagramsPerPage_, so the options dialog and the diagram window both work from what the menu
// shows at that moment.
ChordPicture ChordFinderWindow::pictureOf(const std::string& entry) const {
    if (IsScaleEntry(entry))
        return shownPicture(scalePictureOf(entry));
    // An entry found above a capo is drawn and played on the neck the capo leaves.
    int capo = EntryCapoFret(entry);
    return DrawEntry(entry, Picture2->widthTwips(), Picture2->heightTwips(), settings.FretSpan,
                     NeckAboveCapo(state().instrument, capo), markerStyle(), ChordSuffix,
                     Picture2->measure(), capo);
}

// The difficulty written under the picture's fret number, small.
PictureShape ChordFinderWindow::playabilityShape(const std::string& entry) const {
    constexpr double kFontSize = 9;
    PictureShape caption;
    caption.kind = PictureShape::Kind::Text;
    // The place is a share of the picture's size, so the caption follows a resized picture: on one
    // of 2000 by 3000 twips it starts at 100, 2700.
    caption.x1 = Picture2->widthTwips() * 0.05;
    caption.y1 = Picture2->heightTwips() * 0.9;
    caption.text = PlayabilityCaption(entry, state().instrument);
    caption.fontSize = kFontSize;
    return caption;
}

void ChordFinderWindow::drawEntry(const std::string& entry) {
    Label2->setText(ToQt(entry));
    Picture2->setLeftHanded(state().LeftHanded);
    // Label2 and the left-handed setting are brought up to date first because both kinds of entry
    // need them. The difficulty caption and the playing below apply to chord positions only.
    if (IsScaleEntry(entry)) {
        drawScaleEntry(entry);
        return;
    }
    ChordPicture picture = pictureOf(entry);
    Text1->hide();
    // A picture that could not be drawn is still shown, but ChordFrets then keeps the frets of the
    // last drawn position.
    if (picture.drawn)
        ChordFrets = picture.ChordFrets;
    // The caption is added here and not in pictureOf, so other users of pictureOf get the picture
    // without the difficulty.
    if (picture.drawn && (settings.OrdinePerGiocabilita || settings.PosizioniDellaMano))
        picture.shapes.push_back(playabilityShape(entry));
    Picture2->showPicture(picture);
    // The picture is painted before it sounds; it ends by itself.
    RunningWork painting([] {});
    services().clock.pumpEvents();
    if (playRequested_) {
        // The request is cleared before playing, so one request plays once and a later redraw of
        // the entry stays silent.
        playRequested_ = false;
        playPosition(picture, copyRequested_);
    }
}

// Plays a drawn position on the chosen output while the sound is on; the
// song text of its strikes goes to the clipboard when asked.
void ChordFinderWindow::playPosition(const ChordPicture& picture, bool copy) {
    const SoundSettings& sound = state().sound;
    // Checked before a session is opened, so with the sound off or nothing drawn no output is
    // touched and the clipboard keeps its text.
    if (!sound.midiEnabled() || !sound.soundActive || !picture.drawn)
        return;
    SoundSession session = soundSession();
    Playback chosen = ChosenPlayback(sound, midiOutput(), services().clock);
    std::string song;
    bool opened = PlayPosition(chosen, picture.soundingNotes, song);
    // The session is told whether the output opened. The song text reaches the clipboard only if
    // it did.
    session.played(opened);
    if (opened && copy)
        QGuiApplication::clipboard()->setText(ToQt(song));
}

GraphicsChoice ChordFinderWindow::graphicsChoice() const {
    return {item("TuttoSchermo")->isChecked(), diagramsPerPage_, markerStyle(), diagramStyle()};
}

// The inverse of graphicsChoice: each field goes back to the place it was read from. A new field
// has to be added to both, or the dialog's answer for it is lost.
void ChordFinderWindow::applyGraphicsChoice(const GraphicsChoice& choice) {
    item("TuttoSchermo")->setChecked(choice.TuttoSchermo);
    diagramsPerPage_ = choice.PerPage;
    setMarkerStyle(choice.style);
    item("DisegnaSchema")->setChecked(choice.diagramStyle == DiagramStyle::Chart);
}

DiagramStyle ChordFinderWindow::diagramStyle() const {
    return item("DisegnaSchema")->isChecked() ? DiagramStyle::Chart : DiagramStyle::Classic;
}

void ChordFinderWindow::askDiagramsPerPage() {
    std::string answer =
        services().prompts.input("Numero di posizioni per pagina", "NumeroAccordiPerPagina",
                                 std::to_string(diagramsPerPage_));
    // An empty answer keeps the present number.
    if (!answer.empty())
        diagramsPerPage_ = SettingValue(answer);
}

DiagramSource ChordFinderWindow::diagramSource() const {
    return {lists.currentList(),
            {diagramsPerPage_, settings.FretSpan, settings.NotesPerString, markerStyle(),
             diagramStyle(), state().LeftHanded},
            item("TuttoSchermo")->isChecked()};
}

void ChordFinderWindow::drawDiagrams() {
    state().drawAll = true;
    DialogOutcome<GraphicsOptionsForm> outcome =
        windows().runGraphicsOptionsDialog(FillGraphicsOptions(graphicsChoice()));
    if (outcome.cancelled)
        return;
    applyGraphicsChoice(ReadGraphicsOptions(outcome.fields));
    // The choice is applied before this test because diagramSource reads the menu and
    // diagramsPerPage_. The choice therefore stays in force even when there is nothing to draw.
    if (!HasDiagrams(diagramSource().entries, diagramSource().settings)) {
        services().prompts.message(kNoPositionsMessage);
        return;
    }
    windows().runDiagramWindow();
}

void ChordFinderWindow::editGraphicsOptions() {
    DialogOutcome<GraphicsOptionsForm> outcome =
        windows().runGraphicsOptionsDialog(FillGraphicsOptions(graphicsChoice()));
    applyGraphicsChoice(ReadGraphicsOptions(outcome.fields));
}

void ChordFinderWindow::openChordProSong() {
    std::string path =
        services().prompts.chooseFile({FileDialogMode::Open, "Canzone ChordPro",
                                       "*.cho;*.chopro;*.chordpro;*.crd;*.txt", "", ""});
    if (!path.empty())
        windows().loadSongSheet().openSong(path);
}

void ChordFinderWindow::ShowFretboardMap() {
    // The velmo:: is needed: inside the class the plain name finds this method, which takes no
    // arguments, and hides the free function that computes the map.
    std::optional<FretboardMap> map = velmo::ShowFretboardMap(
        mainWindow().selectedKey(), mainWindow().objectFormula(), FromQt(Text2->text()),
        state().instrument, state().logs.analysis, state().LeftHanded);
    if (!map)
        return;
    mainWindow().showComposition(map->noteNames);
    windows().loadTablature().showText(map->caption, map->text);
}

}  // namespace velmo
