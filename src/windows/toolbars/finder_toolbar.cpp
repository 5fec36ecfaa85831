/*
 * Supplies the button list and starting place for a toolbar whose layout, presses and window
 * following come from FloatingToolbar. The base asks for the place on load and on each show until
 * the user moves the toolbar, then clamps the answer to the available room.
 */
#include "windows/toolbars/finder_toolbar.h"

#include "platform/twips.h"

namespace velmo {

namespace {

// Order matters: a button's 1-based position here is the code sent on a press, so the tuning entry
// sends 3.
ToolbarDesign Design() {
    return {
        FinderToolbar::kFormName,
        {{":/icons/finder_search_chord.svg", "Ricerca come accordo.", true},
         {":/icons/finder_search_scale.svg", "Ricerca come scala o arpeggio.", true},
         {":/icons/finder_tuning.svg", "Accordatura.", true},
         {":/icons/finder_draw_positions.svg", "Disegna le posizioni trovate.", true},
         {":/icons/finder_analyse_song.svg", "Analisi componenti MUS.", true},
         {":/icons/finder_chord_from_notes.svg", "Calcola la posizione di un accordo dalle note.",
          true},
         {":/icons/finder_chord_from_frets.svg",
          "Analizza la posizione di un accordo sulla tastiera.", true},
         {":/icons/finder_fretboard_map.svg", "Disegna la posizione delle note sul manico.", true},
         {":/icons/finder_import_midi.svg", "Importa una traccia MIDI.", true}}};
}

}  // namespace

FinderToolbar::FinderToolbar(const WindowContext& context, QWidget* served,
                             std::function<void(int)> send)
    : FloatingToolbar(context, Design(), served, std::move(send)) {}

// Just under the finder when the frame has room there, so that the toolbar
// covers none of its controls; otherwise where the design puts it.
QPoint FinderToolbar::firstPosition() const {
    QWidget* child = served()->parentWidget();
    QWidget* area = child ? child->parentWidget() : nullptr;
    if (child && area) {
        QPoint below = child->mapToGlobal(QPoint(0, child->height() + 2));
        QRect room(area->mapToGlobal(QPoint(0, 0)), area->size());
        // The whole toolbar must fit, so size() has to be final: load() lays out the buttons
        // before asking for the place.
        if (room.contains(QRect(below, size())))
            return below;
    }
    QRect frame = served()->window()->frameGeometry();
    // Relative to the child's parent, hence added to the frame's screen x: 100 and 30 give 130
    // before the fixed offset.
    int servedLeft = child ? child->x() : 0;
    return {frame.x() + servedLeft + TwipsToPixels(1400), frame.y() + TwipsToPixels(3400)};
}

}  // namespace velmo
