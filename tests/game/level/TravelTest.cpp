/*
 * Follows the player from one area to another by pipe, vine and pit, round a maze, and along the
 * map with the camera. Pipes and vines name the area they lead to, and a pipe's number picks the
 * arrival point there. The tests put the player at the entrance, press the key, and wait with
 * playsIn() until the new area is in play. What they compare then is mostly what has to survive
 * the trip: time, power state, music and the objects of the area left behind.
 */
#include "enemies/Trudgel.h"
#include "ground/Brick.h"
#include "managers/GameStateManager.h"
#include "managers/SoundManager.h"
#include "managers/StatManager.h"
#include "pickups/Coin.h"
#include "support/Playtest.h"

#include <gtest/gtest.h>

using namespace drov;

namespace {

Tile pipeTo(const std::string& destination, char exit)
{
    return {.object =
                "pipeTransporterGlobalVert&&number=" + std::string(1, exit) + "&&pTransDest=" + destination};
}

const Tile ARRIVAL_1{"pipeTopLeft", "pipeTransporterGlobalVertEnd&&number=1"};

bool playsIn(Playtest& game, const std::string& area)
{
    // Both conditions are needed: the name of the area alone does not tell whether the player has
    // the controls yet.
    return game.waitUntil([&] { return statMngr().curLev == area && gsMngr().playing(); }, 20000);
}

void goDownPipeAt(Playtest& game, double x)
{
    game.place(x, 416);
    // Lets the player come to rest on the pipe before Down is tapped.
    game.wait(100);
    game.tap(Key::Down);
}

}

TEST(Travel, APipeLeadsToARoomAndBackToTheAreaAsItWasLeft)
{
    // The pipe at v leads to exit 0, for which the room has no arrival tile, so the player begins
    // at its P. The way back asks for exit 1, which is the tile at ^.
    const TestArea outside{{" B", "", "", " Po v   ^  #t#", "#"},
                           {{'v', pipeTo("b", '0')}, {'^', ARRIVAL_1}}};
    const TestArea room{{"P v", "#"}, {{'v', pipeTo("a", '1')}}, "underGround"};
    Playtest game(TestLevel{{outside, room}}, "pelko", 2);
    game.wait(100);
    // Breaks the brick overhead, and the walk to the right then takes the coin. Neither may be
    // there again after the return.
    game.hold(Key::Jump, 1000);
    game.hold(Key::Right, 400);
    const Trudgel* enemy = &game.first<Trudgel>();

    goDownPipeAt(game, 144);
    ASSERT_TRUE(playsIn(game, "1-1b"));
    EXPECT_EQ(sndMngr().bgmName(), "PelkoUnderGroundSnd");
    const int time = statMngr().timeLeft();
    EXPECT_LT(time, 400);

    goDownPipeAt(game, 80);
    ASSERT_TRUE(playsIn(game, "1-1a"));
    // The arrival tile is in column 8, so x is 8 * 32 + 16 = 272, and y is one tile above the
    // floor at 416.
    EXPECT_EQ((Point{game.player().x, game.player().y}), (Point{272, 384}));
    EXPECT_EQ(game.player().pState, 2);
    EXPECT_EQ(statMngr().timeLeft(), time);
    EXPECT_EQ(game.count<Brick>() + game.count<Coin>(), 0);
    // The same address means that the area was kept and not built anew. The enemy must also start
    // moving again.
    EXPECT_EQ(&game.first<Trudgel>(), enemy);

    const double enemyX = enemy->x;
    game.wait(50);
    EXPECT_NE(enemy->x, enemyX);
}

TEST(Travel, AStarEndsAtThePipeAndLeavesTheNextAreasMusicAlone)
{
    const TestArea outside{{" S#", "", "", " P v", "#"}, {{'v', pipeTo("b", '0')}}};
    Playtest game(TestLevel{{outside, {{"P", "#"}, {}, "underGround"}}});
    game.wait(100);
    game.hold(Key::Jump, 700);
    // The block in row 9 has its top at 288, so the player lands on it and meets the star there.
    game.place(48, 280);
    ASSERT_TRUE(game.waitUntil([&] { return game.player().starPwr; }));

    goDownPipeAt(game, 112);
    ASSERT_TRUE(playsIn(game, "1-1b"));
    // Long enough for the star to have run out. If its end brought the music back once more, the
    // sound would be heard twice.
    game.wait(13000);
    EXPECT_FALSE(game.player().starPwr);
    EXPECT_EQ(game.timesHeard("PelkoUnderGroundSnd"), 1);
}

TEST(Travel, AVineLeadsToTheSkyWhosePitLeadsBackAndBothWorkTwice)
{
    const TestArea below{
        {" V", "", "", " P      e", "#"},
        {{'V', {"brickBrown", "vineTransferStartGreen&&pTransDest=b"}}, {'e', {.object = "vineEnd"}}}};
    const TestArea sky{
        {"P      p", "##v###  "},
        {{'v', {.object = "vineTransferStartGreen"}}, {'p', {.object = "vineTransferPit&&pTransDest=a"}}},
        "bonus"};
    Playtest game(TestLevel{{below, sky}});
    game.wait(100);
    // The jump hits the block, and the rest of the time lets the vine grow.
    game.hold(Key::Jump, 7000);

    for (int visit = 0; visit < 2; ++visit) {
        game.place(48, 280);
        game.press(Key::Up);
        ASSERT_TRUE(playsIn(game, "1-1b"));
        game.release(Key::Up);
        game.wait(1000);
        EXPECT_EQ(game.player().y, 416);
        EXPECT_TRUE(game.player().visible);

        // Walks off the right end of the sky's ground into the pit. It must lead to the vineEnd in
        // column 8, x 272, without costing a life.
        game.press(Key::Right);
        ASSERT_TRUE(playsIn(game, "1-1a"));
        game.release(Key::Right);
        EXPECT_EQ(game.player().x, 272);
        EXPECT_EQ(statMngr().numLives(), 3);
    }
}

TEST(Travel, AMazeLoopsUntilTheWayWithoutTheCheckpointIsTaken)
{
    const TestArea maze{{"P e   c    s", "#"},
                        {{'e', {.object = "teleporterEnd&&number=1"}},
                         {'c', {.object = "teleporterCheckPoint&&number=1"}},
                         {'s', {.object = "teleporterStart&&number=1"}}}};
    Playtest game(maze);
    game.press(Key::Right);
    // The walk passes the checkpoint in column 6, so the start in column 11 sends the player back
    // to the end in column 2, again and again.
    EXPECT_FALSE(game.waitUntil([&] { return game.player().x > 400; }));

    ASSERT_TRUE(game.waitUntil([&] { return game.player().x < 100; }));
    // 280 lies between checkpoint and start. The touch from the lap before no longer counts, so
    // this time the way is open.
    game.place(280, 416);
    EXPECT_TRUE(game.waitUntil([&] { return game.player().x > 400; }, 1500));
}

TEST(Camera, FollowsBothWaysWithinTheMapAndWakesWhatComesNear)
{
    Playtest game({"P" + std::string(30, ' ') + "#t#      ", "#"});
    const Trudgel& enemy = game.first<Trudgel>();
    const struct {
        double playerX, scroll;
        bool enemyAwake;
    } steps[] = {{100, 0, false}, {740, 484, false}, {770, 514, true}, {1260, 768, true}, {400, 144, false}};
    for (const auto& step : steps) {
        game.place(step.playerX, 200);
        game.wait(Harness::FRAME);
        EXPECT_EQ(game.level().camera.scroll(), step.scroll);
        EXPECT_EQ(enemy.onScreen, step.enemyAwake) << step.playerX;
    }
}
