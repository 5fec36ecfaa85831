// How long engine work talks to its caller: it asks whether to go on, which
// also lets pending events run on a time budget, and it reports progress.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/clock.h"

namespace velmo {

class RunControl {
public:
    virtual ~RunControl() = default;
    // Called often by long work; false means stop now.
    virtual bool keepGoing() = 0;
    // Progress from 0 to 1.
    virtual void reportProgress(double /*fraction*/) {}
};

// Never stops, reports nowhere: for the command-line tool and benchmarks.
class UnboundedRun : public RunControl {
public:
    bool keepGoing() override { return true; }
};

// Lets events run through the clock whenever `budgetMs` has passed since the
// last time, and stops when the stop flag is raised (by a Stop button).
class BudgetedRun : public RunControl {
public:
    BudgetedRun(Clock& clock, const bool& stopFlag, std::int64_t budgetMs = 20)
        : clock_(clock), stopFlag_(stopFlag), budgetMs_(budgetMs), last_(clock.nowMs()) {}
    bool keepGoing() override {
        std::int64_t now = clock_.nowMs();
        if (now - last_ >= budgetMs_) {
            clock_.pumpEvents();
            last_ = clock_.nowMs();
        }
        return !stopFlag_;
    }

private:
    Clock& clock_;
    const bool& stopFlag_;
    std::int64_t budgetMs_;
    std::int64_t last_;
};

// Where engine work writes its lines (an analysis log, a text box).
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void writeLine(const std::string& line) = 0;
    // True when every line is thrown away: work that only builds lines for
    // this sink can then be left out.
    virtual bool discards() const { return false; }
};

class VectorLogSink : public LogSink {
public:
    void writeLine(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

class NullLogSink : public LogSink {
public:
    void writeLine(const std::string&) override {}
    bool discards() const override { return true; }
};

}  // namespace velmo
