// The finder's display of positions: the picture of a clicked entry, its
// playing, and the fretboard map of the main window's object.
#include "core/chord_symbol.h"
#include "finder/fretboard_map.h"
#include "platform/qt_text.h"
#include "windows/acco.h"
#include "windows/chiarra2.h"
#include "windows/chitarra.h"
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

// The play commands' sound goes through the sound settings (output device,
// instrument, sound switch), which the finder does not hold: until they are
// at hand a position is drawn and not played.
void Form3::playPosition(const ChordPicture&, bool) {}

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
