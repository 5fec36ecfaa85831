/*
 * Keeps a plain-text editor in the system's fixed-pitch font, at a size worked out from the size a
 * view asked for, the desktop's text size and the user's zoom steps. Requests, shortcuts,
 * Ctrl+wheel turns and application font changes all end in apply(), which computes the whole size
 * afresh, so rounding never builds up and a new request leaves the zoom as it was. The object is a
 * child of the editor it watches and is destroyed with it.
 */
#include "platform/readable_text.h"

#include <QApplication>
#include <QFontDatabase>
#include <QShortcut>
#include <QWheelEvent>
#include <algorithm>

namespace velmo {

namespace {

// From seven tenths of the size to three times it.
constexpr int kFewestSteps = -3;
constexpr int kMostSteps = 20;

}  // namespace

double DesktopTextSize() {
    double size = QApplication::font().pointSizeF();
    // A font set in pixels reports -1 points, hence the second source.
    return size > 0 ? size : QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF();
}

ReadableText::ReadableText(QPlainTextEdit* text) : QObject(text), text_(text) {
    // Wheel events arrive at the viewport, font changes at the editor itself, so both are watched.
    text_->viewport()->installEventFilter(this);
    text_->installEventFilter(this);
    auto shortcut = [this](QKeySequence keys, int steps) {
        auto* key = new QShortcut(keys, text_);
        key->setContext(Qt::WidgetWithChildrenShortcut);
        // A step of 0 stands for "back to no zoom" rather than "no change".
        connect(key, &QShortcut::activated, this,
                [this, steps] { zoom(steps ? steps_ + steps : 0); });
    };
    shortcut(QKeySequence::ZoomIn, 1);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), 1);
    shortcut(QKeySequence::ZoomOut, -1);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), 0);
    askSize(text_->font().pointSizeF());
}

void ReadableText::askSize(double points) {
    asked_ = points;
    apply();
}

void ReadableText::zoom(int steps) {
    steps_ = std::clamp(steps, kFewestSteps, kMostSteps);
    apply();
}

void ReadableText::apply() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The floor applies before the zoom: asked 9, desktop 10 and 2 steps give 10 * 1.2 = 12
    // points, and -3 steps give 7.
    font.setPointSizeF(std::max(asked_, DesktopTextSize()) * (1 + steps_ / 10.0));
    text_->setFont(font);
}

bool ReadableText::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel && watched == text_->viewport()) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // One notch is 120 units, so a smaller delta gives 0 and changes nothing; the event is
            // still consumed, which keeps Ctrl+wheel from reaching the editor.
            int notches = wheel->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
            if (notches != 0)
                zoom(steps_ + notches);
            return true;
        }
    }
    // The desktop's text size changed: the floor follows it.
    if (event->type() == QEvent::ApplicationFontChange && watched == text_)
        apply();
    return QObject::eventFilter(watched, event);
}

}  // namespace velmo
