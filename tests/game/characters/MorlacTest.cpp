/*
 * Checks Morlac's fixed leap, his jump in mid-air, the whip, the axe and his death. Most scenes
 * run on the flat ground of the sparring helpers, where targets record the damage they take; walls
 * and bricks are drawn where they matter. An axe is obtained through throwAxe(), which returns
 * shared ownership so that its last position can be read once it is destroyed. Whip and throw are
 * held or awaited for MOVE_TAKES, so one move ends before the next is asked for.
 */
#include "characters/Morlac.h"

#include "game/characters/Sparring.h"
#include "ground/Brick.h"
#include "managers/SoundManager.h"
#include "managers/StatManager.h"
#include "projectiles/MorlacProjectile.h"

#include <gtest/gtest.h>

using namespace drov;
using namespace drov::sparring;

namespace {

constexpr double MOVE_TAKES = 400;  // ms, for a whip or a throw

/// Whether a press of jump gives him a new take-off.
bool takesOff(Playtest& game)
{
    game.press(Key::Jump);
    game.release(Key::Jump);
    return game.player().vy == -550;
}

// The axe leaves his hand partway through the throw, hence the wait. Shared ownership lets callers
// read the axe after it has left the game.
std::shared_ptr<MorlacProjectile> throwAxe(Playtest& game)
{
    game.tap(Key::Special);
    game.waitUntil([&] { return game.count<MorlacProjectile>() > 0; }, MOVE_TAKES);
    return share(game.first<MorlacProjectile>());
}

}

TEST(Morlac, LeapsAFixedArcWhateverIsPressedMeanwhile)
{
    Flat game("morlac");
    game.press(Key::Right);
    game.press(Key::Jump);
    game.release(Key::Jump);
    game.release(Key::Right);
    // Right is held at take-off and sets the direction. Releasing both keys and pressing Left in
    // the air must neither shorten the leap nor turn it.
    game.press(Key::Left);
    const Leap leap = followLeap(game);
    EXPECT_NEAR(leap.height, 96, 1.5);
    EXPECT_NEAR(leap.distance, 108, 3);
}

TEST(Morlac, HasOneJumpInMidAirThatMayTurnAndAStompGivesItBack)
{
    Flat game("morlac");
    game.place(300, FLOOR);
    game.wait(50);
    ASSERT_TRUE(takesOff(game));
    game.wait(300);
    game.press(Key::Left);
    EXPECT_TRUE(takesOff(game));
    // The second jump takes its direction from the key held at that moment, here against the first
    // one.
    EXPECT_EQ(game.player().vx, -150);
    game.wait(600);
    EXPECT_FALSE(takesOff(game));

    // Placed just below him and slightly to the left, the way he is drifting, so that he falls
    // onto it. The bounce gives him an upward speed, and with it the spent jump comes back.
    putTarget(game, game.player().x - 10, game.player().y + 50);
    ASSERT_TRUE(game.waitUntil([&] { return game.player().vy < 0; }, 200));
    EXPECT_TRUE(takesOff(game));
}

TEST(Morlac, TakesUpHisLeapAgainOnceAboveAWall)
{
    Playtest game({"  ###", " P###", "#"}, "morlac");
    game.wait(100);
    game.press(Key::Right);
    game.tap(Key::Jump);
    game.release(Key::Right);
    game.wait(50);
    // The wall right beside him has stopped him. Right is already released, so the later move onto
    // the wall can only come from the leap itself resuming.
    EXPECT_EQ(game.player().vx, 0);
    game.wait(800);
    // The wall is two tiles high, 64 px, which a leap of 96 clears.
    EXPECT_EQ(game.player().y, FLOOR - 64);
}

TEST(Morlac, TheWhipGrowsInReachAndStrengthAndHitsOnceASwing)
{
    const struct {
        int power;
        double reach;
        int damage;
    } cases[] = {{1, 76, 34}, {2, 96, 50}, {3, 108, 80}};
    for (const auto& c : cases) {
        for (const bool crouching : {false, true}) {
            Flat game("morlac", c.power);
            // The targets stand 8 and 40 px past the tip. The first is near enough for its body to
            // be struck, the second is out of reach.
            const double tip = game.player().x + c.reach;
            const auto within = putTarget(game, tip + 8);
            const auto beyond = putTarget(game, tip + 40);
            if (crouching)
                game.press(Key::Down);
            for (const int swings : {1, 2}) {
                // Holding the key for the whole move gives one swing. Damage must grow by one
                // portion each time, although the whip may touch the target for several frames.
                game.hold(Key::Attack, MOVE_TAKES);
                EXPECT_EQ(within->damage(), swings * c.damage) << c.power << crouching;
            }
            EXPECT_EQ(beyond->damage(), 0);
            EXPECT_EQ(game.timesHeard("MorlacHitEnemySnd"), 2);
        }
    }
}

TEST(Morlac, StandsStillToWhipAndBreaksBricksWithIt)
{
    Playtest game({" P B", "#"}, "morlac");
    game.wait(100);
    game.press(Key::Right);
    game.hold(Key::Attack, 200);
    // Right is held as well, but he does not leave his starting point during the swing; he walks
    // on when it is over.
    EXPECT_EQ(game.player().x, 48);
    game.wait(300);
    EXPECT_EQ(game.count<Brick>(), 0);
    EXPECT_GT(game.player().x, 48);
}

TEST(Morlac, IsKnockedBackKneelsAndFallsWhenHeDies)
{
    Flat game("morlac");
    game.place(200, FLOOR);
    hurt(game);
    EXPECT_EQ(game.player().currentLabel(), "takeDamage_1");
    ASSERT_TRUE(game.waitUntil([&] { return game.player().currentLabel() == "dieStart_1"; }, 400));
    // Thrown back by 40 px from x 200 before he kneels.
    EXPECT_NEAR(game.player().x, 160, 4);
    game.wait(330);
    ASSERT_TRUE(game.waitUntil([&] { return game.player().currentLabel() == "dieEnd_1"; }, 150));
    EXPECT_EQ(game.timesHeard("MorlacDieSnd"), 1);

    // The life goes between 1650 and 1750 ms after he has fallen.
    game.wait(1650);
    EXPECT_EQ(statMngr().numLives(), 3);
    game.wait(100);
    EXPECT_EQ(statMngr().numLives(), 2);
}

TEST(MorlacProjectile, AsManyFlyAsHisPowerState)
{
    for (const int power : {1, 2, 3}) {
        Flat game("morlac", power);
        // Four attempts are one more than the highest limit of three, so each power state is
        // pushed past its limit.
        for (int attempt = 0; attempt < 4; ++attempt) {
            game.hold(Key::Special, MOVE_TAKES);
            // Held aloft, so that none makes room for the next.
            for (MorlacProjectile* axe : game.all<MorlacProjectile>())
                axe->stopUpdate = true;
        }
        EXPECT_EQ(game.count<MorlacProjectile>(), power);
    }
}

TEST(MorlacProjectile, AJumpCutsTheThrowShort)
{
    Flat game("morlac");
    game.hold(Key::Special, 100);
    // The jump comes 100 ms into the throw, before the axe has left his hand, so no axe sound may
    // follow.
    game.hold(Key::Jump, MOVE_TAKES);
    EXPECT_FALSE(game.heard("MorlacAxeSnd"));
}

TEST(MorlacProjectile, ArcsThroughWallsAndTakesItsSoundWithIt)
{
    for (const bool crouching : {false, true}) {
        Playtest game({"   #", "   #", "   #", "   #", "   #", " P #", "#"}, "morlac");
        game.wait(100);
        if (crouching)
            game.press(Key::Down);
        const auto axe = throwAxe(game);
        // The axe starts 15 px lower when he crouches.
        EXPECT_EQ(axe->y, FLOOR - (crouching ? 45 : 60));

        const double from = axe->y;
        // The upward speed runs out at the top of the arc, about 104.5 px above the start in both
        // stances.
        ASSERT_TRUE(game.waitUntil([&] { return axe->vy >= 0; }));
        EXPECT_NEAR(from - axe->y, 104.5, 5);
        EXPECT_TRUE(sndMngr().isPlaying("MorlacAxeSnd"));
        ASSERT_TRUE(game.waitUntil([&] { return axe->destroyed; }));
        // This is well below the floor, so the axe has passed through the ground as well as the
        // wall.
        EXPECT_GT(axe->y, 480);
        game.wait(50);
        // The sound lasts as long as the axe and must stop with it.
        EXPECT_FALSE(sndMngr().isPlaying("MorlacAxeSnd"));
    }
}

TEST(MorlacProjectile, FliesOnThroughWhatItKillsAndStopsAtASurvivor)
{
    Flat game("morlac");
    // Has 60 health, exactly what the axe deals, so it dies and the axe flies on to the next
    // target.
    const auto weak = putTarget(game, 160, 265, 60);
    const auto tough = putTarget(game, 270);
    const auto axe = throwAxe(game);
    ASSERT_TRUE(game.waitUntil([&] { return axe->destroyed; }));
    EXPECT_TRUE(weak->dying());
    EXPECT_EQ(tough->damage(), 60);
    // Still above the floor, so it was the surviving target that ended the flight and not the fall
    // out of the map.
    EXPECT_LT(axe->y, FLOOR);
}
