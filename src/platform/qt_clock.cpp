/*
 * Provides delayed calls and waiting on top of Qt's event loop.
 */
#include "platform/qt_clock.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace velmo {

void QtClock::callAfter(std::int64_t ms, std::function<void()> action) {
    QTimer::singleShot(std::chrono::milliseconds(ms), std::move(action));
}

void QtClock::pumpEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtClock::waitMs(std::int64_t ms) {
    const std::int64_t end = nowMs() + ms;
    // The loop body runs first, so even a wait of 0 ms handles pending events once.
    do {
        pumpEvents();
        std::int64_t left = end - nowMs();
        // Sleeps at most 5 ms at a time to keep events flowing.
        if (left > 0)
            QThread::msleep(static_cast<unsigned long>(std::min<std::int64_t>(left, 5)));
    } while (nowMs() < end);
}

}  // namespace velmo
