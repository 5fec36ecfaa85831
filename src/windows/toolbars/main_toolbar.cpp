#include "windows/toolbars/main_toolbar.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>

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

// The left end of the buttons on the title bar of the frame's child window
// (minimise, maximise, close), in the child's own coordinates.
int TitleButtonsLeft(const QMdiSubWindow* child) {
    QStyleOptionTitleBar title;
    title.initFrom(child);
    title.titleBarFlags = child->windowFlags();
    title.titleBarState = int(child->windowState());
    title.subControls = QStyle::SC_All;
    int height = child->style()->pixelMetric(QStyle::PM_TitleBarHeight, &title, child);
    title.rect = QRect(0, 0, child->width(), height);
    int left = child->width() - TwipsToPixels(800);
    for (QStyle::SubControl button : {QStyle::SC_TitleBarMinButton, QStyle::SC_TitleBarMaxButton,
                                      QStyle::SC_TitleBarCloseButton}) {
        QRect place = child->style()->subControlRect(QStyle::CC_TitleBar, &title, button, child);
        if (place.isValid())
            left = std::min(left, place.left());
    }
    return left;
}

}  // namespace

MainToolbar::MainToolbar(const WindowContext& context, QWidget* served,
                         std::function<void(int)> send)
    : FloatingToolbar(context, Design(), served, std::move(send)) {}

// Beside the main window's right edge, as high as the frame's area has room
// that no other window takes; otherwise on the main window's title bar, at
// its right before the title bar's own buttons. Never over the frame's menu bar.
QPoint MainToolbar::firstPosition() const {
    auto* child = qobject_cast<QMdiSubWindow*>(served()->parentWidget());
    if (!child || !child->mdiArea()) {
        QPoint topRight = served()->mapToGlobal(QPoint(served()->width(), 0));
        return {topRight.x() - width() - TwipsToPixels(800), topRight.y()};
    }
    QWidget* area = child->mdiArea()->viewport();
    auto free = [&](const QRect& place) {
        if (!area->rect().contains(place))
            return false;
        for (QMdiSubWindow* other : child->mdiArea()->subWindowList()) {
            if (other != child && other->isVisible() && !other->isMinimized() &&
                other->geometry().intersects(place))
                return false;
        }
        return true;
    };
    constexpr int kStep = 4;
    QRect beside(child->geometry().right() + 2, child->y(), width(), height());
    for (; beside.bottom() <= child->geometry().bottom(); beside.translate(0, kStep)) {
        if (free(beside))
            return area->mapToGlobal(beside.topLeft());
    }
    QPoint topLeft = child->mapToGlobal(QPoint(0, 0));
    return {topLeft.x() + TitleButtonsLeft(child) - 2 - width(), topLeft.y()};
}

}  // namespace velmo
