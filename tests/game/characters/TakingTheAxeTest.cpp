// The axe holds a character fast in the middle of a move, and lets it go again when the bridge has fallen.

#include "characters/Jurok.h"
#include "characters/Zintar.h"
#include "managers/GameStateManager.h"
#include "support/Playtest.h"

#include <gtest/gtest.h>

using namespace drov;

namespace {

// The middle of the axe's tile in Hall: column 16, so 16 * 32 + 16. The ledge beneath it is one
// tile above the bottom row, so its top is at 416 - 32 = 384.
constexpr double AXE_X = 528;
constexpr double AXE_FLOOR = 384;

/// A boss on its bridge, and the character on the ledge behind it. `wall` hangs over the axe's far side.
struct Hall : Playtest {
    // The three wall rows lie directly above the row with the axe, so a wall ends one tile above
    // the ledge. The default leaves them empty.
    explicit Hall(std::string_view character, const std::string& wall = "")
        : Playtest(TestLevel{.areas = {{.rows = {wall, wall, wall, "      G    /  P A",
                                                 "####________######      E", std::string(40, '#')},
                                        .legend = {{'_', {"gravokBridge"}},
                                                   {'/', {"bridgeChain"}},
                                                   {'A', {.object = "gravokAxe"}},
                                                   {'G', {.object = "enemyGravok"}}},
                                        .music = "dungeon"}},
                             .id = "1-4"},
                   character)
    {
        wait(100);
    }

    // Gives up after 2000 and returns false, so callers wrap it in ASSERT_TRUE before they look at
    // the character.
    bool reaches(std::string_view state)
    {
        return waitUntil([&] { return gsMngr().gameState() == state; }, 2000);
    }
};

TEST(TakingTheAxe, DuskoHaltsInMidStrideAndWalksOn)
{
    Hall game("dusko");
    game.press(Key::Right);
    ASSERT_TRUE(game.reaches(GameStates::FREEZE_PLAYER));
    const Clip& legs = game.player().child("legs");
    // Read as the freeze begins. Right is still held, so an unchanged frame after 250 shows that
    // the freeze stops the legs, not a missing key.
    const int step = legs.currentFrame();
    game.wait(250);
    EXPECT_EQ(legs.currentFrame(), step);

    ASSERT_TRUE(game.reaches(GameStates::WATCH));
    game.wait(250);
    EXPECT_EQ(game.player().currentLabel(), "main_1");
}

TEST(TakingTheAxe, ZintarFinishesItsSlideLyingDown)
{
    Hall game("zintar");
    // Down with a tap on Jump starts the slide that carries it into the axe. The slide must still
    // be under way, in its lying pose, 110 after the freeze has ended.
    game.press(Key::Down);
    game.tap(Key::Jump);
    ASSERT_TRUE(game.reaches(GameStates::FREEZE_PLAYER));
    ASSERT_TRUE(game.reaches(GameStates::WATCH));
    game.wait(110);
    ASSERT_EQ(game.player().cState, Zintar::ST_SLIDE);
    EXPECT_EQ(game.player().currentLabel(), "slide_1");
}

TEST(TakingTheAxe, JurokLetsGoOfTheWall)
{
    // Puts a wall in column 17, just right of the axe, from y 256 to 352. Placed at y 304, he can
    // cling to it by holding Right.
    Hall game("jurok", std::string(17, ' ') + '#');
    game.place(AXE_X, AXE_FLOOR - 80);
    game.hold(Key::Right, 150);
    ASSERT_EQ(game.player().cState, Jurok::ST_CLIMB);
    game.press(Key::Down);
    ASSERT_TRUE(game.reaches(GameStates::FREEZE_PLAYER));
    EXPECT_TRUE(game.waitUntil([&] { return game.player().onGround; }, 2000));
}

}
