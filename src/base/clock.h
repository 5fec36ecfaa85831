// The one clock of the program. Waiting and "let pending events run" go
// through it, so that tests can run long sequences on a fake clock in no time.
#pragma once

#include <cstdint>

namespace velmo {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start.
    virtual std::int64_t nowMs() = 0;
    // Lets pending user-interface events run (a no-op without a window system).
    virtual void pumpEvents() = 0;
    // Waits `ms` milliseconds, letting events run meanwhile.
    virtual void waitMs(std::int64_t ms) = 0;
};

// A clock that only moves when it is told to: waiting advances it at once.
class FakeClock : public Clock {
public:
    std::int64_t nowMs() override { return now_; }
    void pumpEvents() override { ++pumps_; }
    void waitMs(std::int64_t ms) override {
        if (ms > 0)
            now_ += ms;
        ++pumps_;
    }
    void advance(std::int64_t ms) { now_ += ms; }
    int pumps() const { return pumps_; }

private:
    std::int64_t now_ = 0;
    int pumps_ = 0;
};

// A steady clock for programs without a window system.
class SteadyClock : public Clock {
public:
    std::int64_t nowMs() override;
    void pumpEvents() override {}
    void waitMs(std::int64_t ms) override;
};

}  // namespace velmo
