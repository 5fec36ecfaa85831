/*
 * Filters the whole application's events from construction to destruction, and swallows an Esc
 * press aimed at the window or its controls after calling the stop function.
 */
#include "windows/shared/escape_stops.h"

#include <QApplication>
#include <QKeyEvent>

namespace velmo {

EscapeStops::EscapeStops(QWidget* window, std::function<void()> stop)
    : window_(window), stop_(stop), running_(std::move(stop)) {
    qApp->installEventFilter(this);
}

EscapeStops::~EscapeStops() {
    qApp->removeEventFilter(this);
}

bool EscapeStops::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress ||
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
        return QObject::eventFilter(watched, event);
    QWidget* target = qobject_cast<QWidget*>(watched);
    // isAncestorOf() excludes the window itself and does not reach into separate child windows, so
    // the window is compared apart and a dialog keeps its Esc. The QPointer is null once the
    // window is deleted.
    if (!window_ || !target || (target != window_ && !window_->isAncestorOf(target)))
        return QObject::eventFilter(watched, event);
    stop_();
    return true;
}

}  // namespace velmo
