/*
 * Advances a simulated clock and checks when timers and sound channels fire, in which order, and
 * what time they see. Timers fire once per start, and one that repeats starts itself again from
 * its handler.
 */
#include "support/BareRuntime.h"

#include <gmock/gmock.h>

using namespace drov;
using testing::ElementsAre;

using SchedulerTest = BareRuntime;

TEST_F(SchedulerTest, FiresByDueTimeThenByOrderOfStartingAndReadsTheDueTime)
{
    std::vector<std::pair<char, double>> fired;
    const auto note = [&](char name) {
        // The name is copied because it is a parameter that ends with this call, while the list is
        // shared by reference.
        return [&, name] { fired.emplace_back(name, running.scheduler.now()); };
    };
    Timer a(note('a'));
    Timer b(note('b'));
    Timer c(note('c'));
    b.start(20);
    a.start(20);
    c.start(5);

    // One step covers all three, yet each handler reads its own due time and not 40. At 20 b comes
    // before a because it was started first, although a was created first.
    running.scheduler.advance(40);
    EXPECT_THAT(fired, ElementsAre(std::pair('c', 5), std::pair('b', 20), std::pair('a', 20)));
    EXPECT_THROW(a.start(-1), std::invalid_argument);
}

TEST_F(SchedulerTest, AStallFiresARepeatingTimerOnce)
{
    int ticks = 0;
    Timer timer([&] {
        ++ticks;
        timer.start(10);
    });
    timer.start(10);

    // Five ticks fall due at 10, 20, 30, 40 and 50, and all are made up. The step of 1000 would
    // owe a hundred but gives only one.
    running.scheduler.advance(50);
    EXPECT_EQ(ticks, 5);
    running.scheduler.advance(1000);
    EXPECT_EQ(ticks, 6);
}

TEST_F(SchedulerTest, AHandlerMayDestroyItsOwnTimerAndOneThatIsDueNext)
{
    std::string said;
    std::unique_ptr<Timer> second = std::make_unique<Timer>([&] { said += "second"; });
    // The word is too long for the usual small-string buffer, so it lives on the heap and belongs
    // to the closure. It is read after the timer is gone, which works only if the closure outlasts
    // the call.
    std::unique_ptr<Timer> first = std::make_unique<Timer>([&, word = std::string(40, 'x')] {
        first.reset();
        second.reset();
        said += word;
    });
    first->start(1);
    second->start(1);

    pass(10);
    EXPECT_EQ(said, std::string(40, 'x'));
}

TEST_F(SchedulerTest, SoundChannelsKeepTimeWithoutSpeakers)
{
    running.assets.add(SoundAsset{"second", SoundAsset::SAMPLE_RATE, {}});
    // Plays from 200 to 1000 and then once more from 500 to 1000, which is 800 and 500, so 1300 in
    // all. At 1250 it stands at 950.
    const auto twice = running.audio.play("second", {.start = 200, .loops = 1, .loopStart = 500});
    // After the first 1000 it repeats the last 100 without end: at 1250 it is 50 into a round, at
    // 950, and at 1300 it is back at 900.
    const auto endless = running.audio.play("second", {.loops = Playback::FOREVER, .loopStart = 900});
    int completions = 0;
    twice->completed.listen([&] { ++completions; });
    endless->completed.listen([&] { ++completions; });

    pass(1250);
    EXPECT_DOUBLE_EQ(twice->position(), 950);
    EXPECT_DOUBLE_EQ(endless->position(), 950);
    EXPECT_EQ(completions, 0);
    pass(50);
    EXPECT_EQ(completions, 1);

    // Stopping a channel does not count as completing it.
    running.audio.stopAll();
    pass(1000);
    EXPECT_DOUBLE_EQ(endless->position(), 900);
    EXPECT_EQ(completions, 1);
}
