/*
 * Supplies the fixed content and starting place of one floating toolbar: Design() builds the icon
 * and tip table that the constructor passes to FloatingToolbar with the served widget and the
 * callback, and firstPosition() works out the opening point from the served window's frame.
 */
#include "windows/accobar.h"

#include "platform/twips.h"

namespace velmo {

namespace {

ToolbarDesign Design() {
    return {
        "AccoToolbar",
        {{":/icons/acco_search_chord.svg", "Ricerca come accordo.", true},
         {":/icons/acco_search_scale.svg", "Ricerca come scala o arpeggio.", true},
         {":/icons/acco_tuning.svg", "Accordatura.", true},
         {":/icons/acco_draw_positions.svg", "Disegna le posizioni trovate.", true},
         {":/icons/acco_analyse_song.svg", "Analisi componenti MUS.", true},
         {":/icons/acco_chord_from_notes.svg", "Calcola la posizione di un accordo dalle note.",
          true},
         {":/icons/acco_chord_from_frets.svg",
          "Analizza la posizione di un accordo sulla tastiera.", true},
         {":/icons/acco_fretboard_map.svg", "Disegna la posizione delle note sul manico.", true},
         {":/icons/acco_exercises.svg", "Crea esercizi.", true}}};
}

}  // namespace

AccoToolbar::AccoToolbar(const WindowContext& context, QWidget* served,
                         std::function<void(int)> send)
    : FloatingToolbar(context, Design(), served, std::move(send)) {}

QPoint AccoToolbar::firstPosition() const {
    QRect frame = served()->window()->frameGeometry();
    // A served widget inside a container opens the bar relative to that container's x; without a
    // parent the offset is 0 and only the frame counts.
    int servedLeft = served()->parentWidget() ? served()->parentWidget()->x() : 0;
    return {frame.x() + servedLeft + TwipsToPixels(1400), frame.y() + TwipsToPixels(3400)};
}

}  // namespace velmo
