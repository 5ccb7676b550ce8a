/*
 * Runs a one-shot timer that several holders can pause, and enrols it in its owner's list so that
 * the owner can hold, release or stop it.
 */
#include "main/ObjectTimer.h"

#include "main/LevObj.h"

namespace drov {

ObjectTimer::ObjectTimer(LevObj& owner, double ms, std::function<void()> handler)
    : owner(owner), timer(ms, CustomTimer::ONCE, std::move(handler))
{
    owner.timers.push_back(this);
}

ObjectTimer::~ObjectTimer()
{
    std::erase(owner.timers, this);
}

void ObjectTimer::start()
{
    holders = 0;
    timer.restart();
}

void ObjectTimer::start(double ms)
{
    setDelay(ms);
    start();
}

void ObjectTimer::stop()
{
    holders = 0;
    timer.reset();
}

void ObjectTimer::hold(Holder by)
{
    // An idle timer takes no holder; otherwise a later release would set it going.
    if (!running() && !waiting())
        return;
    holders |= static_cast<unsigned>(by);
    timer.pause();
}

void ObjectTimer::release(Holder by)
{
    if (!waiting())
        return;
    // Held by both, the set is 1 | 2 = 3; when the owner lets go, 2 remains and it still waits.
    holders &= ~static_cast<unsigned>(by);
    if (!waiting())
        timer.resume();
}

}
