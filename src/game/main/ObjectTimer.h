#pragma once

#include "utils/CustomTimer.h"

namespace drov {

class LevObj;

/// A one-shot timer of a level object, to be declared as its member. It waits while the level is paused
/// or frozen and while its owner is out of sight or parked, ends with its owner, and can be started again
/// at any time, also by its own handler.
class ObjectTimer {
public:
    /// Who can make it wait. It runs on when the last of them lets go.
    enum class Holder { Owner = 1, Level = 2 };

    ObjectTimer(LevObj& owner, double ms, std::function<void()> handler = {});
    ~ObjectTimer();

    /// Runs the full time from now, whoever made it wait.
    void start();
    void start(double ms);
    void stop();
    void setDelay(double ms) { timer.setDelay(ms); }

    /// Not while it waits.
    bool running() const { return timer.running(); }
    bool waiting() const { return holders != 0; }

    void hold(Holder by);
    void release(Holder by);

private:
    LevObj& owner;
    CustomTimer timer;
    unsigned holders = 0;  ///< a set of `Holder` bits
};

}
