#include "windows/toolbars/main_toolbar.h"

#include "platform/twips.h"

namespace velmo {

namespace {

ToolbarDesign Design() {
    // Analizza comes up at once: it hands the focus to the finder.
    return {
        MainToolbar::kFormName,
        {{":/icons/main_chords_list.svg", "Mostra la lista degli accordi.", false},
         {":/icons/main_scales_list.svg", "Mostra la lista delle scale.", false},
         {":/icons/main_analyse.svg",
          "Mostra la finestra per il calcolo delle posizioni sulla chitarra.", true},
         {":/icons/main_export_chord_player.svg",
          "Esporta le informazioni in formato Chord Player.", false},
         {":/icons/main_save_catalogue.svg", "Salva le informazioni su scale ed accordi.", false},
         {":/icons/main_save_logs.svg", "Salva lo stato attuale dei giornali delle operazioni.",
          false}}};
}

}  // namespace

MainToolbar::MainToolbar(const WindowContext& context, QWidget* served,
                         std::function<void(int)> send)
    : FloatingToolbar(context, Design(), served, std::move(send)) {}

// On the frame's menu bar, which the toolbar stands for, at the main window's
// right (the frame may be wider than the main window, with the finder beside it).
QPoint MainToolbar::firstPosition() const {
    QRect frame = served()->window()->frameGeometry();
    QWidget* child = served()->parentWidget() ? served()->parentWidget() : served();
    int right = child->mapToGlobal(QPoint(child->width(), 0)).x();
    return {right - width() - TwipsToPixels(800), frame.y() + child->y() + TwipsToPixels(200)};
}

}  // namespace velmo
