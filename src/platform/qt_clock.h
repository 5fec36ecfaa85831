// The program's clock: real milliseconds, and waiting that lets Qt events run.
#pragma once

#include <QElapsedTimer>

#include "base/clock.h"

namespace velmo {

class QtClock : public Clock {
public:
    QtClock() { timer_.start(); }
    std::int64_t nowMs() override { return timer_.elapsed(); }
    void pumpEvents() override;
    void waitMs(std::int64_t ms) override;
    void callAfter(std::int64_t ms, std::function<void()> action) override;

private:
    QElapsedTimer timer_;
};

}  // namespace velmo
