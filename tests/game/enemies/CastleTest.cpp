/*
 * Plays the end of a castle: the boss on its bridge, its flames and hammers, the axe that brings
 * the bridge down and the move to the next world, followed by the lava and fire bar hazards. The
 * Castle scene builds one hall for any level id, so the id alone decides the boss's weapon, looks
 * and health. A run normally steps on the bridge, deals with the boss, takes the axe and then
 * waits for the next level, in that order.
 */
#include "enemies/Gravok.h"
#include "game/enemies/Arena.h"
#include "ground/GravokBridge.h"
#include "managers/GameStateManager.h"
#include "pickups/GravokAxe.h"
#include "projectiles/FireBar.h"
#include "projectiles/GravokFireBall.h"
#include "projectiles/Hammer.h"
#include "projectiles/LavaFireBall.h"

#include <set>

using namespace drov;
using namespace drov::arena;

namespace {

// The marker 'D' stands in column 10 of the hall, and 10 * 32 = 320.
constexpr double BREATH_START = 320;
// The bridge follows 32 cells of ground, 32 * 32 = 1024, and its ten pieces of 32 end at 1344.
// These figures must change together with the rows in Castle.
constexpr double BRIDGE_START = 1024;
constexpr double BRIDGE_END = 1344;
constexpr double BRIDGE_Y = 352;
constexpr int BRIDGE_PIECES = 10;

/// A hall, the boss on its bridge, the axe and the room beyond. Nothing can hurt the player.
struct Castle : Playtest {
    explicit Castle(const std::string& id, std::string_view character = "pelko", int power = 1)
        : Playtest(TestLevel{{with("0",
                                   {"P         D                           G  /A",
                                    "################################__________##",
                                    "################################          ##            E",
                                    "################################          ##################"},
                                   "dungeon")},
                             id},
                   character, power)
    {
        player().takeNoDamage = true;
        // The weak pointer turns null when the boss is removed, which is how the tests notice that
        // it is gone.
        boss = &first<Gravok>();
    }

    void stepOnBridge() { place(BRIDGE_START + 16, BRIDGE_Y); }

    void runToAxe()
    {
        // The player starts 20 short of the axe's cell and walks into it. Play stops when the axe
        // is taken, so that is the sign to wait for.
        place(BRIDGE_END - 20, BRIDGE_Y);
        press(Key::Right);
        ASSERT_TRUE(waitUntil([&] { return !gsMngr().playing(); }, 1000));
        release(Key::Right);
    }

    void expectNextWorld(char world)
    {
        EXPECT_TRUE(
            waitUntil([] { return !Level::levelInstance || !Level::levelInstance->isCastle(); }, 20000));
        EXPECT_EQ(statMngr().curLev, concat(world, "-1a"));
    }

    Weak<Gravok> boss;
};

}

TEST(Castle, TheAxeDropsTheBridgeFromUnderALivingBoss)
{
    for (const std::string id : {"1-4", "6-4"}) {
        Castle game(id);
        game.stepOnBridge();
        game.wait(1000);
        game.runToAxe();
        const double hangingAt = game.boss->y;

        // One of the ten pieces goes every 75 ms, so after 9 * 75 = 675 ms one is left. It is the
        // piece farthest from the axe, and the boss hangs at its height until then.
        EXPECT_NEAR(timeUntil(game, [&] { return game.count<GravokBridge>() == 1; }), 9 * 75, 20);
        EXPECT_EQ(game.first<GravokBridge>().x, BRIDGE_START);
        EXPECT_EQ(game.boss->y, hangingAt);
        EXPECT_EQ(gsMngr().gameState(), GameStates::FREEZE_PLAYER);

        EXPECT_TRUE(game.waitUntil([&] { return !game.boss; }, 2000));
        EXPECT_TRUE(game.heard(SoundNames::SFX_GAME_BRIDGE_BREAK));
        EXPECT_TRUE(game.heard(SoundNames::SFX_GAME_GRAVOK_FALL));
        game.expectNextWorld(static_cast<char>(id[0] + 1));
        EXPECT_EQ(statMngr().score(), 0);
    }
}

TEST(Castle, ABossLeftHangingOutOfSightBreathesNoMore)
{
    Castle game("1-4");
    game.stepOnBridge();
    game.wait(1000);
    game.boss->breakBridgeStart();
    // This spot is past the marker, where the boss would otherwise breathe, but far enough back to
    // put it out of view.
    game.place(BREATH_START + 32, BRIDGE_Y);
    game.sounds.clear();
    game.wait(8000);
    ASSERT_FALSE(game.boss->onScreen);
    EXPECT_FALSE(game.heard(SoundNames::SFX_GAME_GRAVOK_FIRE));
}

TEST(Castle, FireballsFellTheBossAndTheBridgeStays)
{
    for (const std::string id : {"3-4", "7-4"}) {
        Castle game(id, "pelko", 3);
        game.stepOnBridge();
        for (int shot = 0; shot < 60 && !game.boss->dying(); ++shot) {
            game.tap(Key::Attack);
            game.wait(300);
        }
        EXPECT_EQ(game.boss->currentLabel(), concat("die_", id[0]));
        EXPECT_EQ(statMngr().score(), 5000);

        // Its last hammers and flames outlive it.
        ASSERT_TRUE(game.waitUntil([&] { return !game.boss; }));
        game.runToAxe();
        game.wait(1000);
        EXPECT_EQ(game.count<GravokBridge>(), BRIDGE_PIECES);
        game.expectNextWorld(static_cast<char>(id[0] + 1));
    }
}

TEST(Gravok, ItsHealthDependsOnTheCharacterAndTheWorld)
{
    // Each castle is a temporary that lives to the end of its statement: the boss still exists
    // when its health is read, and the level is gone before the next is built.
    EXPECT_EQ(Castle("8-4", "pelko").boss->health(), 1250);
    EXPECT_EQ(Castle("5-4", "morlac").boss->health(), 600);
    EXPECT_EQ(Castle("6-4", "morlac").boss->health(), 900);
}

TEST(Gravok, PacesAndHopsOnItsBridgeWithTheWeaponOfItsWorld)
{
    for (const bool hammers : {false, true}) {
        Castle game(hammers ? "6-4" : "5-4");
        game.stepOnBridge();
        game.wait(4000);
        Extent x, y, flames, thrown;
        watch(game, 40000, [&] {
            // Both edges of the hit box go into one extent, so x covers all the ground that the
            // boss touches. It has to stay off the first three pieces, 96 wide.
            x.add(game.boss->hLft);
            x.add(game.boss->hRht);
            y.add(game.boss->y);
            flames.add(game.count<GravokFireBall>());
            thrown.add(game.count<Hammer>());
        });
        EXPECT_GE(x.min, BRIDGE_START + 96 - 1);
        EXPECT_LE(x.max, BRIDGE_END + 1);
        EXPECT_NEAR(BRIDGE_Y - y.min, 78, 4);
        EXPECT_EQ(thrown.max, hammers ? 6 : 0);
        EXPECT_TRUE(hammers ? flames.max == 0 : flames.max == 1 || flames.max == 2) << flames.max;
    }
}

TEST(Gravok, ShutsItsMouthBeforeItBreathesAndRunsAfterWhoeverGetsPast)
{
    Castle game("1-4");
    game.stepOnBridge();
    game.wait(1000);
    const auto shut = [&] { return game.boss->currentLabel().starts_with("close"); };
    ASSERT_TRUE(game.waitUntil(shut));
    game.sounds.clear();
    // The sounds were cleared when the mouth shut, so this times the breath that follows and not
    // an earlier one.
    EXPECT_NEAR(timeUntil(game, [&] { return game.heard(SoundNames::SFX_GAME_GRAVOK_FIRE); }), 450, 35);
    EXPECT_FALSE(shut());

    game.place(BRIDGE_END - 16, BRIDGE_Y);
    EXPECT_TRUE(game.waitUntil([&] { return game.boss->vx == 62; }, 1500));
    game.wait(5000);
    EXPECT_EQ(game.boss->hRht, BRIDGE_END);
}

TEST(Gravok, BreathesDownTheHallAtThreeHeightsOnceTheMarkerIsPassed)
{
    Castle game("7-4");
    const auto burning = [&] { return game.count<GravokFireBall>() > 0; };
    game.place(BREATH_START - 1, BRIDGE_Y);
    EXPECT_FALSE(game.waitUntil(burning, 4000));
    game.place(BREATH_START, BRIDGE_Y);
    EXPECT_NEAR(timeUntil(game, burning), 470, 35);

    std::set<double> heights;
    watch(game, 40000, [&] {
        for (const GravokFireBall* flame : game.all<GravokFireBall>())
            heights.insert(BRIDGE_Y - flame->y);
    });
    // The heights are compared exactly and taken on every frame, so a flame that rose or sank at
    // all in flight would add a fourth value.
    EXPECT_EQ(heights, (std::set<double>{16, 48, 80}));
}

TEST(LavaFireBall, LeapsOutOfSightAndBackAtIntervals)
{
    Playtest game(with("lavaFireBall", {"P   e", "### ##"}));
    const LavaFireBall& gout = game.first<LavaFireBall>();
    const auto moving = [&] { return gout.vy != 0; };
    EXPECT_NEAR(timeUntil(game, moving), 750, 20);
    for (int leap = 0; leap < 5; ++leap) {
        ASSERT_TRUE(game.waitUntil([&] { return gout.currentLabel() == "fall"; }));
        EXPECT_NEAR(gout.y, 498 - 306, 8);
        ASSERT_TRUE(game.waitUntil(std::not_fn(moving)));
        EXPECT_GE(gout.bounds().y, STAGE_HEIGHT);
        // The rest between leaps varies, and 1375 with a tolerance of 645 accepts 730 to 2020 ms.
        EXPECT_NEAR(timeUntil(game, moving), 1375, 645);
    }
    game.place(gout.x, FLOOR);
    EXPECT_TRUE(game.waitUntil([&] { return game.player().dead; }, 300));
}

TEST(FireBar, TurnsTheWayItsCellSaysAndReachesAsFarAsItsLength)
{
    const struct {
        const char* cell;
        double turn;
        bool reaches;
    } cases[] = {{"fireBarRight", 106, false},
                 {"fireBarLeft&&shiftRight", -106, false},
                 {"fireBarLeftLong", -106, true}};
    for (const auto& c : cases) {
        Playtest game(with(c.cell, {"        e", "", "", "", "", "        P", "#"}));
        game.wait(1000);
        EXPECT_NEAR(game.first<FireBar>().rotation, c.turn, 4) << c.cell;
        // At about 106 degrees a second, 3000 ms more take the bar from 106 to some 424, past 180
        // where it points straight down at the player. Only the long one reaches that far.
        EXPECT_EQ(game.waitUntil([&] { return game.player().dead; }, 3000), c.reaches) << c.cell;
    }
}

TEST(FireBar, OnlyItsOpaquePixelsHurt)
{
    Playtest game(with("fireBarRight", {"        e", "", "", "P", "#"}));
    FireBar& bar = game.first<FireBar>();
    EXPECT_TRUE(bar.covers({bar.x - 2, bar.y - 90, 2, 2})) << "the tip of the last flame";
    EXPECT_FALSE(bar.covers({bar.x - 4, bar.y - 90, 2, 2})) << "its halo";

    // A slanting bar leaves two corners of its bounds empty.
    game.waitUntil([&] { return bar.rotation > 35; });
    // Here the player is inside the bar's bounds but below the slanting flames, so overlaps() is
    // true and yet it must live.
    game.place(bar.x + 50, bar.y + 10);
    game.wait(Playtest::FRAME);
    ASSERT_TRUE(game.player().overlaps(bar));
    EXPECT_FALSE(game.player().dead);

    game.place(bar.x + 40, bar.y - 36);
    game.wait(Playtest::FRAME);
    EXPECT_TRUE(game.player().dead);
}
