/*
 * Fires timers on a clock that the host advances. Timer::start() adds an entry, stop() takes it
 * out, and advance() stops each due timer before calling its handler, which may therefore start it
 * again. Entries do not own their timers, so a timer leaves the list before it dies.
 */
#include "time/Scheduler.h"

#include "host/Runtime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace drov {

Scheduler::Ticks Scheduler::ticksOf(double ms)
{
    return std::llround(ms * TICKS_PER_MS);
}

void Scheduler::advance(double ms)
{
    const Ticks target = time + ticksOf(ms);
    // After a 200 ms step, a 16 ms timer that restarts itself is due at 216 and fires once, not 12
    // times.
    if (ms > STALL)
        time = target;

    while (true) {
        // Searched afresh each round, as handlers change the list. Of equal due times the first
        // entry wins.
        const auto next = std::ranges::min_element(entries, {}, &Entry::due);
        if (next == entries.end() || next->due > target)
            break;
        time = std::max(time, next->due);
        // This shared pointer keeps the handler alive if it destroys its own timer.
        const auto handler = next->timer->handler;
        next->timer->stop();
        (*handler)();
        Object::releaseAbandoned();
    }
    time = target;
}

void Scheduler::schedule(Timer& timer, double delay)
{
    entries.push_back({&timer, time + ticksOf(delay)});
}

void Scheduler::cancel(const Timer& timer)
{
    entries.erase(std::ranges::find(entries, &timer, &Entry::timer));
}

Timer::Timer(std::function<void()> handler)
    : handler(std::make_shared<std::function<void()>>(std::move(handler)))
{
}

void Timer::start(double ms)
{
    if (!std::isfinite(ms) || ms < 0)
        throw std::invalid_argument("a timer's delay must be finite and not negative");
    stop();
    scheduler = &runtime().scheduler;
    scheduler->schedule(*this, ms);
}

void Timer::stop()
{
    if (scheduler)
        std::exchange(scheduler, nullptr)->cancel(*this);
}

}
