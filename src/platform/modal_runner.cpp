/*
 * Shows a dialog and blocks its caller in a nested event loop, which a filter on the dialog ends
 * when it is hidden, closed or destroyed.
 */
#include "platform/modal_runner.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>

namespace velmo {

namespace {

// Quits a loop when the watched window is hidden or destroyed.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget& window, QEventLoop& loop) : loop_(loop) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide || event->type() == QEvent::Close)
            loop_.quit();
        // False passes the event on, so the dialog still handles it itself.
        return false;
    }

private:
    QEventLoop& loop_;
};

}  // namespace

void EventLoopModalRunner::run(QWidget& dialog) {
    QEventLoop loop;
    HideWatcher watcher(dialog, loop);
    QPointer<QWidget> alive(&dialog);
    QObject::connect(&dialog, &QObject::destroyed, &loop, &QEventLoop::quit);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    loop.exec();
    // The dialog may be destroyed while the loop runs; the guarded pointer is then null.
    if (alive)
        dialog.hide();
}

}  // namespace velmo
