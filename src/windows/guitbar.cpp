/*
 * Gives FloatingToolbar its buttons and its first place on screen; the clicks and the rest of the
 * toolbar's behaviour are left to that base class, which receives the design, the served window
 * and the callback.
 */
#include "windows/guitbar.h"

#include "platform/twips.h"

namespace velmo {

namespace {

ToolbarDesign Design() {
    // Analizza comes up at once: it hands the focus to the finder.
    return {
        "GuitToolbar",
        {{":/icons/guit_chords_list.svg", "Mostra la lista degli accordi.", false},
         {":/icons/guit_scales_list.svg", "Mostra la lista delle scale.", false},
         {":/icons/guit_analyse.svg",
          "Mostra la finestra per il calcolo delle posizioni sulla chitarra.", true},
         {":/icons/guit_export_chord_player.svg",
          "Esporta le informazioni in formato Chord Player.", false},
         {":/icons/guit_save_catalogue.svg", "Salva le informazioni su scale ed accordi.", false},
         {":/icons/guit_save_logs.svg", "Salva lo stato attuale dei giornali delle operazioni.",
          false}}};
}

}  // namespace

GuitToolbar::GuitToolbar(const WindowContext& context, QWidget* served,
                         std::function<void(int)> send)
    : FloatingToolbar(context, Design(), served, std::move(send)) {}

QPoint GuitToolbar::firstPosition() const {
    // The toolbar's right edge lies 800 twips left of the frame's right edge, so its own width has
    // to be subtracted too.
    QRect frame = served()->window()->frameGeometry();
    // The served window's parent holds its offset inside the frame; without a parent that offset
    // counts as 0.
    int servedTop = served()->parentWidget() ? served()->parentWidget()->y() : 0;
    return {frame.x() + frame.width() - width() - TwipsToPixels(800),
            frame.y() + servedTop + TwipsToPixels(200)};
}

}  // namespace velmo
