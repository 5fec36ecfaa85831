/*
 * Shows a neck text in one fixed-pitch label that the user can select and copy from, in a window
 * whose size is fixed around that label.
 */
#include "windows/main/fretboard_text_window.h"

#include "platform/control_properties.h"
#include "platform/qt_text.h"
#include "platform/twips.h"

namespace velmo {

FretboardTextWindow::FretboardTextWindow(const WindowContext& context)
    : ProgramWindow(kFormName, context), Label1(new QLabel(this)) {
    setWindowTitle("Intavolatura di ..");
    Label1->setObjectName("Label1");
    SetTag(Label1, "Posizioni sul manico delle note dell'oggetto selezionato.");
    QFont font("DejaVu Sans Mono");
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(13);
    Label1->setFont(font);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Label1->setGeometry(TwipsToPixels(QRect(120, 120, 4935, 2415)));
    // Derived from the label's pixel geometry, so it must follow the conversion from twips.
    setFixedSize(Label1->geometry().right() + 10, Label1->geometry().bottom() + 10);
}

bool FretboardTextWindow::load() {
    bool rebuilt = applyLanguage();
    addWindowBevel();
    addSunkenBevel(Label1);
    return rebuilt;
}

void FretboardTextWindow::showText(const std::string& title, const std::string& text) {
    setWindowTitle(ToQt(title));
    Label1->setText(ToQtLines(text));
    // Without a frame the title and text are still set; the window is just not raised.
    if (FrameLink* frame = windows().frame())
        frame->bringToFront(this);
}

}  // namespace velmo
