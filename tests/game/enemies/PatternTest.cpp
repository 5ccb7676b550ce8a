/*
 * Times the movement of single foes and of the pull over a pit, mostly by measuring how long the
 * game runs until a condition holds, or by sampling positions over a stretch of time. Successive
 * timings in a test follow on from one another, so each begins in the state where the last one
 * ended. Expected positions come from the drawn rows, with 32 pixels to a cell and the floor at y
 * 416.
 */
#include "enemies/Gillop.h"
#include "enemies/Krondel.h"
#include "enemies/Piranha.h"
#include "enemies/Tentrel.h"
#include "game/enemies/Arena.h"
#include "projectiles/Hammer.h"

#include <set>

using namespace drov;
using namespace drov::arena;

TEST(Piranha, RisesWaitsSinksAndWaits)
{
    Playtest game(with("enemyPiranhaGreen", {"        e", "        X", "P       X", "#"}));
    const Piranha& weed = game.first<Piranha>();
    // The 46 pixels between hidden and risen take 613 ms, or about 75 pixels a second. With both
    // waits of 1000 ms a full cycle lasts some 3226 ms.
    EXPECT_NEAR(timeUntil(game, [&] { return weed.y == 352; }), 613, 35);
    EXPECT_NEAR(timeUntil(game, [&] { return weed.y > 352; }), 1000, 35);
    EXPECT_NEAR(timeUntil(game, [&] { return weed.y == 352 + 46; }), 613, 35);
    EXPECT_GE(weed.bounds().y, 352) << "all of it is out of sight";
    EXPECT_NEAR(timeUntil(game, [&] { return weed.y < 352 + 46; }), 1000, 35);
}

TEST(Piranha, StaysDownWhileTheCharacterIsClose)
{
    // The pipe's middle is at 8 * 32 + 16 = 272. At 63 pixels to the side the Piranha stays down,
    // at 64 it rises. Standing on the pipe at 352 holds it down, but standing on the block high
    // above at 160 does not.
    const struct {
        Point feet;
        bool rises;
    } cases[] = {
        {{272 - 63, FLOOR}, false}, {{272 - 64, FLOOR}, true}, {{272, 352}, false}, {{272, 160}, true}};
    for (const auto& c : cases) {
        Playtest game(with("enemyPiranhaGreen",
                           {"        X", "", "", "", "", "        e", "        X", "P       X", "#"}));
        game.place(c.feet.x, c.feet.y);
        // Long enough for the 613 ms rise and short enough to fall within the wait at the top, so
        // the y of 352 is steady when it is read.
        game.wait(1000);
        EXPECT_EQ(game.first<Piranha>().y == 352, c.rises) << c.feet.x << ' ' << c.feet.y;
        EXPECT_FALSE(game.player().dead);
    }
}

TEST(Gillop, AShoalSwimsLeftThroughRockAtTwoSpeedsSomeInWaves)
{
    Playtest game(with(
        "enemyGillopGreen",
        {"         eeeee", "", "", "", "", "", "      X  eeeee", "      X", "P     X  eeeee", "#"}, "water"));
    game.player().takeNoDamage = true;
    const auto shoal = game.all<Gillop>();
    std::vector<Point> start;
    // Starting points are copied because the fish pointers show only where each fish is now.
    for (const Gillop* fish : shoal) {
        start.push_back({fish->x, fish->y});
        EXPECT_TRUE(fish->y >= 128 && fish->y <= 384) << fish->y;
    }

    std::vector<Extent> depth(shoal.size());
    watch(game, 3000, [&] {
        for (std::size_t i = 0; i < shoal.size(); ++i)
            depth[i].add(shoal[i]->y - start[i].y);
    });
    std::set<std::pair<long, long>> kinds;
    for (std::size_t i = 0; i < shoal.size(); ++i)
        kinds.insert({std::lround((start[i].x - shoal[i]->x) / 30) * 10, std::lround(-depth[i].min)});
    EXPECT_EQ(kinds, (std::set<std::pair<long, long>>{{50, 0}, {50, 32}, {100, 0}, {100, 32}}));
}

TEST(Tentrel, SinksUntilItIsLowThenDartsUpTowardsTheCharacter)
{
    Playtest game(with("enemyTentrel", {"             e", "", "", "", "P", "#"}, "water"));
    const Tentrel& squid = game.first<Tentrel>();
    EXPECT_NEAR(timeUntil(game, [&] { return squid.cState == Tentrel::ST_CHASE; }), 1000, 40);
    // Copied before the dart, since `squid` moves on. Equal shifts of about 70 pixels on both axes
    // show a diagonal path.
    const Point from{squid.x, squid.y};

    ASSERT_TRUE(game.waitUntil([&] { return squid.cState == Tentrel::ST_WAIT; }));
    EXPECT_NEAR(from.y - squid.y, 70, 10);
    EXPECT_NEAR(from.x - squid.x, 70, 10);

    game.place(500, 100);
    EXPECT_NEAR(timeUntil(game, [&] { return squid.cState == Tentrel::ST_CHASE; }), 200, 35);
    EXPECT_GT(squid.vx, 0);
}

TEST(PitVacuum, DrawsOnlyPelkoDownAndToTheMiddleOfThePit)
{
    // Builds a new game for each sample, so that no speed is left over from an earlier fall.
    const auto speedAt = [](const char* character, double x) {
        Playtest game(with("0", {"P", "#####     ######"}, "water"), character);
        game.place(x, 200);
        game.wait(200);
        return Point{game.player().vx, game.player().vy};
    };
    // Over solid ground at x 80 nothing pulls, which gives the speed to compare with. The pit
    // spans 160 to 320, so its middle is 240, where the sideways pull must be zero.
    const double freeFall = speedAt("pelko", 80).y;
    EXPECT_GT(speedAt("pelko", 176).x, 0);
    EXPECT_EQ(speedAt("pelko", 240).x, 0);
    EXPECT_LT(speedAt("pelko", 304).x, 0);
    EXPECT_GT(speedAt("pelko", 240).y, freeFall + 50);
    EXPECT_EQ(speedAt("pelko", 192), speedAt("pelko", 176)) << "two cells pull no harder than one";
    EXPECT_EQ(speedAt("morlac", 176), speedAt("morlac", 80));
}

TEST(Krondel, HopsBetweenThreeFloorsButNeverThroughBlocks)
{
    const auto floorsVisited = [](const std::string& floor) {
        Playtest game(with("enemyKrondelGreen", {floor, "", "", "          e", floor, "", "", "P", "#"}));
        game.player().takeNoDamage = true;
        const Krondel& smith = game.first<Krondel>();
        std::set<double> floors;
        Extent x;
        // Stops short of the chase, which the last test in this file finds starting between 26900
        // and 27100 ms; a chase would break the limits of 16 pixels either side of 336.
        watch(game, 26000, [&] {
            x.add(smith.x);
            if (smith.onGround)
                floors.insert(smith.y);
        });
        EXPECT_NEAR(x.min, 336 - 16, 1);
        EXPECT_NEAR(x.max, 336 + 16, 1);
        return floors;
    };
    // The two drawn floors have their tops at 160 and 288. Bricks let it reach both and the
    // ground, while solid blocks keep it on the middle one.
    EXPECT_EQ(floorsVisited("        BBBBB"), (std::set<double>{160, 288, FLOOR}));
    EXPECT_EQ(floorsVisited("        XXXXX"), (std::set<double>{288}));
}

TEST(Krondel, ThrowsAtTheCharacterAfterAWindUpUnlessItIsFelledFirst)
{
    Playtest game(with("enemyKrondelBlue", {"        e      P", "#"}));
    Krondel& smith = game.first<Krondel>();
    const auto windingUp = [&] { return smith.currentLabel().starts_with("throw"); };
    ASSERT_TRUE(game.waitUntil(windingUp, 1250));
    EXPECT_NEAR(timeUntil(game, [&] { return game.count<Hammer>() == 1; }), 250, 35);
    EXPECT_EQ(game.first<Hammer>().vx, 120);
    EXPECT_EQ(game.first<Hammer>().currentLabel(), "grayStart");

    game.player().takeNoDamage = true;
    ASSERT_TRUE(game.waitUntil(windingUp, 1250));
    // Counted just before the fatal 200 damage, during a wind-up, so any later increase would be a
    // throw by a felled Krondel.
    const int thrown = game.count<Hammer>();
    smith.hitByAttack(200);
    watch(game, 2000, [&] { EXPECT_LE(game.count<Hammer>(), thrown); });
    EXPECT_EQ(game.count<Hammer>(), 0);
}

TEST(Krondel, ItsHammersHurtAndInTheEndItGivesChase)
{
    Playtest game(with("enemyKrondelGreen", {"P            e", "#"}));
    const Krondel& smith = game.first<Krondel>();
    // The two waits enclose the change: still normal at 26900 ms, walking left at 60 pixels a
    // second by 27100.
    game.wait(26900);
    EXPECT_EQ(smith.cState, Krondel::ST_NORMAL);
    game.wait(200);
    EXPECT_EQ(smith.vx, -60);

    ASSERT_TRUE(game.waitUntil([&] { return game.player().dead; }));
    EXPECT_GT(smith.x - game.player().x, 60) << "by a hammer, well before it arrives";
}
