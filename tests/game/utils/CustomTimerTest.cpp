/*
 * Drives timers with simulated time and compares when they tick and complete, also across pauses,
 * restarts and their own destruction.
 */
#include "utils/CustomTimer.h"
#include "support/BareRuntime.h"

#include <gmock/gmock.h>

using namespace drov;
using testing::ElementsAre;

using CustomTimerTest = BareRuntime;

TEST_F(CustomTimerTest, APauseKeepsTheRemainderForOneInterval)
{
    std::vector<double> ticks;
    CustomTimer timer(1000, CustomTimer::ENDLESS, [&] { ticks.push_back(running.scheduler.now()); });
    timer.start();
    pass(300);
    timer.pause();
    pass(4700);
    // The second pause must leave the 700 kept by the first as it is: resumed at 5000, the timer
    // ticks at 5700.
    timer.pause();
    timer.resume();
    pass(1800);

    timer.pause();
    // At 6800 there are 900 left, but start begins a whole interval, so the tick comes at 7800 and
    // not at 7700.
    timer.start();
    pass(1000);
    EXPECT_THAT(ticks, ElementsAre(5700, 6700, 7800));
}

TEST_F(CustomTimerTest, ACountedTimerIsUsedUpUntilItIsReset)
{
    std::string log;
    CustomTimer timer(10, 2);
    timer.ticked.listen([&] { log += 't'; });
    timer.completed.listen([&] { log += timer.running() ? '?' : 'c'; });
    timer.start();
    pass(100);
    // After its two ticks neither start nor resume wakes the timer; only restart gives it two
    // more.
    timer.start();
    timer.resume();
    pass(100);
    EXPECT_EQ(log, "ttc");

    timer.restart();
    pass(100);
    EXPECT_EQ(log, "ttcttc");
}

TEST_F(CustomTimerTest, ATickListenerMayDestroyTheTimer)
{
    auto timer =
        std::make_unique<CustomTimer>(0, CustomTimer::ONCE, [] { FAIL() << "completed after its end"; });
    // The listener runs inside the timer's own tick, which must then touch nothing of the timer,
    // not even the callback given above.
    timer->ticked.listen([&] { timer.reset(); });
    timer->start();
    pass(10);
    EXPECT_EQ(timer, nullptr);
}
