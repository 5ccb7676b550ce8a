/*
 * Checks how a Carapo walks, flies, loses its wings, hides in its shell, wakes and slides when
 * kicked, and what each blow is worth. Most scenes stomp the crab with shellUp first and then use
 * kick, which puts the player against the resting shell. Points are taken as the difference of the
 * score around a single action, so other gains stay out as long as nothing else scores in those
 * frames.
 */
#include "enemies/Carapo.h"

#include "enemies/Trudgel.h"
#include "game/enemies/Arena.h"

using namespace drov;
using namespace drov::arena;

namespace {

/// Stomps it into its shell and puts the player down out of its way.
void shellUp(Playtest& game, Carapo& crab)
{
    game.wait(50);
    dropOn(game, crab);
    // The player is moved 100 to the left and its vertical speed cleared, because dropOn leaves it
    // in motion right above the crab.
    game.place(crab.nx - 100, FLOOR);
    game.player().vy = 0;
}

/// Walks into the shell from its left, and gives the points.
int kick(Playtest& game, Carapo& crab)
{
    const int before = statMngr().score();
    game.place(crab.nx - 20, FLOOR);
    game.wait(Playtest::FRAME);
    return statMngr().score() - before;
}

}

TEST(Carapo, OnlyTheRedOneTurnsAtLedges)
{
    for (const bool red : {true, false}) {
        // The ledge spans columns 4 to 7, so x runs from 128 to 256 for the red crab. The blue one
        // drops to the floor, where the player on the far right makes it turn.
        Playtest game(with(
            red ? "enemyCarapoRed" : "enemyCarapoBlue",
            {"      e        ", "    ####       ", "               ", "              P", "###############"}));
        Carapo& crab = game.first<Carapo>();
        game.wait(100);
        EXPECT_EQ(crab.vx, -65);

        Extent x;
        watch(game, 4000, [&] { x.add(crab.x); });
        EXPECT_EQ(crab.y, red ? 320 : FLOOR);
        if (red) {
            EXPECT_NEAR(x.min, 128, 4);
            EXPECT_NEAR(x.max, 256, 4);
        } else {
            EXPECT_EQ(crab.vx, 65) << "it turns to the character when it lands";
        }
    }
}

TEST(Carapo, EachWingedKindHasItsFlight)
{
    const struct {
        const char* cell;
        double width;
        double height;
    } cases[] = {{"enemyWingedCarapoRed", 0, 170}, {"enemyWingedCarapoHorizontalGreen", 170, 32}};
    for (const auto& c : cases) {
        Playtest game(with(c.cell, {"        e", "", "", "", "P", "#"}));
        Extent x, y;
        watch(game, 5000, [&] {
            x.add(game.first<Carapo>().x);
            y.add(game.first<Carapo>().y);
        });
        EXPECT_NEAR(x.max - x.min, c.width, 2) << c.cell;
        EXPECT_NEAR(y.max - y.min, c.height, 2) << c.cell;
    }

    Playtest game(with("enemyWingedCarapoGreen", {"P             e", "#"}));
    Extent y;
    watch(game, 2000, [&] { y.add(game.first<Carapo>().y); });
    EXPECT_NEAR(FLOOR - y.min, 65, 3);
    // It starts in the middle of column 14, 14 * 32 + 16 = 464, and hops left at 65 a second,
    // which is 130 in two seconds.
    EXPECT_NEAR(game.first<Carapo>().x, 464 - 130, 4);
}

TEST(Carapo, AFlierThatBrushesTheFloorFliesOn)
{
    Playtest game(with("enemyWingedCarapoRed", {"        e", "", "P", "#"}));
    Extent y;
    watch(game, 4000, [&] { y.add(game.first<Carapo>().y); });
    EXPECT_EQ(y.max, FLOOR);
    // The flight swings 85 to either side of its start at 352. Upwards that gives 267; downwards
    // it would reach 437, but the floor holds it at 416.
    EXPECT_NEAR(y.min, 352 - 85, 1);
}

TEST(Carapo, StompsTakeItsWingsAndThenItsFreedomUntilItWakes)
{
    Playtest game(with("enemyWingedCarapoRed", {"        e", "", "", "P", "#"}));
    Carapo& crab = game.first<Carapo>();
    shellUp(game, crab);
    EXPECT_EQ(crab.cState, Carapo::ST_WALK);
    ASSERT_TRUE(game.waitUntil([&] { return crab.y == FLOOR; }));

    shellUp(game, crab);
    EXPECT_NEAR(timeUntil(game, [&] { return crab.currentLabel() == "shellFeet_2"; }), 3850, 100);
    EXPECT_NEAR(timeUntil(game, [&] { return crab.cState == Carapo::ST_WALK; }), 1100, 100);
    EXPECT_EQ(std::abs(crab.vx), 65);
}

TEST(Carapo, ALateKickIsWorthMore)
{
    // The shell shows its feet after about 3850 ms and wakes some 1100 later, at 4950. So 1000
    // falls in deep sleep, 4000 after the feet appear and 4800 just before it wakes.
    const std::pair<double, int> cases[] = {{1000, 400}, {4000, 500}, {4800, 1000}};
    for (const char* cell : {"enemyCarapoGreen", "enemyBeetleBlue"}) {
        for (const auto& [delay, points] : cases) {
            Playtest game(with(cell, {"P       e", "#"}));
            Carapo& crab = game.first<Carapo>();
            shellUp(game, crab);
            game.wait(delay);
            EXPECT_EQ(kick(game, crab), points) << cell << delay;
            EXPECT_EQ(crab.vx, 360);
            EXPECT_FALSE(game.player().dead);
        }
    }
}

TEST(Carapo, AKickedShellMowsDownARowForRisingPointsAndThenLives)
{
    Playtest game(with("0", {"P    k   tttttttttX", "#"}));
    Carapo& crab = game.first<Carapo>();
    shellUp(game, crab);
    game.wait(50);
    const int lives = statMngr().numLives();
    kick(game, crab);
    const int before = statMngr().score();

    // The view has to keep up with the shell.
    while (crab.vx > 0) {
        game.place(crab.nx - 60, FLOOR);
        game.wait(Playtest::FRAME);
    }
    // The score is read after the kick, so its points are not in this sum. Seven enemies score,
    // and the last two give a life each instead.
    EXPECT_EQ(statMngr().score() - before, 500 + 800 + 1000 + 2000 + 4000 + 5000 + 8000);
    EXPECT_EQ(statMngr().numLives(), lives + 2);
    EXPECT_TRUE(game.heard(SoundNames::SFX_GAME_HIT_CEILING));
    EXPECT_TRUE(game.waitUntil([&] { return game.player().dead; }, 500)) << "it comes back off the wall";
}

TEST(Carapo, ASlidingShellIsStoppedByAStompOrLostOffScreen)
{
    Playtest game(with("0", {"P    k", std::string(40, '#')}));
    const Weak<Carapo> crab = &game.first<Carapo>();
    shellUp(game, *crab);
    game.wait(50);
    kick(game, *crab);
    game.wait(300);
    shellUp(game, *crab);
    EXPECT_EQ(crab->cState, Carapo::ST_SHELL);
    EXPECT_EQ(crab->vx, 0);

    kick(game, *crab);
    EXPECT_TRUE(game.waitUntil([&] { return !crab; }, 1500));
}

TEST(Carapo, StompsWithoutLandingMakeAChain)
{
    Playtest game(with("0", {"P   k  k  k  k", "#"}));
    game.wait(50);
    std::vector<int> points;
    for (Carapo* crab : game.all<Carapo>())
        points.push_back(dropOn(game, *crab));
    // dropOn moves the player straight from one crab to the next, so it never lands and the chain
    // is not broken.
    EXPECT_EQ(points, (std::vector{100, 200, 400, 500}));
}
