/*
 * Plays the end of a level, the countdown and the ways to lose a life, and compares score, sounds
 * and music with exact values. The tests start a Playtest on a tiny map, put the player where the
 * event is due, let game time pass in milliseconds and then read the managers. Several sums depend
 * on a clean start, so a new Playtest is made for each case of a loop.
 */
#include "enemies/Trudgel.h"
#include "managers/GameStateManager.h"
#include "managers/SoundManager.h"
#include "managers/StatManager.h"
#include "pickups/PowerUps.h"
#include "support/Playtest.h"

#include <gtest/gtest.h>

using namespace drov;

namespace {

const TestArea FINISH{{"P     F     E  ", "#"}};

}

TEST(FlagPole, PaysByTheHeightOfTheTouchAndLetsNobodyOver)
{
    // Y grows downwards, so a smaller value is a higher touch. Feet at 384, near the ground, earn
    // 100, while 110 and 20 both earn the top 5000.
    const std::pair<double, int> cases[] = {{384, 100},  {320, 400},  {260, 800},
                                            {190, 2000}, {110, 5000}, {20, 5000}};
    for (const auto& [feetY, points] : cases) {
        Playtest game(FINISH);
        game.place(200, feetY);
        game.press(Key::Right);
        ASSERT_TRUE(game.waitUntil([&] { return !gsMngr().playing(); }));
        EXPECT_EQ(statMngr().score(), points) << feetY;
        // F stands in column 6 and tiles are 32 wide, so its tile runs from 192 to 224. The player
        // may come as far as its middle, 208, even from the greatest height.
        EXPECT_LE(game.player().x, 208);
    }
}

TEST(FlagPole, TimeBecomesPointsAndItsLastDigitFireworksBeforeTheNextLevel)
{
    for (const auto& [time, fireworks] :
         {std::pair(231, 1), std::pair(403, 3), std::pair(156, 6), std::pair(222, 0)}) {
        Playtest game(TestLevel{.areas = {FINISH}, .time = time}, "pelko", 3);
        game.place(200, 384);
        ASSERT_TRUE(game.waitUntil([&] { return statMngr().curLev == "1-2a"; }, 20000));
        // The 100 is for touching the pole at 384. A time of 231 gives 100 + 11550 + 500 = 12150,
        // and 222 ends in a digit that brings no fireworks.
        EXPECT_EQ(statMngr().score(), 100 + 50 * time + 500 * fireworks);
        EXPECT_EQ(game.timesHeard(SoundNames::SFX_GAME_CANON), fireworks);
        EXPECT_EQ(game.timesHeard("PelkoWinSnd"), 1);
        EXPECT_EQ(statMngr().pStateVec[Cast::PELKO.num], 3);
    }
}

TEST(FlagPole, ACloudDoesNotCarryTheCharacterPastTheExit)
{
    // The character starts on a cloud above the ground and no key is pressed, so the ending has to
    // free him from whatever carries him.
    Playtest game(TestArea{{" P", " =", "", "", "      F     E  ", "#"},
                           {{'=', {.object = "platformCloud&&width=8"}}}});
    EXPECT_TRUE(game.waitUntil([&] { return statMngr().curLev == "1-2a"; }, 20000));
}

TEST(FlagPole, AStarTakenAfterItLeavesTheWinMusicAlone)
{
    Playtest game(FINISH);
    game.place(200, 384);
    ASSERT_TRUE(game.waitUntil([&] { return game.heard("PelkoWinSnd"); }));
    const int score = statMngr().score();
    game.level().spawn<Star>().moveTo(game.player().x, game.player().y);
    game.wait(100);
    EXPECT_EQ(statMngr().score(), score + 1000);
    EXPECT_EQ(sndMngr().bgmName(), "");
}

TEST(Countdown, HurriesAt99AndKillsAt0AndWaitsWhileTheGameIsPaused)
{
    Playtest game(TestLevel{.areas = {{{"P", "#"}}}, .time = 101}, "pelko", 3);
    // A count lasts 390 ms. 400 + 380 = 780 ms of play bring 101 down to 100 with the second count
    // just due; the 5000 ms of pause would have cost twelve more.
    game.wait(400);
    game.level().pauseGame();
    game.wait(5000);
    game.level().resumeGame();
    game.wait(380);
    EXPECT_EQ(statMngr().timeLeft(), 100);

    game.wait(20);
    EXPECT_EQ(sndMngr().bgmName(), SoundNames::BGM_GAME_SECONDS_LEFT_INTRO);
    // 99 are left here, so 98 counts leave 1 and the player still lives. The next count reaches 0.
    game.wait(98 * 390);
    EXPECT_EQ(sndMngr().bgmName(), "PelkoOverWorldFastSnd");
    EXPECT_FALSE(game.player().dead);
    game.wait(390);
    EXPECT_TRUE(game.player().dead);
    EXPECT_TRUE(game.waitUntil([&] { return statMngr().numLives() == 2; }));
}

TEST(Death, AnEnemyStopsTheWorldButAPitDoesNot)
{
    for (const bool inPit : {false, true}) {
        Playtest game({"P  t         t", "########  #####"});
        if (inPit)
            game.place(288, 470);
        ASSERT_TRUE(game.waitUntil([&] { return game.player().dead; }));
        // The enemy in column 13 is far from the player, so it can only stand still because the
        // world does.
        const Trudgel& bystander = *game.all<Trudgel>().back();
        const double before = bystander.x;
        game.wait(200);
        EXPECT_EQ(bystander.x != before, inPit);
        EXPECT_TRUE(game.waitUntil([&] { return statMngr().numLives() == 2; }));
        EXPECT_EQ(game.timesHeard("PelkoDieSnd"), 1);
    }
}

TEST(Statistics, CoinsGiveLivesAndNothingPassesItsCap)
{
    Playtest game({"P", "#"});
    for (int i = 0; i < 100; ++i)
        statMngr().addCoin();
    EXPECT_EQ(std::tuple(statMngr().numLives(), statMngr().numCoins(), statMngr().score()),
              std::tuple(4, 0, 20000));

    // Without caps this would end at 104 lives and 2020000 points.
    for (int i = 0; i < 10000; ++i)
        statMngr().addCoin();
    EXPECT_EQ(statMngr().numLives(), 99);
    EXPECT_EQ(statMngr().score(), 999950);
}
