/*
 * Checks how long a step the pacer reports for frames that come late.
 */
#include "services/FramePacer.h"

#include <gtest/gtest.h>

namespace drov {
namespace {

TEST(FramePacer, EvensOutJitterButMakesUpForLostFrames)
{
    constexpr double TICK = 1000.0 / 60;
    FramePacer pacer;
    pacer.setRefreshRate(59);
    for (const double late : {0.1, 7.0, 0.0, 15.0, 2.0})
        EXPECT_DOUBLE_EQ(pacer.step(pacer.nextFrameAt() + late), TICK) << late;
    // 40 ms is 2.4 ticks late, so the two whole ticks missed are added to the one due.
    EXPECT_DOUBLE_EQ(pacer.step(pacer.nextFrameAt() + 40), 3 * TICK);
    EXPECT_DOUBLE_EQ(pacer.nextFrameAt(), 9 * TICK);

    pacer.setRefreshRate(144);
    EXPECT_DOUBLE_EQ(pacer.step(pacer.nextFrameAt() + 1), 1000.0 / 144);
}

}
}
