#pragma once

#include "services/FramePacer.h"

#include <chrono>
#include <functional>

namespace drov {

/// Deals game time out by the real clock, a display's refresh at a time, as the game's own loop does, and
/// counts what that costs: the frames shown, those that came too late for their refresh, and processor time.
class FrameClock {
public:
    /// Counting from now.
    FrameClock();

    /// Plays `ms` of game time, sleeping until the real clock has dealt it. `advance` moves the game on and
    /// `show` puts up each frame's picture.
    void play(double ms, const std::function<void(double ms)>& advance, const std::function<void()>& show);

    long frames() const { return shown; }
    long dropped() const { return late; }
    double processorMs() const;
    double realMs() const;

private:
    using Clock = std::chrono::steady_clock;

    FramePacer pacer;
    Clock::time_point began = Clock::now();
    double processorBegan;
    double owed = 0;  ///< ms the real clock has dealt that the game has not yet played
    long shown = 0;
    long late = 0;
};

}
