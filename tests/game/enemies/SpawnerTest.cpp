/*
 * Checks when spawners and cannons send out foes, how many they keep in play and when they stop.
 * Zone gives the spawner tests a long flat area between a start and an end marker, where the
 * player can be placed inside, outside or on an edge. The cannon tests draw their own areas,
 * because there the distance to the player decides instead of a zone.
 */
#include "enemies/Gillop.h"
#include "enemies/Nimbrel.h"
#include "enemies/Quillet.h"
#include "enemies/Rocketo.h"
#include "game/enemies/Arena.h"

#include <set>

using namespace drov;
using namespace drov::arena;

namespace {

// The left edges of the two marker cells that Zone draws: column 10 gives 10 * 32 = 320 and column
// 80 gives 2560. Changing the spacing in Zone means changing these.
constexpr double ZONE_START = 320;
constexpr double ZONE_END = 2560;

/// A long flat area with one zone, in which nothing can hurt the player.
struct Zone : Playtest {
    Zone(const std::string& start, const std::string& end)
        : Playtest(TestArea{{"P         (" + std::string(69, ' ') + ')', std::string(100, '#')},
                            {{'(', {.object = start}}, {')', {.object = end}}}})
    {
        player().takeNoDamage = true;
    }

    // 200 pixels in, so the player is well clear of the start edge, which does not count as
    // inside.
    void enter() { place(ZONE_START + 200, FLOOR); }
};

}

TEST(Spawners, ActOnlyStrictlyInsideTheirZone)
{
    const std::pair<const char*, const char*> markers[] = {
        {"flyingGillopStart", "flyingGillopEnd"},
        {"nimbrelStart", "nimbrelEnd"},
        {"spawnRocketoStartGray", "spawnRocketoEndGray"},
        {"spawnRocketoStartBlack", "spawnRocketoEndBlack"}};
    for (const auto& [start, end] : markers) {
        Zone game(start, end);
        const auto anyFoe = [&] { return game.count<Enemy>() > 0; };
        // The wait on an edge is over twice as long as the one inside, so a spawner that is merely
        // slow cannot pass for a silent one.
        for (const double edge : {ZONE_START, ZONE_END}) {
            game.place(edge, FLOOR);
            EXPECT_FALSE(game.waitUntil(anyFoe, 1500)) << start;
        }
        game.place(ZONE_END - 1, FLOOR);
        EXPECT_TRUE(game.waitUntil(anyFoe, 700)) << start;
    }
}

TEST(Spawners, RocketsComeOneByOneAtAboutTheCharactersHeight)
{
    Zone game("spawnRocketoStartGray", "spawnRocketoEndGray");
    game.enter();
    std::set<double> rows;
    // The set below must hold all four heights, so each has to turn up at least once in these 25
    // shots.
    for (int shot = 0; shot < 25; ++shot) {
        EXPECT_NEAR(timeUntil(game, [&] { return game.count<Rocketo>() > 0; }), 260, 35);
        const Weak<Rocketo> rocket = &game.first<Rocketo>();
        EXPECT_NEAR(rocket->x, game.level().locStg.right() + 16, 4);
        EXPECT_EQ(rocket->currentLabel(), "gray");
        rows.insert(rocket->y);
        // The next round again expects about 260 ms with no rocket in play, so it has to be the
        // rocket's disappearance, and not a second rocket, that ends this wait.
        EXPECT_NEAR(timeUntil(game, [&] { return !rocket || game.count<Rocketo>() > 1; }), 3490, 50);
    }
    EXPECT_EQ(rows, (std::set<double>{352, 384, 416, 448}));
}

TEST(Spawners, ThreeFishLeapAtATimeAndKeepUpWithARunningPelko)
{
    Zone game("flyingGillopStart", "flyingGillopEnd");
    game.enter();
    Extent alive, height;
    watch(game, 8000, [&] {
        alive.add(game.count<Gillop>());
        for (const Gillop* fish : game.all<Gillop>())
            height.add(fish->y);
    });
    EXPECT_EQ(alive.max, 3);
    // Smaller y is higher, so the minimum is the top of the highest leap.
    EXPECT_NEAR(height.min, 95, 10);

    // Attack stays held together with Right to make Pelko run, and the fish must then match that
    // pace.
    game.press(Key::Attack);
    game.hold(Key::Right, 5000);
    EXPECT_EQ(game.first<Gillop>().vx, 250);
}

TEST(Spawners, AnAreaMayHaveTwoFishZones)
{
    // The zones run from 32 to 160 and from 320 to 480. The gap at 240 must stay quiet, so the
    // second start marker may not simply extend the first zone.
    const std::pair<double, bool> cases[] = {{100, true}, {240, false}, {400, true}};
    for (const auto& [x, leaping] : cases) {
        Playtest game(
            TestArea{{"P(   )    (    )", "#"},
                     {{'(', {.object = "flyingGillopStart"}}, {')', {.object = "flyingGillopEnd"}}}});
        game.place(x, FLOOR);
        EXPECT_EQ(game.waitUntil([&] { return game.count<Gillop>() > 0; }, 700), leaping) << x;
    }
}

TEST(Spawners, TheFirstCloudRiderComesAtOnceAndTheNextSixSecondsAfterItsFall)
{
    Zone game("nimbrelStart", "nimbrelEnd");
    game.enter();
    const auto riding = [&] { return game.count<Nimbrel>() > 0; };
    EXPECT_LT(timeUntil(game, riding), 35);
    // The first burr appears after about 1770 ms, so by now there is one to outlive its thrower.
    game.wait(2000);

    // Its burr outlives it.
    game.first<Nimbrel>().hitByAttack(200);
    ASSERT_TRUE(game.waitUntil(std::not_fn(riding)));
    game.first<Quillet>().hitByAttack(100);
    // Timed from the moment the rider is gone, as the burr is struck without letting the game run
    // on.
    EXPECT_NEAR(timeUntil(game, riding), 6000, 50);
}

TEST(Nimbrel, SwingsOverTheCharacterAndKeepsFourBurrsInPlay)
{
    Playtest game(TestArea{
        {"(X      P     X)", "#"},
        {{'(', {.object = "nimbrelStart"}}, {')', {.object = "nimbrelEnd"}}, {'X', {"blockBrown"}}}});
    game.player().takeNoDamage = true;
    EXPECT_NEAR(timeUntil(game, [&] { return game.count<Quillet>() == 1; }), 1770, 40);
    const Quillet& burr = game.first<Quillet>();
    ASSERT_TRUE(game.waitUntil([&] { return burr.cState == Quillet::ST_NEUTRAL; }));
    // The burr walks towards the player, so the sign of its speed depends on which side it landed.
    EXPECT_EQ(burr.vx, burr.x > game.player().x ? -65 : 65);

    Extent x, burrs;
    watch(game, 12000, [&] {
        x.add(game.first<Nimbrel>().x - game.player().x);
        burrs.add(game.count<Quillet>());
    });
    // The swing must pass more than one cell beyond the player on both sides.
    EXPECT_LT(x.min, -32);
    EXPECT_GT(x.max, 32);
    EXPECT_EQ(burrs.max, 4);

    // With four burrs out the Nimbrel has to be waiting. Removing one frees a place, and it must
    // be filled within 50 ms.
    ASSERT_EQ(game.first<Nimbrel>().cState, Nimbrel::ST_WAIT);
    game.first<Quillet>().destroy();
    game.wait(50);
    EXPECT_EQ(game.count<Quillet>(), 4);
}

TEST(Nimbrel, OutrunsALongRunAndLeavesAtTheEndOfItsZone)
{
    Zone game("nimbrelStart", "nimbrelEnd");
    game.enter();
    game.wait(1000);
    const Weak<Nimbrel> owl = &game.first<Nimbrel>();
    game.press(Key::Attack);
    game.press(Key::Right);
    game.wait(5500);
    EXPECT_GT(owl->x, game.player().x + 100);

    ASSERT_TRUE(game.waitUntil([&] { return game.player().x > ZONE_END + 10; }));
    game.release(Key::Right);
    // Past the end marker it stops keeping ahead of the player and goes off to the left.
    EXPECT_EQ(owl->vx, -100);
    EXPECT_TRUE(game.waitUntil([&] { return !owl; }, 6000));
}

TEST(Canon, FiresAtTheCharacterUnlessThatIsRightNextToIt)
{
    // Distances from the cannon's middle at 272, with the rocket speed expected there. At exactly
    // 64 pixels it holds its fire, at 65 it shoots towards the player's side.
    const std::pair<double, double> cases[] = {{-65, -170}, {-64, 0}, {64, 0}, {65, 170}};
    for (const auto& [offset, speed] : cases) {
        Playtest game(with("0", {"        C", "P       I", "#"}));
        game.place(272 + offset, FLOOR);
        const double wait = timeUntil(game, [&] { return game.count<Rocketo>() > 0; });
        if (speed == 0) {
            // The far cases must fire before 3520 ms, so passing that mark without a rocket means
            // the cannon is holding back.
            EXPECT_GT(wait, 3520) << offset;
            continue;
        }
        EXPECT_TRUE(wait >= 1000 && wait < 3520) << wait;
        const Rocketo& rocket = game.first<Rocketo>();
        EXPECT_EQ(rocket.vx, speed);
        EXPECT_EQ(rocket.y, 384);
        // The rocket starts behind the cannon. In 250 ms at 170 pixels a second it travels about
        // 42 pixels, more than a cell, and by then it is drawn among the objects.
        EXPECT_EQ(rocket.layer(), Layer::BEHIND_GROUND);
        game.wait(250);
        EXPECT_EQ(rocket.layer(), Layer::OBJECTS);
    }
}

TEST(Canon, AllTogetherKeepAtMostTwoRocketsInTheAirAndNoneFiresFromAfar)
{
    Playtest game(with("0", {"          CCCCC", "", "P", std::string(60, '#')}));
    Extent flying;
    watch(game, 15000, [&] { flying.add(game.count<Rocketo>()); });
    EXPECT_EQ(flying.max, 2);
    // Shows that the cannons kept firing, so the limit of two does not come from a lack of shots.
    EXPECT_GT(game.timesHeard(SoundNames::SFX_GAME_CANON), 5);

    game.place(1500, FLOOR);
    game.wait(50);
    // Clears the shots fired before the move, so that just those made with the player over 1000
    // pixels away are heard.
    game.sounds.clear();
    game.wait(5000);
    EXPECT_FALSE(game.heard(SoundNames::SFX_GAME_CANON));
}
