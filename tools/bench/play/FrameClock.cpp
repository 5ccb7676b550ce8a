/*
 * Plays game time no faster than the real clock deals it. When nothing is owed, `play` sleeps
 * until the pacer's next frame and takes a step from it; it then advances the game by that step
 * and shows a picture once the step is used up. What is owed outlasts a call, so a frame may span
 * two calls.
 */
#include "FrameClock.h"

#include <cmath>
#include <ctime>
#include <thread>

namespace drov {

namespace {

// Less than this counts as nothing, so that rounding left by the subtractions makes no extra
// frame.
constexpr double SLACK = 1e-6;           // ms
constexpr double REFRESH = 1000.0 / 60;  // ms; the pacer's when it is told no rate

double processorNow()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}

FrameClock::FrameClock() : processorBegan(processorNow()) {}

void FrameClock::play(double ms, const std::function<void(double)>& advance,
                      const std::function<void()>& show)
{
    while (ms > SLACK) {
        if (owed <= SLACK) {
            std::this_thread::sleep_until(began
                                          + std::chrono::duration<double, std::milli>(pacer.nextFrameAt()));
            const double step = pacer.step(realMs());
            // A step of about 33.3 ms spans two refreshes, so one frame was dropped; one of 16.7
            // ms adds 0.
            late += std::lround(step / REFRESH) - 1;
            owed += step;
        }
        // With 10 ms asked and 16.7 owed, the game advances 10 and no picture is shown; the next
        // call begins with the 6.7 left.
        const double part = std::min(ms, owed);
        advance(part);
        ms -= part;
        owed -= part;
        if (owed <= SLACK) {
            show();
            ++shown;
        }
    }
}

double FrameClock::processorMs() const
{
    return processorNow() - processorBegan;
}

double FrameClock::realMs() const
{
    return std::chrono::duration<double, std::milli>(Clock::now() - began).count();
}

}
