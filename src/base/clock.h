// The one clock of the program. Waiting and "let pending events run" go
// through it, so that tests and offline rendering can run long sequences on a manual
// clock in no time.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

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
    // Runs `action` once, `ms` milliseconds from now, when events run (a timer).
    virtual void callAfter(std::int64_t ms, std::function<void()> action) = 0;
};

// The timers of a clock without an event loop: run when the clock's time
// passes their moment, as its events run.
class PendingActions {
public:
    void add(std::int64_t due, std::function<void()> action);
    // Runs, in order of their moments, the actions due by `now`.
    void runDue(std::int64_t now);

private:
    struct Pending {
        std::int64_t due;
        std::function<void()> action;
    };
    std::vector<Pending> pending_;
};

// A clock that moves only when it is told to: waiting advances it at once.
// Tests run on it, and so do offline rendering and the song length, which
// play a sequence through without waiting.
class ManualClock : public Clock {
public:
    // With a tick, every reading moves the clock on by it, as long work sees
    // time pass while it asks the clock.
    std::int64_t nowMs() override { return now_ += tick_; }
    void tickOnEveryReading(std::int64_t ms) { tick_ = ms; }
    void pumpEvents() override {
        ++pumps_;
        timers_.runDue(now_);
    }
    void waitMs(std::int64_t ms) override {
        if (ms > 0)
            now_ += ms;
        pumpEvents();
    }
    void callAfter(std::int64_t ms, std::function<void()> action) override {
        timers_.add(now_ + ms, std::move(action));
    }
    void advance(std::int64_t ms) {
        now_ += ms;
        timers_.runDue(now_);
    }
    int pumps() const { return pumps_; }

private:
    std::int64_t now_ = 0;
    std::int64_t tick_ = 0;
    int pumps_ = 0;
    PendingActions timers_;
};

// A steady clock for programs without a window system.
class SteadyClock : public Clock {
public:
    std::int64_t nowMs() override;
    void pumpEvents() override { timers_.runDue(nowMs()); }
    void waitMs(std::int64_t ms) override;
    void callAfter(std::int64_t ms, std::function<void()> action) override {
        timers_.add(nowMs() + ms, std::move(action));
    }

private:
    PendingActions timers_;
};

}  // namespace velmo
