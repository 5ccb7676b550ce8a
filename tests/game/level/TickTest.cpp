/*
 * Checks what happens when several things fall into one tick: a hit with a fall, a hit with the
 * axe, or a freeze with something leaving the screen. The tests let the level settle, set up the
 * coincidence by moving objects directly, and run a single frame. Afterwards they wait long enough
 * for a wrong outcome to show itself.
 */
#include "enemies/Trudgel.h"
#include "managers/GameStateManager.h"
#include "managers/StatManager.h"
#include "pickups/PowerUps.h"
#include "support/Playtest.h"

#include <gtest/gtest.h>

using namespace drov;

namespace {

bool frozen()
{
    return gsMngr().gameState() == GameStates::FREEZE;
}

/// Puts the player and the enemy into each other, so that they touch in the next tick.
void collideAt(Playtest& game, Trudgel& enemy, Point playerFeet)
{
    game.place(playerFeet.x, playerFeet.y);
    enemy.x = enemy.nx = playerFeet.x;
    // hTop is read after place(), so that it belongs to the new position.
    enemy.y = enemy.ny = game.player().hTop + 20;
    enemy.setHitPoints();
}

}

TEST(Tick, AStallIsOneCappedStepAndAPauseIsNone)
{
    Playtest game({"P", "#"});
    game.wait(100);
    runtime().scheduler.advance(1000);
    // A stall of a whole second would be a step of 1.0; it is cut to 0.045, so that nothing jumps
    // far in one tick.
    EXPECT_EQ(game.level().dt, 0.045);

    game.wait(100);
    game.level().pauseGame();
    game.wait(10000);
    game.level().resumeGame();
    // Two ticks are looked at, because the 10 seconds of pause must not turn up late in the second
    // one either.
    for (int tick = 0; tick < 2; ++tick) {
        game.wait(Harness::FRAME);
        EXPECT_NEAR(game.level().dt, 1.0 / 60, 0.001);
    }
}

TEST(Tick, WhatLeavesTheScreenAsTheLevelFreezesKeepsWaitingAfterTheFreeze)
{
    Playtest game(TestArea{{"C        P" + std::string(20, ' '), "#"}, {{'C', {"blockCanon"}}}});
    game.level().spawn<FireFlower>().moveTo(420, 416);
    game.wait(100);
    // The view starts 256 left of the player, so this moves its edge to 420 - 256 = 164. The
    // cannon in column 0 drops out in the same tick in which the flower freezes the level.
    game.place(420, 416);
    game.wait(Harness::FRAME);
    ASSERT_TRUE(frozen());

    game.wait(10000);
    EXPECT_FALSE(game.heard(SoundNames::SFX_GAME_CANON));
    // Brings the view back to 0 and the cannon with it, which must then fire within 3500 ms.
    game.place(200, 416);
    EXPECT_TRUE(game.waitUntil([&] { return game.heard(SoundNames::SFX_GAME_CANON); }, 3500));
}

TEST(Tick, AHitInTheTickOfAFallIntoAPitPlaysOutBeforeTheDeath)
{
    Playtest game({"P  t", "######    ###"}, "morlac", 3);
    game.wait(100);
    // The gap covers columns 6 to 9, x 192 to 320. Feet at 256, 600 are in its middle and far
    // below the floor at 416, so fall and hit coincide.
    collideAt(game, game.first<Trudgel>(), {256, 600});
    game.wait(Harness::FRAME);
    EXPECT_TRUE(frozen());

    ASSERT_TRUE(game.waitUntil([&] { return game.player().dead; }));
    // The end of the freeze must not hand the controls back to a dead player.
    EXPECT_FALSE(game.waitUntil([] { return gsMngr().playing(); }, 1500));
    ASSERT_TRUE(game.waitUntil([] { return !Level::levelInstance; }));
    EXPECT_EQ(statMngr().pStateVec[Cast::MORLAC.num], 1);
}

TEST(Tick, AHitInTheTickOfReachingTheAxeDoesNotGiveTheControlsBackInTheEnding)
{
    const TestArea hall{{"P t    G   A   x  ", "#####______#"},
                        {{'G', {.object = "enemyGravok"}},
                         {'A', {.object = "gravokAxe"}},
                         {'x', {.object = "levelExit"}},
                         {'_', {"gravokBridge"}}},
                        "dungeon"};
    Playtest game(TestLevel{.areas = {hall}, .id = "1-4"}, "pelko", 2);
    game.wait(100);
    collideAt(game, game.first<Trudgel>(), {game.level().gravokAxe->x, 416});
    ASSERT_TRUE(game.waitUntil([&] { return !game.level().gravokAxe; }));
    // The drop from 2 to 1 proves that the hit did count in the tick that took the axe.
    EXPECT_EQ(game.player().pState, 1);
    EXPECT_FALSE(game.waitUntil([] { return gsMngr().playing(); }, 3000));
}

TEST(Halfway, ADeathBeyondItRestartsThereClearOfNearbyEnemies)
{
    const std::string row = "P" + std::string(19, ' ') + "H  #t#  #t#      ";
    // H is in column 20, which starts at 640, so 639 misses it by one pixel. The enemies are
    // walled in at columns 24 and 29; a restart at 640 leaves out the nearer and keeps the other.
    for (const auto& [reached, restartX, enemies] : {std::tuple(639, 18, 2), std::tuple(640, 640, 1)}) {
        Playtest game({row, "#"});
        game.place(reached, 416);
        game.wait(100);
        game.player().die();
        ASSERT_TRUE(game.passScreens());
        EXPECT_NEAR(game.player().x, restartX, 2);
        EXPECT_EQ(game.count<Trudgel>(), enemies);
    }
}
