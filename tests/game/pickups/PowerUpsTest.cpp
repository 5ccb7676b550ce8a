/*
 * Watches how a mushroom and a star move once they have left their block. release() gets the item
 * out by a real jump and then parks the player behind the wall, since a touch would collect it.
 * The tests steer the situation by setting positions and speeds, and record the highest and lowest
 * points with Extent.
 */
#include "pickups/PowerUps.h"
#include "game/enemies/Arena.h"

using namespace drov;
using namespace drov::arena;

namespace {

constexpr double BLOCK_TOP = 288;

/// Bumps the block overhead, gives its item as it starts to rise, and takes the player out of its way.
template <typename Item>
Item& release(Playtest& game)
{
    game.hold(Key::Jump, 300);
    game.waitUntil([&] { return game.count<Item>() > 0; });
    game.place(48, FLOOR);
    return game.first<Item>();
}

}

TEST(Mushroom, RisesWalksOffHopsWhenBumpedAndTurnsAtAWall)
{
    Playtest game({"    MB     ", "", "", "  # P     #", "###########"});
    auto& mushroom = release<Mushroom>(game);
    EXPECT_NEAR(timeUntil(game, [&] { return mushroom.vx > 0; }), 800, 40);
    EXPECT_EQ(mushroom.y, BLOCK_TOP);

    game.wait(100);
    // After 100 ms at speed 120 the mushroom has gone about 12 and reaches over the neighbouring
    // block B, whose middle is 176. The player is put under that block and thrown upwards at it.
    game.place(176, BLOCK_TOP + 80);
    game.player().vy = -400;
    Extent height;
    watch(game, 400, [&] { height.add(mushroom.y); });
    EXPECT_NEAR(BLOCK_TOP - height.min, 35, 6);
    // The bump lifts the mushroom but leaves its walk as it was.
    EXPECT_EQ(mushroom.vx, 120);

    game.place(48, FLOOR);
    ASSERT_TRUE(game.waitUntil([&] { return mushroom.vx < 0; }));
    // The wall is in column 10, so its left side is at 320.
    EXPECT_NEAR(mushroom.hRht, 320, 1);
    EXPECT_EQ(mushroom.y, FLOOR);
}

TEST(Star, KeepsBouncingAsHighAsTheCeilingLetsIt)
{
    for (const bool roofed : {false, true}) {
        const std::string wall = "  #           #";
        Playtest game({wall, wall, wall, "  # S         #", roofed ? "  #   #########" : wall, wall,
                       "  # P         #", "###############"});
        auto& star = release<Star>(game);
        game.wait(1500);
        // Starts the star just above the floor and without speed, so that what follows is its own
        // bounce and not the fall from the block.
        star.moveTo(300, FLOOR - 1);
        star.vy = 0;

        Extent foot;
        Extent top;
        watch(game, 1000, [&] {
            foot.add(star.y);
            top.add(star.hTop);
        });
        EXPECT_EQ(foot.max, FLOOR);
        if (roofed)
            EXPECT_NEAR(top.min, FLOOR - 2 * TILE_SIZE, 1);
        else
            EXPECT_NEAR(FLOOR - foot.min, 89, 8);
    }
}
