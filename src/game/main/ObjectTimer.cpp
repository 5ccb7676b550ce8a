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
    holder = Holder::Nobody;
    timer.restart();
}

void ObjectTimer::start(double ms)
{
    setDelay(ms);
    start();
}

void ObjectTimer::stop()
{
    holder = Holder::Nobody;
    timer.reset();
}

void ObjectTimer::hold(Holder by)
{
    if (!running())
        return;
    holder = by;
    timer.pause();
}

void ObjectTimer::release(Holder by)
{
    if (holder != by)
        return;
    holder = Holder::Nobody;
    timer.resume();
}

}
