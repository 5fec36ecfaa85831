// The finder's display of positions: the picture of a clicked entry, its
// sound, and the fretboard map of the main window's object.
#include <QClipboard>
#include <QGuiApplication>

#include "core/chord_symbol.h"
#include "finder/fretboard_map.h"
#include "midi/playback.h"
#include "platform/qt_text.h"
#include "windows/acco.h"
#include "windows/chiarra2.h"
#include "windows/chitarra.h"
#include "windows/soundset.h"
#include "windows/workbench.h"

namespace velmo {

void Form3::drawEntry(const std::string& entry) {
    Label2->setText(ToQt(entry));
    ChordPicture picture =
        DrawEntry(entry, Picture2->widthTwips(), Picture2->heightTwips(), settings.FretSpan,
                  workbench_.state().instrument, markerStyle(), ChordSuffix, Picture2->measure());
    if (picture.isScalePosition)
        return;  // scale positions have a drawing of their own
    Text1->hide();
    if (picture.drawn)
        ChordFrets = picture.ChordFrets;
    Picture2->showPicture(picture);
    services().clock.pumpEvents();
    if (playRequested_) {
        playRequested_ = false;
        playPosition(picture, copyRequested_);
    }
}

// Plays a drawn position on the chosen output while the sound is on; the
// song text of its strikes goes to the clipboard when asked.
void Form3::playPosition(const ChordPicture& picture, bool copy) {
    const SoundSettings& sound = workbench_.soundSettings()->settings;
    if (!sound.midiEnabled() || !sound.soundActive || !picture.drawn)
        return;
    Playback chosen = ChosenPlayback(sound, workbench_.midiOutput(), services().clock);
    std::string song;
    if (PlayPosition(chosen, picture.soundingNotes, song) && copy)
        QGuiApplication::clipboard()->setText(ToQt(song));
}

void Form3::ShowFretboardMap() {
    Form1& main = form1();
    std::optional<FretboardMap> map = velmo::ShowFretboardMap(
        main.List3->currentRow(), FromQt(main.Text4->text()), FromQt(Text2->text()),
        workbench_.state().instrument, main.analysisLog());
    if (!map)
        return;
    main.Text3->setText(ToQt(map->noteNames));
    Form2* tablature = workbench_.tablature();
    tablature->showText(map->caption, map->text);
    tablature->parentWidget()->show();
    tablature->show();
}

}  // namespace velmo
