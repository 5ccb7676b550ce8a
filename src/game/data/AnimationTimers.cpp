/*
 * Runs the shared animation clocks and collects their ticks. A clock that ticks twice before
 * takeFired empties the set counts once.
 */
#include "data/AnimationTimers.h"

#include "host/Runtime.h"

namespace drov {

AnimationTimers::AnimationTimers()
    : timers{CustomTimer(115), CustomTimer(100), CustomTimer(75), CustomTimer(50), CustomTimer(1000.0 / 30)}
{
    // Each listener holds this object's address, so the object must stay where it was built.
    for (const AnimClock clock : ALL_ANIM_TMRS) {
        timers[clock].ticked.listen([this, clock] {
            fired.addItem(clock);
            runtime().stage().invalidate();
        });
    }
}

void AnimationTimers::start()
{
    std::ranges::for_each(timers, &CustomTimer::start);
}

void AnimationTimers::pause()
{
    std::ranges::for_each(timers, &CustomTimer::pause);
}

void AnimationTimers::resume()
{
    std::ranges::for_each(timers, &CustomTimer::resume);
}

void AnimationTimers::stop()
{
    std::ranges::for_each(timers, &CustomTimer::stop);
}

}
