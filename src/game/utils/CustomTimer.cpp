/*
 * Builds a pausable, counted timer on a `Timer` that `tick` starts again each time. `start` and
 * `resume` both go through `run`, which notes the starting time that `pause` needs to work out the
 * remainder.
 */
#include "utils/CustomTimer.h"

#include "host/Runtime.h"

namespace drov {
namespace {

constexpr double MIN_REPEAT = 1;  // ms; an interval of 0 would repeat for ever without time passing

}

CustomTimer::CustomTimer(double delay, int repeatCount, std::function<void()> handler)
    : interval(delay), fullInterval(delay), repeatCount(repeatCount)
{
    if (handler)
        (repeatCount == ONCE ? completed : ticked).listen(std::move(handler));
}

void CustomTimer::start()
{
    if (usedUp())
        return;
    interval = fullInterval;
    run();
}

void CustomTimer::restart()
{
    reset();
    start();
}

void CustomTimer::pause()
{
    if (!running())
        return;
    stop();
    // Paused 300 ms into 1000, it keeps 700 for `resume`; the next tick restores the full
    // interval.
    interval = std::max(0.0, interval - (runtime().scheduler.now() - startTime));
}

void CustomTimer::resume()
{
    if (!usedUp() && !running())
        run();
}

void CustomTimer::reset()
{
    stop();
    tickCount = 0;
}

void CustomTimer::setDelay(double delay)
{
    interval = fullInterval = delay;
    if (running())
        run();
}

void CustomTimer::run()
{
    startTime = runtime().scheduler.now();
    timer.start(interval);
}

void CustomTimer::tick()
{
    ++tickCount;
    interval = fullInterval;
    startTime = runtime().scheduler.now();
    // Started before the listeners run, so that their own `stop` or `setDelay` has the last word.
    timer.start(std::max(interval, MIN_REPEAT));

    // Expires if a listener destroys this timer, after which no member may be touched.
    const std::weak_ptr<bool> stillAlive = alive;
    ticked.emit();
    if (stillAlive.expired() || !usedUp())
        return;
    stop();
    completed.emit();
}

}
