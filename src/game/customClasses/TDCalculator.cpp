/*
 * Turns the scheduler's clock into step lengths; flooring the readings, not their differences,
 * keeps rounding from adding up.
 */
#include "customClasses/TDCalculator.h"

#include "host/Runtime.h"

namespace drov {
namespace {

double milliseconds()
{
    return std::floor(runtime().scheduler.now());
}

}

TDCalculator::TDCalculator() : then(milliseconds()) {}

double TDCalculator::getTD()
{
    const double now = milliseconds();
    return (now - std::exchange(then, now)) / 1000;
}

}
