/*
 * Strikes bricks and item blocks from below and checks what breaks, what comes out and what
 * happens to things on top. Nearly all of it goes through bump, which makes one full jump and
 * leaves the key free, so that it can be repeated. Score and coin totals are read from the shared
 * statistics after the jumps.
 */
#include "enemies/Trudgel.h"
#include "ground/ItemBlock.h"
#include "managers/StatManager.h"
#include "pickups/Coin.h"
#include "pickups/PowerUps.h"
#include "projectiles/Effects.h"
#include "support/Playtest.h"

#include <gtest/gtest.h>

using namespace drov;

namespace {

void bump(Playtest& game)
{
    // A press in mid-air would not start a jump, so landing comes first. Downward speed then shows
    // that the head has struck or the jump has peaked, and releasing the key makes the next press
    // count as a new one.
    game.waitUntil([&] { return game.player().onGround; });
    game.press(Key::Jump);
    game.waitUntil([&] { return game.player().vy > 0; });
    game.release(Key::Jump);
}

}

TEST(Brick, HeadBumpBreaksItOnlyForSomeCharacters)
{
    const struct {
        const char* character;
        int power;
        bool breaks;
    } cases[] = {{"pelko", 1, false},
                 {"pelko", 2, true},
                 {"orvane", 2, true},
                 {"orvane", 3, false},
                 {"morlac", 3, false}};
    for (const auto& c : cases) {
        Playtest game({" B ", "   ", "   ", " P ", "###"}, c.character, c.power);
        bump(game);
        EXPECT_EQ(game.count<Brick>(), c.breaks ? 0 : 1) << c.character << c.power;
        // A broken brick is replaced by four pieces and earns 50 points; one that holds gives
        // neither.
        EXPECT_EQ(game.count<BrickPiece>(), c.breaks ? 4 : 0);
        EXPECT_EQ(statMngr().score(), c.breaks ? 50 : 0);
    }
}

TEST(Brick, OfTwoThatTheHeadTouchesOnlyTheNearerReacts)
{
    Playtest game({" BB", "   ", "   ", " P ", "###"}, "pelko", 2);
    // The bricks meet at x 64, so at 67 the head touches both but lies 3 pixels nearer the right
    // one. The brick left over must be the one whose left edge is at 32.
    game.place(67, 416);
    bump(game);
    ASSERT_EQ(game.count<Brick>(), 1);
    EXPECT_EQ(game.first<Brick>().x, 32);
}

TEST(Brick, ABumpKnocksOffWhatStandsOnIt)
{
    Playtest withEnemy({"#t#", "#B#", "   ", "   ", " P ", "###"});
    bump(withEnemy);
    EXPECT_TRUE(withEnemy.first<Trudgel>().dying());
    EXPECT_EQ(statMngr().score(), 100);
}

TEST(Brick, ABumpCollectsTheCoinOnIt)
{
    Playtest game({" o ", " B ", "   ", "   ", " P ", "###"});
    bump(game);
    game.wait(1500);
    EXPECT_EQ(game.count<Coin>(), 0);
    EXPECT_EQ(statMngr().numCoins(), 1);
    EXPECT_EQ(statMngr().score(), 200);
}

TEST(Brick, CoinsFlowUntilTheFourteenthOrTheFirstAfterSixSeconds)
{
    // Without a pause, 21 bumps yield 14 coins. After 7 seconds the second bump is past the time
    // limit, so it pays the last coin and the total is 2.
    for (const auto& [pause, coins] : {std::pair(0, 14), std::pair(7000, 2)}) {
        Playtest game(TestArea{{" C ", "   ", " P ", "###"}, {{'C', {"brickBlue", "coinBlue"}}}});
        bump(game);
        game.wait(pause);
        for (int i = 0; i < 20; ++i)
            bump(game);
        EXPECT_EQ(statMngr().numCoins(), coins);
        EXPECT_EQ(game.first<Brick>().currentLabel(), "boxBlue");
    }
}

TEST(ItemBlock, ThePowerUpInsideDependsOnThePowerState)
{
    for (const int power : {1, 2}) {
        Playtest game({" M ", "   ", "   ", " P ", "###"}, "pelko", power);
        bump(game);
        game.wait(1300);
        ASSERT_EQ(game.count<Mushroom>(), power == 1 ? 1 : 0);
        ASSERT_EQ(game.count<FireFlower>(), power == 1 ? 0 : 1);
        // A block's y is its top edge and a pickup's y is its foot, so equal values mean that the
        // item has come out fully and rests on the block.
        EXPECT_EQ(game.first<Pickup>().y, game.first<ItemBlock>().y);
        EXPECT_EQ(game.first<Pickup>().vx, power == 1 ? 120 : 0);
        EXPECT_EQ(game.first<ItemBlock>().currentLabel(), "brownHit");
    }
}

TEST(ItemBlock, AHiddenOneIsFallenThroughUntilItIsFoundFromBelow)
{
    Playtest game(TestArea{{" P ", "   ", " I ", "   ", "   ", "###"}, {{'I', {"itemBlockGrayInvisible"}}}});
    game.wait(1000);
    // The player has dropped past the block, whose top is at 320, to the floor at 416. Once found,
    // the same block must stop a fall at 320.
    EXPECT_EQ(game.player().y, 416);

    bump(game);
    game.wait(500);
    EXPECT_EQ(statMngr().numCoins(), 1);
    EXPECT_EQ(game.first<ItemBlock>().currentLabel(), "boxGray");

    game.place(48, 200);
    game.wait(1000);
    EXPECT_EQ(game.player().y, 320);
}
