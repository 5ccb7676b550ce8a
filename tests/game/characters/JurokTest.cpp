/*
 * Plays short scripted scenes with Jurok and checks his somersault, wall climbing, death and
 * weapons. A scene builds a fresh Playtest from a drawn map, moves time on by sending keys and
 * waiting, then reads the live player, enemies, bricks and stars. The climbing scenes start from
 * grab(), which has to succeed before anything later means much. Scenes with stars go through
 * awaitStar(), since a throw takes a moment to produce one. Lives, coins and the playing state are
 * read from the shared managers.
 */
#include "characters/Jurok.h"
#include "enemies/Trudgel.h"
#include "ground/Brick.h"
#include "ground/Platform.h"
#include "managers/GameStateManager.h"
#include "managers/StatManager.h"
#include "support/Playtest.h"

#include <gtest/gtest.h>

using namespace drov;

namespace {

constexpr double FRAME = Playtest::FRAME;
// Just above the half second that a big star needs: 520 ms is enough and 480 ms is not, so 550
// leaves a small margin.
constexpr double CHARGE = 550;  // ms

const TestArea OPEN_GROUND{.rows = {"       P", "########"}};

/// A wall from the floor up to y 192, with its left side at x 224.
const TestArea WALL{.rows = {"       ###", "       ###", "       ###", "       ###", "       ###",
                             "       ###", "     P ###", "##########"}};
// Smaller y is higher up. The floor lies at 416, and seven tiles of 32 above it give 416 - 224 =
// 192.
constexpr double WALL_TOP = 192;

bool clinging(Playtest& game)
{
    return game.player().cState == Jurok::ST_CLIMB;
}

/// Jumps to the right, and lets go of the keys once it holds on.
bool grab(Playtest& game)
{
    game.wait(100);
    game.tap(Key::Jump);
    game.wait(100);
    game.press(Key::Right);
    const bool grabbed = game.waitUntil([&] { return clinging(game); }, 1000);
    game.release(Key::Right);
    return grabbed;
}

// The star appears some time after the key press, hence the wait of up to 200 ms. The reference is
// good for a star still in flight; a scene that reads it after its destruction wraps it in
// share().
JurokProjectile& awaitStar(Playtest& game)
{
    game.waitUntil([&] { return game.count<JurokProjectile>() > 0; }, 200);
    return game.first<JurokProjectile>();
}

}

TEST(Jurok, SomersaultsAsHighAndFarAsTheLevelsAssumeOnAMereTap)
{
    Playtest game(OPEN_GROUND, "jurok");
    game.press(Key::Right);
    game.wait(100);
    // Taken while he is already running, so height and distance are measured from the point of
    // take-off.
    const Point start{game.player().x, game.player().y};
    // The key is let go at once, yet the full 100 px follow: his height does not depend on how
    // long jump is held.
    game.tap(Key::Jump);
    game.wait(350);
    EXPECT_TRUE(game.player().currentLabel().starts_with("flip"));
    EXPECT_NEAR(start.y - game.player().y, 100, 2);
    game.wait(70);
    EXPECT_EQ(game.player().currentLabel(), "fall_1");
    ASSERT_TRUE(game.waitUntil([&] { return game.player().onGround; }));
    EXPECT_NEAR(game.player().x - start.x, 142, 4);
}

TEST(JurokClimbing, GrabsOnlyInTheAirAndNeverTheEdgeOfTheMap)
{
    Playtest game(WALL, "jurok");
    game.hold(Key::Right, 500);
    // Pushing against the wall from the floor is not enough.
    EXPECT_FALSE(clinging(game));
    // Right is no longer held here, so this jump goes up beside the wall without a key towards it,
    // and he must not take hold.
    game.tap(Key::Jump);
    EXPECT_FALSE(game.waitUntil([&] { return clinging(game); }, 1000));

    // The run is long enough to reach the left edge of the map, and Left stays down, so the edge
    // gets the same push that would make him grab a wall.
    game.press(Key::Left);
    game.wait(1500);
    game.tap(Key::Jump);
    EXPECT_FALSE(game.waitUntil([&] { return clinging(game); }, 1000));
}

TEST(JurokClimbing, ClimbsToTheTopVaultsOntoItAndClimbsDownToTheFloor)
{
    Playtest game(WALL, "jurok");
    ASSERT_TRUE(grab(game));
    // Climbing down ends by itself at the floor, where he stands again and can jump for a second
    // grab.
    game.hold(Key::Down, 1500);
    EXPECT_TRUE(game.player().onGround);

    ASSERT_TRUE(grab(game));
    const double start = game.player().y;
    game.wait(500);
    // Without a key he hangs still; an exact match rules out even a slow slide.
    EXPECT_EQ(game.player().y, start);
    game.hold(Key::Up, 500);
    // 60 px in 500 ms is a climbing speed of 120 px per second.
    EXPECT_NEAR(start - game.player().y, 60, 2);
    game.hold(Key::Up, 2000);
    // The climb stops by itself with his head 20 px above the edge, at about y 172, so he still
    // has a hold on the wall.
    EXPECT_NEAR(game.player().hTop + 20, WALL_TOP, 2);

    game.press(Key::Right);
    game.tap(Key::Jump);
    // Taking hold again also ends the wait, so a vault that falls back fails at once on the height
    // below.
    ASSERT_TRUE(game.waitUntil([&] { return game.player().onGround || clinging(game); }));
    EXPECT_EQ(game.player().y, WALL_TOP);
}

// The wall is on his right, so Left points away from it. Below the top, jump alone does nothing,
// Left leaps off at -300 and Down merely lets go with no speed. At the top, jump alone becomes the
// vault at -430, while Left still gives the ordinary leap.
TEST(JurokClimbing, WhatJumpDoesOnAWallDependsOnTheHeldKeyAndOnTheHeight)
{
    const struct {
        bool atTop;
        std::optional<Key> held;
        bool letsGo;
        double vy;
    } cases[] = {
        {false, {}, false, 0},  {false, Key::Left, true, -300}, {false, Key::Down, true, 0},
        {true, {}, true, -430}, {true, Key::Left, true, -300},
    };
    for (const auto& c : cases) {
        Playtest game(WALL, "jurok");
        ASSERT_TRUE(grab(game));
        // Two seconds reach the top from any height he grabs at; 100 ms move him about 12 px and
        // leave him well below it.
        game.hold(Key::Up, c.atTop ? 2000 : 100);
        game.wait(FRAME);
        if (c.held)
            game.press(*c.held);
        game.press(Key::Jump);
        // The pointer difference prints the index of the failing row.
        EXPECT_EQ(clinging(game), !c.letsGo) << &c - cases;
        EXPECT_EQ(game.player().vy, c.vy) << &c - cases;
    }
}

TEST(JurokClimbing, ClimbsIntoACeilingWithoutASoundOrABump)
{
    Playtest game(
        {"      ?#", "       #", "       #", "       #", "       #", "       #", "     P #", "########"},
        "jurok");
    ASSERT_TRUE(grab(game));
    game.hold(Key::Up, 2000);
    EXPECT_TRUE(clinging(game));
    // The block above him fills y 192 to 224, so its underside is at 7 * 32 = 224 and his head
    // stops exactly there.
    EXPECT_EQ(game.player().hTop, 7 * TILE_SIZE);
    EXPECT_FALSE(game.heard("GameHitCeilingSnd"));
    // A bump from below could have paid out a coin; climbing against the block must not count as
    // one.
    EXPECT_EQ(statMngr().numCoins(), 0);
}

TEST(JurokClimbing, TakesHoldOfTheNextBrickWhenItsOwnBreaksAndFallsWhenThereIsNone)
{
    for (const bool more : {true, false}) {
        // Puts solid ground directly above and below the brick, or leaves the brick alone in the
        // air.
        const std::string rest = more ? "       #" : "";
        Playtest game({rest, "       B", rest, "", "", "     P  ", "########"}, "jurok");
        ASSERT_TRUE(grab(game));
        // A brick has 34 health, so 100 breaks it in one hit.
        game.first<Brick>().hitByAttack(100);
        game.wait(100);
        EXPECT_EQ(game.count<Brick>(), 0);
        EXPECT_EQ(clinging(game), more);
    }
}

TEST(JurokClimbing, RidesTheSideOfAPlatformAndVaultsOntoIt)
{
    Playtest game(TestArea{.rows = {"        Z", "", "", "  P", "###"},
                           .legend = {{'Z', {.object = "platform&&type=waveHorizontal&&width=6"}}}},
                  "jurok");
    // A live reference: the platform keeps moving, and the later checks compare with where it is
    // by then.
    const Platform& platform = game.first<Platform>();
    // Puts him in the air beside the left side and a little low, so that Right makes him catch it
    // as he falls.
    game.place(platform.hLft - 20, platform.hMidY + 20);
    game.press(Key::Right);
    ASSERT_TRUE(game.waitUntil([&] { return clinging(game); }, 300));
    game.hold(Key::Up, 3000);
    EXPECT_TRUE(clinging(game));
    // After three seconds of riding, his right side still touches the platform's left side, so he
    // is carried along with it. Up has stopped him level with its middle rather than at its top
    // edge.
    EXPECT_NEAR(game.player().hRht, platform.hLft, 0.01);
    EXPECT_NEAR(game.player().hMidY, platform.hMidY, 0.01);

    game.tap(Key::Jump);
    EXPECT_TRUE(game.waitUntil([&] { return game.player().onPlatform; }, 1000));
}

TEST(Jurok, DyingOnAWallKnocksItOffAndTheLifeIsLostAfterTheLanding)
{
    Playtest game(WALL, "jurok", 3);
    ASSERT_TRUE(grab(game));
    const int lives = statMngr().numLives();
    const double start = game.player().x;
    game.player().die();
    // The sound comes with the landing, not with the call to die(), so the time until the life is
    // lost is counted from here.
    ASSERT_TRUE(game.waitUntil([&] { return game.heard("JurokDieSnd"); }, 2000));
    EXPECT_TRUE(game.player().onGround);
    // He is thrown to the left, away from the wall.
    EXPECT_LT(game.player().x, start - 80);
    EXPECT_EQ(game.player().currentLabel(), "takeDamage_1");
    // Brackets the moment: the life is still there 3750 ms after the sound and gone by 3850.
    game.wait(3750);
    EXPECT_EQ(statMngr().numLives(), lives);
    game.wait(100);
    EXPECT_EQ(statMngr().numLives(), lives - 1);
}

TEST(JurokWeapons, ASwingCutsOnceByPowerStateAndLeavesTheEnemyWalking)
{
    const struct {
        int power;
        bool crouching;
        int damage;
    } cases[] = {{1, false, 40}, {2, true, 50}, {3, false, 60}};
    for (const auto& c : cases) {
        Playtest game({" P    t", "#######"}, "jurok", c.power);
        const Trudgel& enemy = game.first<Trudgel>();
        if (c.crouching)
            game.press(Key::Down);
        ASSERT_TRUE(game.waitUntil([&] { return enemy.hLft - game.player().x < 50; }));
        // 200 ms is far below the charge time, so letting go cannot add a big star to the damage.
        game.hold(Key::Attack, 200);
        EXPECT_EQ(enemy.health(), 100 - c.damage);
        EXPECT_FALSE(enemy.stunned);
        EXPECT_EQ(game.timesHeard("JurokDamageEnemySnd"), 1);
        EXPECT_EQ(game.player().cState, c.crouching ? "crouch" : "stand");
    }
}

TEST(JurokWeapons, ASmallStarPassesPlainGroundAndIsSpentOnABrick)
{
    Playtest game({"    # BB", " P  # BB", "########"}, "jurok");
    game.wait(100);
    game.tap(Key::Special);
    const JurokProjectile& star = awaitStar(game);
    EXPECT_EQ(star.vx, 600);
    // He throws from 42 px above the floor at 416.
    EXPECT_EQ(star.y, 416 - 42);
    game.wait(400);
    EXPECT_EQ(game.count<JurokProjectile>(), 0);
    // Adding up all four bricks makes it irrelevant which one was struck: 136 - 25 = 111 means a
    // single hit of 25.
    int health = 0;
    for (const Brick* brick : game.all<Brick>())
        health += brick->health();
    EXPECT_EQ(health, 4 * 34 - 25);
}

TEST(JurokWeapons, ThrowsFromAWallEitherWayWithoutLettingGo)
{
    for (const bool backwards : {false, true}) {
        Playtest game(WALL, "jurok");
        ASSERT_TRUE(grab(game));
        if (backwards)
            game.press(Key::Left);
        game.tap(Key::Special);
        // Jump arrives during the throw. With Left held it would normally make him leap off, but
        // the throw has to hold him on the wall.
        game.tap(Key::Jump);
        EXPECT_EQ(awaitStar(game).vx, backwards ? -600 : 600);
        game.wait(200);
        EXPECT_EQ(game.player().currentLabel(), "climbStop_1");
    }
}

TEST(JurokWeapons, TheBigStarNeedsAPowerUpAndHalfASecond)
{
    // The rows close in on the threshold of 500 ms from both sides. Power state 1 gets no big star
    // even after 600.
    const struct {
        int power;
        double held;
        bool thrown;
    } cases[] = {{1, 600, false}, {2, 480, false}, {2, 520, true}, {3, 520, true}};
    for (const auto& c : cases) {
        Playtest game(OPEN_GROUND, "jurok", c.power);
        game.wait(100);
        game.hold(Key::Attack, c.held);
        game.wait(100);
        EXPECT_EQ(game.heard("JurokThrowBigStarSnd"), c.thrown) << c.power << ' ' << c.held;
    }
}

TEST(JurokWeapons, TheBigStarSwingsOutThroughBricksAndItsCatchBeginsTheChargeAnew)
{
    // He stands at x 240. The star turns back about 189 px further on, near 429, beyond the bricks
    // at 320 and 384 but short of the one at 544, so one brick is left.
    Playtest game({"          B B    B", "       P          ", "##################"}, "jurok", 2);
    game.wait(100);
    game.hold(Key::Attack, CHARGE);
    // Shared, because the star is still read after the catch has destroyed it.
    const auto star = share(awaitStar(game));
    game.wait(200);
    // Pressed during the flight and held past the catch. The 400 ms after the catch are too short
    // for a new charge, so letting go throws nothing; time counted from this press would include
    // the rest of the flight as well.
    game.press(Key::Attack);
    double farthest = 0;
    ASSERT_TRUE(game.waitUntil([&] {
        farthest = std::max(farthest, star->x - game.player().x);
        return star->destroyed;
    }));
    EXPECT_NEAR(farthest, 189, 10);
    EXPECT_EQ(game.count<Brick>(), 1);

    game.wait(400);
    game.release(Key::Attack);
    game.wait(100);
    EXPECT_EQ(game.timesHeard("JurokThrowBigStarSnd"), 1);
}

TEST(JurokWeapons, TheBigStarHitsAnEnemyOnceOnEachPass)
{
    Playtest game({" P         t", "############"}, "jurok", 2);
    const Trudgel& enemy = game.first<Trudgel>();
    game.press(Key::Down);
    game.press(Key::Attack);
    // Within 140 px the enemy is inside the star's reach of about 189, so the star passes it going
    // out and again coming back, for 40 each time.
    ASSERT_TRUE(game.waitUntil([&] { return enemy.x - game.player().x < 140; }));
    game.release(Key::Attack);
    const auto star = share(awaitStar(game));
    ASSERT_TRUE(game.waitUntil([&] { return star->destroyed; }));
    EXPECT_EQ(enemy.health(), 100 - 2 * 40);
}

TEST(JurokWeapons, LettingGoOfAChargeWhileHurtThrowsNothing)
{
    Playtest game({" P    t", "#######"}, "jurok", 3);
    game.press(Key::Attack);
    // Play stops while he is being hurt, and the key is let go in that pause. The charge must be
    // dropped, not kept and thrown when play resumes.
    ASSERT_TRUE(game.waitUntil([&] { return !gsMngr().playing(); }));
    game.release(Key::Attack);
    ASSERT_TRUE(game.waitUntil([&] { return gsMngr().playing(); }));
    game.wait(500);
    EXPECT_FALSE(game.heard("JurokThrowBigStarSnd"));
    EXPECT_EQ(game.player().currentLabel(), "stand_1");
}
