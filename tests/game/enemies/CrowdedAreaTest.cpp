/*
 * Fills one area with foes, hazards and spawners, then checks what outlasts a trip to another area
 * and what outlasts a death. Crowd's fillUp gathers the moving objects around the player, and
 * takePipe carries the player between the two areas, so a test calls fillUp first. Weak handles
 * taken before the change tell afterwards which objects lived on and which were dropped.
 */
#include "enemies/Carapo.h"
#include "enemies/Gillop.h"
#include "enemies/Gravok.h"
#include "enemies/Nimbrel.h"
#include "enemies/Piranha.h"
#include "enemies/Quillet.h"
#include "enemies/Rocketo.h"
#include "game/enemies/Arena.h"
#include "ground/GravokBridge.h"
#include "managers/GameStateManager.h"
#include "projectiles/FireBar.h"
#include "projectiles/GravokFireBall.h"
#include "projectiles/Hammer.h"
#include "projectiles/LavaFireBall.h"

using namespace drov;
using namespace drov::arena;

namespace {

/// Every foe, hazard and spawner around a pipe to an empty area, whose own pipe leads back.
TestLevel crowdedLevel()
{
    // Cells are 32 pixels wide and high and the last row starts at y 416, so the ground, one row
    // above it, has its top at 384. The tests use fixed coordinates from this layout: a row added
    // at the bottom or a column added at the left would shift them.
    TestArea crowd =
        with("0", {"135   *     q   246",  //
                   "          w", "   P    C    p  g", "D  VX k X b  X K X                    G  /A",
                   "################################__________##",
                   "f###############################          ##"});
    crowd.legend.insert({{'1', {.object = "nimbrelStart"}},
                         {'2', {.object = "nimbrelEnd"}},
                         {'3', {.object = "flyingGillopStart"}},
                         {'4', {.object = "flyingGillopEnd"}},
                         {'5', {.object = "spawnRocketoStartGray"}},
                         {'6', {.object = "spawnRocketoEndGray"}},
                         {'*', {"boxGray", "fireBarLeft"}},
                         {'f', {.object = "lavaFireBall"}},
                         {'q', {.object = "enemyTentrel"}},
                         {'g', {.object = "enemyGillopGray"}},
                         {'w', {.object = "enemyWingedCarapoRed"}},
                         {'b', {.object = "enemyBeetleBlack"}},
                         {'p', {.object = "enemyPiranhaGreen"}},
                         {'K', {.object = "enemyKrondelGreen"}},
                         {'V', {.object = "pipeTransporterGlobalVert&&pTransDest=b&&number=0"}}});
    // Areas are lettered by their order here, which is what pTransDest=a and pTransDest=b refer
    // to, so swapping the two breaks both pipes.
    return {{crowd, with("pipeTransporterGlobalVert&&pTransDest=a&&number=0", {"   P", "   e", "#"})}, "2-4"};
}

struct Crowd : Playtest {
    Crowd() : Playtest(crowdedLevel()) {}

    /// Until everything that is thrown or sent for is in play at once.
    bool fillUp()
    {
        player().takeNoDamage = true;
        return waitUntil(
            [&] {
                // The middle of the V cell: 3 * 32 + 16 = 112. Putting the player back at each
                // check keeps them at the pipe, where takePipe needs them.
                place(112, 384);
                return count<Nimbrel>() && count<Quillet>() && count<FlyingGillop>() && count<Rocketo>() > 1
                       && count<Hammer>() && count<GravokFireBall>();
            },
            30000);
    }

    void takePipe()
    {
        // The letter is read before Down is pressed, as its change is the sign of arrival. Down is
        // released after that, so it does not stay held in the new area.
        const char from = level().areaStr;
        waitUntil([&] { return player().onGround; });
        press(Key::Down);
        ASSERT_TRUE(waitUntil([&] { return level().areaStr != from; }));
        release(Key::Down);
    }
};

}

TEST(CrowdedArea, ComesBackWithItsResidentsAndWithoutWhatWasFlying)
{
    Crowd game;
    // The second round shows that the spawners start up again after a return.
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(game.fillUp()) << "visit " << visit;
        const Weak<Enemy> owl = &game.first<Nimbrel>();
        const Weak<Enemy> crab = &game.first<Carapo>();
        game.takePipe();
        EXPECT_FALSE(owl);
        // Read after leaving, then compared after the return: five seconds elsewhere may shift the
        // crab by 2 pixels at most.
        const double crabX = crab->x;
        game.wait(5000);
        game.takePipe();

        EXPECT_NEAR(crab->x, crabX, 2);
        EXPECT_EQ(game.count<Quillet>() + game.count<FlyingGillop>() + game.count<Rocketo>()
                      + game.count<Hammer>() + game.count<GravokFireBall>(),
                  0);
        EXPECT_EQ(game.count<FireBar>(), 1);
        // Both hazards must be back in hiding, the fireball below the stage and the Piranha 46
        // pixels under its pipe top at 352.
        EXPECT_GT(game.first<LavaFireBall>().y, STAGE_HEIGHT);
        EXPECT_NEAR(game.first<Piranha>().y, 352 + 46, 2);
    }

    // The axe still knows its boss and its bridge.
    game.player().takeNoDamage = true;
    game.place(1300, 360);
    game.hold(Key::Right, 2000);
    EXPECT_EQ(game.count<GravokBridge>(), 0);
}

TEST(CrowdedArea, StandsStillForADeathAndLeavesNothingBehind)
{
    Crowd game;
    ASSERT_TRUE(game.fillUp());
    const auto objects = game.all<AnimatedObject>();
    // Strong handles would keep alive the very objects that the final count expects to be gone.
    const std::vector<Weak<AnimatedObject>> remains(objects.begin(), objects.end());
    const int lives = statMngr().numLives();

    game.player().die();
    game.wait(50);
    // Sounds up to this point are dropped, so a shot heard later must have been fired during the
    // standstill before the life is taken off.
    game.sounds.clear();
    ASSERT_TRUE(game.waitUntil([&] { return statMngr().numLives() < lives; }));
    EXPECT_FALSE(game.heard(SoundNames::SFX_GAME_GRAVOK_FIRE));
    EXPECT_FALSE(game.heard(SoundNames::SFX_GAME_CANON));
    game.wait(5000);
    EXPECT_EQ(std::ranges::count(remains, nullptr, &Weak<AnimatedObject>::get), std::ssize(remains));
}
