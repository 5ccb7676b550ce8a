/*
 * Rides platforms, pulleys and springs and compares the resulting heights and speeds with fixed
 * values. A rider's y and a platform's y are equal while the rider stands on it, which several
 * tests use as proof of contact. The pulley tests share one legend and rely on the left platform
 * being the first in the list.
 */
#include "ground/Platform.h"
#include "managers/StatManager.h"
#include "support/Playtest.h"

#include <gtest/gtest.h>

using namespace drov;

namespace {

// Both hanging platforms use the same cell, and the two corners above them mark where the ropes
// turn.
const std::map<char, Tile> PULLEY{{'<', {"pullyCornerLeftPink"}},
                                  {'>', {"pullyCornerRightPink"}},
                                  {'=', {.object = "platform&&width=6&&type=pully"}}};

}

TEST(Platform, EveryTypeCarriesTheCharacter)
{
    const struct {
        const char* cell;
        // The shift of the rider, not of the platform: constantRise lifts them 55 pixels in half a
        // second, or 110 a second.
        Point after500ms;
    } cases[] = {
        {"platform&&width=6&&type=constantRise", {0, -55}},
        {"platform&&width=6&&type=constantFall", {0, 55}},
        {"platform&&width=6&&type=waveHorizontal", {41, 0}},
        {"platform&&width=6&&type=waveVertical", {0, 72}},
        {"platform&&width=6&&type=stepFall", {0, 125}},
        {"platformCloud", {60, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        Playtest game(TestArea{{"    P", "    =", "", "", "", "", "", "", " "}, {{'=', {.object = c.cell}}}});
        const Point start{game.player().x, game.player().y};
        game.wait(500);
        EXPECT_NEAR(game.player().x - start.x, c.after500ms.x, 5);
        EXPECT_NEAR(game.player().y - start.y, c.after500ms.y, 9);
        // Exact, unlike the checks above, since even a small gap would mean that the rider is no
        // longer being carried.
        EXPECT_EQ(game.player().y, game.first<Platform>().y);
    }
}

TEST(Platform, ALiftWrapsAtTheStageTopOrAtACastlesCeiling)
{
    for (const auto& [id, highest] : {std::pair("1-1", -16), std::pair("1-4", 64)}) {
        const TestArea area{{"P    =", "##  "}, {{'=', {.object = "platform&&width=6&&type=constantRise"}}}};
        Playtest game(TestLevel{{area}, id});
        const Platform& lift = game.first<Platform>();
        double before = lift.y;
        // While the lift rises, the comma expression stores its height and yields false. The wait
        // ends when y grows, which is the wrap, and `before` then holds the last height before it.
        EXPECT_TRUE(game.waitUntil([&] { return lift.y > before || (before = lift.y, false); }));
        EXPECT_NEAR(before, highest, 2);
        EXPECT_EQ(lift.y, 480);
    }
}

TEST(Pulley, TheRiddenSideSinksUntilTheRopeBreaks)
{
    Playtest game(TestArea{{"  <    >", "", "  P", "  =    =", "", "", "", "", "", " "}, PULLEY});
    const auto pair = game.all<Platform>();
    // Ten rows fill the area down to row 13, so the platforms, drawn in the fourth, start in row
    // 7.
    const double start = 7 * TILE_SIZE;

    game.wait(400);
    EXPECT_GT(pair[0]->y, start + 15);
    // The rope has a fixed length: what one side sinks, the other must rise.
    EXPECT_NEAR(pair[0]->y - start, start - pair[1]->y, 1e-9);

    EXPECT_TRUE(game.waitUntil([&] { return statMngr().score() == 1000; }));
    // The rope breaks when the free side has risen 64 pixels, to y 160, the lower edge of the
    // corner cells. After that the free side falls as well.
    EXPECT_EQ(pair[1]->y, start - 64);
    game.wait(500);
    EXPECT_GT(pair[1]->y, start - 10);
}

TEST(Pulley, ComesToRestWhenItsRiderLeaves)
{
    Playtest game(TestArea{{"  <    >", "", "", "  P", "  =    =", "", "", "", "", "#"}, PULLEY});
    game.wait(400);
    game.place(400, 416);
    game.wait(600);
    // Read 600 ms after the rider has left, to give the pulley time to slow down.
    const double rest = game.first<Platform>().y;
    game.wait(500);
    EXPECT_EQ(game.first<Platform>().y, rest);
    EXPECT_EQ(statMngr().score(), 0);
}

TEST(Spring, ThrowsHigherWhenJumpIsPressedOnIt)
{
    for (const auto& [boost, speed] : {std::pair(false, -400), std::pair(true, -950)}) {
        Playtest game({" P", "", "", " J", "#"});
        // Jump is pressed only once the spring has hold of the player; earlier it would be an
        // ordinary jump.
        ASSERT_TRUE(game.waitUntil([&] { return game.player().onSpring; }));
        if (boost)
            game.press(Key::Jump);
        ASSERT_TRUE(game.waitUntil([&] { return game.player().vy < 0; }));
        EXPECT_EQ(game.player().vy, speed);
    }
}

TEST(Platform, ShootingDoesNotMakeOneDropAwayUnderItsRider)
{
    const auto depthAfter = [](bool shooting) {
        const TestArea area{{"    P", "    =", "", "", "", "", "", "", " "},
                            {{'=', {.object = "platform&&width=6&&type=stepFall"}}}};
        Playtest game(area, "dusko", 3);
        game.wait(100);
        if (shooting)
            game.press(Key::Attack);
        // Contact is checked after each frame, because a brief drop could be made up again by the
        // end.
        for (int tick = 0; tick < 20; ++tick) {
            game.wait(Harness::FRAME);
            EXPECT_EQ(game.player().y, game.first<Platform>().y);
        }
        // Proves that the shot was really fired; without one, the comparison of the two depths
        // would show nothing.
        EXPECT_EQ(game.level().PLAYER_PROJ_DCT.empty(), !shooting);
        return game.first<Platform>().y;
    };
    EXPECT_EQ(depthAfter(true), depthAfter(false));
}
