#pragma once

#include "utils/CustomTimer.h"

#include <array>
#include <utility>

namespace drov {

/// The clocks to which everything in a level is animated, so that like things move in step.
enum AnimClock {
    ANIM_VERY_SLOW_TMR,  ///< 115 ms
    ANIM_SLOW_TMR,       ///< 100 ms
    ANIM_MODERATE_TMR,   ///< 75 ms
    ANIM_MIN_FAST_TMR,   ///< 50 ms
    ANIM_FAST_TMR,       ///< 1000/30 ms
    NO_ANIM_TMR,         ///< never fires
};

inline constexpr std::array ALL_ANIM_TMRS{ANIM_VERY_SLOW_TMR, ANIM_SLOW_TMR, ANIM_MODERATE_TMR,
                                          ANIM_MIN_FAST_TMR, ANIM_FAST_TMR};

class AnimClockSet {
public:
    void addItem(AnimClock clock) { bits |= 1U << clock; }
    void removeItem(AnimClock clock) { bits &= ~(1U << clock); }
    void clear() { bits = 0; }
    bool contains(AnimClock clock) const { return (bits >> clock & 1U) != 0; }
    bool intersects(AnimClockSet other) const { return (bits & other.bits) != 0; }

private:
    unsigned bits = 0;
};

/// The five clocks. One that fires is marked, and asks for a render pass.
class AnimationTimers {
public:
    AnimationTimers();

    CustomTimer& operator[](AnimClock clock) { return timers[clock]; }

    void start();
    void pause();
    void resume();
    void stop();

    /// The clocks that have fired since the last call.
    AnimClockSet takeFired() { return std::exchange(fired, {}); }

private:
    std::array<CustomTimer, ALL_ANIM_TMRS.size()> timers;
    AnimClockSet fired;
};

}
