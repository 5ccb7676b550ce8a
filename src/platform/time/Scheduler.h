#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace drov {

class Timer;

/// The one clock. The host advances it, and it fires the timers that fall due on the way: in order of
/// due time, ties in order of starting. While a timer fires the clock reads its due time.
class Scheduler {
public:
    /// A longer step, in ms, is a stall: the clock jumps, and each overdue timer fires just once.
    static constexpr double STALL = 50;

    /// In ms since the start.
    double now() const { return static_cast<double>(time) / TICKS_PER_MS; }

    void advance(double ms);

private:
    friend class Timer;

    /// Time is counted in whole ticks, chosen so that 1/60 s is exact and nothing ever drifts.
    using Ticks = std::int64_t;
    static constexpr Ticks TICKS_PER_MS = 3000;

    struct Entry {
        Timer* timer;
        Ticks due;
    };

    static Ticks ticksOf(double ms);
    void schedule(Timer& timer, double delay);
    void cancel(const Timer& timer);

    Ticks time = 0;
    std::vector<Entry> entries;  ///< in order of starting
};

/// Calls its handler once, some time after each start. The handler may restart or destroy the timer.
class Timer {
public:
    explicit Timer(std::function<void()> handler);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    /// Replaces an earlier start. A negative or non-finite delay is an error.
    void start(double ms);
    void stop();
    bool running() const { return scheduler != nullptr; }

private:
    friend class Scheduler;

    std::shared_ptr<std::function<void()>> handler;
    Scheduler* scheduler = nullptr;
};

}
