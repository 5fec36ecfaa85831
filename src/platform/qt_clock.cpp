#include "platform/qt_clock.h"

#include <QCoreApplication>
#include <QThread>

namespace velmo {

void QtClock::pumpEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtClock::waitMs(std::int64_t ms) {
    const std::int64_t end = nowMs() + ms;
    do {
        pumpEvents();
        std::int64_t left = end - nowMs();
        if (left > 0)
            QThread::msleep(static_cast<unsigned long>(std::min<std::int64_t>(left, 5)));
    } while (nowMs() < end);
}

}  // namespace velmo
