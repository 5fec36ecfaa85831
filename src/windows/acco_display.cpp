// The finder's display of positions: the picture of a clicked entry, its
// sound, and the fretboard map of the main window's object.
#include <QClipboard>
#include <QGuiApplication>

#include "core/chord_symbol.h"
#include "finder/fretboard_map.h"
#include "midi/playback.h"
#include "platform/qt_text.h"
#include "windows/acco.h"

namespace velmo {

ChordPicture Form3::pictureOf(const std::string& entry) const {
    if (IsScaleEntry(entry))
        return Shown(scalePictureOf(entry));
    return DrawEntry(entry, Picture2->widthTwips(), Picture2->heightTwips(), settings.FretSpan,
                     state().instrument, markerStyle(), ChordSuffix, Picture2->measure());
}

void Form3::drawEntry(const std::string& entry) {
    Label2->setText(ToQt(entry));
    if (IsScaleEntry(entry)) {
        drawScaleEntry(entry);
        return;
    }
    ChordPicture picture = pictureOf(entry);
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
    const SoundSettings& sound = state().sound;
    if (!sound.midiEnabled() || !sound.soundActive || !picture.drawn)
        return;
    Playback chosen = ChosenPlayback(sound, midiOutput(), services().clock);
    std::string song;
    if (PlayPosition(chosen, picture.soundingNotes, song) && copy)
        QGuiApplication::clipboard()->setText(ToQt(song));
}

void Form3::ShowFretboardMap() {
    std::optional<FretboardMap> map =
        velmo::ShowFretboardMap(mainWindow().selectedKey(), mainWindow().objectFormula(),
                                FromQt(Text2->text()), state().instrument, state().logs.analysis);
    if (!map)
        return;
    mainWindow().showComposition(map->noteNames);
    windows().loadTablature().showText(map->caption, map->text);
}

}  // namespace velmo
