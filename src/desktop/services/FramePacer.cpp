/*
 * Turns real time into whole refresh periods, and leaves what is over for a later step.
 */
#include "services/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace drov {

void FramePacer::setRefreshRate(int refreshRate)
{
    // Displays of 59.94 Hz report 59.
    const bool usual = refreshRate <= 0 || std::abs(refreshRate - USUAL_RATE) <= 1;
    period = 1000.0 / (usual ? USUAL_RATE : refreshRate);
}

double FramePacer::step(double now)
{
    // At 60 Hz, 40 ms since `dealt` make 2 refreshes, with 6.7 ms left over; a frame that comes
    // early still gets 1.
    const double refreshes = std::max(1.0, std::floor((now - dealt) / period));
    dealt += refreshes * period;
    return refreshes * period;
}

}
