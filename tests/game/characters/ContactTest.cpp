/*
 * Plays small levels in which the hero touches enemies, projectiles and power-ups, and checks what
 * the contact does to power, score, music and movement. Most tests wait until just before and just
 * after a deadline, so the waits add up and changing one shifts those after it.
 */
#include "enemies/Trudgel.h"
#include "managers/GameStateManager.h"
#include "managers/SoundManager.h"
#include "managers/StatManager.h"
#include "pickups/PowerUps.h"
#include "projectiles/Projectile.h"
#include "support/Playtest.h"

#include <gtest/gtest.h>

using namespace drov;

namespace {

// Puts the new object 4 pixels above the player's feet, where the two overlap. Two calls without a
// wait between them make both contacts fall into one pass.
template <typename T, typename... Args>
T& dropOnPlayer(Playtest& game, Args... args)
{
    T& object = game.level().spawn<T>(args...);
    object.moveTo(game.player().x, game.player().y - 4);
    return object;
}

}

TEST(Contact, DamageFreezesTheLevelAndLeavesTheCharacterSmallAndSafeForAWhile)
{
    Playtest game({"#P t#", "#"}, "pelko", 3);
    ASSERT_TRUE(game.waitUntil([&] { return gsMngr().gameState() == GameStates::FREEZE; }));
    const double enemyX = game.first<Trudgel>().x;
    game.wait(980);
    EXPECT_EQ(game.first<Trudgel>().x, enemyX);

    game.wait(2500);
    // From power state 3 the damage leads straight to 1, not to 2.
    EXPECT_EQ(game.player().pState, 1);
    EXPECT_EQ(game.player().alpha, 0.65);
    EXPECT_FALSE(game.player().dead);
    // The protection is still on after 980 + 2500 ms and over 40 ms later, when the enemy can
    // kill.
    game.wait(40);
    EXPECT_EQ(game.player().alpha, 1);
    EXPECT_TRUE(game.waitUntil([&] { return game.player().dead; }));
}

TEST(Contact, AnEnemyAndAProjectileInOnePassHurtOnce)
{
    // At power state 2 the first hit costs the power. A second one that counted would kill.
    Playtest game({"  P", "#"}, "pelko", 2);
    game.wait(100);
    dropOnPlayer<Trudgel>(game, Cell("enemyTrudgelBrown"));
    dropOnPlayer<Projectile>(game, "Hammer", Projectile::Origin::Enemy);
    game.wait(1200);
    EXPECT_TRUE(gsMngr().playing());
    EXPECT_EQ(game.player().currentLabel(), "stand_1");
}

TEST(Contact, TheSecondPowerUpOfOnePassOnlyGivesItsPoints)
{
    for (const char* character : {"pelko", "morlac"}) {
        Playtest game({"  P", "#"}, character);
        game.wait(100);
        dropOnPlayer<Mushroom>(game, "red");
        dropOnPlayer<FireFlower>(game);
        game.wait(1200);
        // Both items give 1000 points, but the label ends in the power state, 2, so only one of
        // them raised it.
        EXPECT_EQ(statMngr().score(), 2000);
        EXPECT_EQ(game.player().currentLabel(), "stand_2");
        EXPECT_EQ(game.player().cState, Character::ST_STAND);
    }
}

TEST(Contact, AStarLastsTwelveSecondsAndItsMusicEndsFirst)
{
    Playtest game({"  P      t", "#"});
    dropOnPlayer<Star>(game);
    ASSERT_TRUE(game.waitUntil([&] { return game.player().starPwr; }));

    game.wait(10650);
    // 1000 for the star and 100 for the Trudgel that ran into it.
    EXPECT_EQ(statMngr().score(), 1000 + 100);
    EXPECT_EQ(game.count<Trudgel>(), 0);
    EXPECT_EQ(sndMngr().bgmName(), "GameStarPowerSnd");
    // This makes 11950 ms: the usual music is back while the star still works. The next 100 ms
    // pass the twelve seconds.
    game.wait(1300);
    EXPECT_EQ(sndMngr().bgmName(), "PelkoOverWorldSnd");
    EXPECT_TRUE(game.player().starPwr);
    game.wait(100);
    EXPECT_FALSE(game.player().starPwr);
}

TEST(Contact, AKeyLetGoDuringAPauseIsReleasedAfterIt)
{
    Playtest game({"  P", "#"});
    game.press(Key::Right);
    game.wait(300);
    game.level().pauseGame();
    game.release(Key::Right);
    game.wait(5000);
    const double x = game.player().x;
    game.level().resumeGame();
    game.wait(Harness::FRAME);
    // If the 5000 ms of the pause counted as one step, the player would leap ahead here.
    EXPECT_LT(game.player().x - x, 2.5) << "the first step is as long as the last one was";
    EXPECT_TRUE(game.waitUntil([&] { return game.player().vx == 0; }, 1000));
}

TEST(Contact, AOneTileGapSwallowsAWalkerButNotARunner)
{
    for (const bool running : {false, true}) {
        Playtest game({"P", "########## #####"});
        if (running)
            game.press(Key::Attack);
        game.hold(Key::Right, 3500);
        EXPECT_EQ(game.player().dead, !running);
    }
}
