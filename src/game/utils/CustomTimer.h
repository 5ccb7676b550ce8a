#pragma once

#include "core/Signal.h"
#include "time/Scheduler.h"

namespace drov {

/// A repeating or counted timer that can be paused. Times are in ms. Its listeners may do anything to it,
/// even destroy it.
class CustomTimer {
public:
    static constexpr int ENDLESS = 0;
    static constexpr int ONCE = 1;

    /// The handler, if any, listens to `completed` of a timer that runs ONCE and to `ticked` of any other.
    explicit CustomTimer(double delay, int repeatCount = ENDLESS, std::function<void()> handler = {});

    Signal<> ticked;
    Signal<> completed;  ///< after the last tick of a counted timer, which has stopped by then

    /// Runs a full interval from now. A counted timer that is used up stays stopped until it is reset.
    void start();

    /// Resets and starts.
    void restart();

    /// Stops, keeping what is left of the interval for `resume`.
    void pause();
    void resume();

    void stop() { timer.stop(); }

    /// Stops, and forgets the ticks so far.
    void reset();

    /// Sets the full interval. A running timer begins it anew.
    void setDelay(double delay);

    bool running() const { return timer.running(); }

private:
    bool usedUp() const { return repeatCount != ENDLESS && tickCount >= repeatCount; }
    void run();
    void tick();

    double interval;  ///< the one that is running or will run next: after a pause, the remainder
    double fullInterval;
    double startTime = 0;
    int repeatCount;
    int tickCount = 0;
    Timer timer{[this] { tick(); }};
    std::shared_ptr<bool> alive = std::make_shared<bool>();
};

}
