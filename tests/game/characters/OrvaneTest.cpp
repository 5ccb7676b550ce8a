/*
 * Checks Orvane's jumps and somersaults, his ball form, and his beams and bombs. curlUp() leads
 * into the scenes on the ground that need the ball, in which attack lays bombs instead of firing
 * beams. followLeap() plays a jump through to its end, can call back on each frame to change keys
 * or inspect him, and returns height and distance. Targets from the sparring helpers record
 * damage, so a weapon's reach and number of hits can be read from them.
 */
#include "characters/Orvane.h"

#include "game/characters/Sparring.h"
#include "ground/Brick.h"
#include "managers/StatManager.h"
#include "projectiles/OrvaneBomb.h"
#include "projectiles/OrvaneGuts.h"
#include "projectiles/OrvaneShot.h"

#include <gtest/gtest.h>

using namespace drov;
using namespace drov::sparring;

namespace {

// A tap is enough: he stays a ball after Down is released. The wait lets the curling finish before
// the scene goes on.
void curlUp(Playtest& game)
{
    game.wait(100);
    game.tap(Key::Down);
    game.wait(300);
}

bool spinning(Playtest& game)
{
    return game.player().currentLabel().starts_with("flip");
}

}

TEST(Orvane, ReachesWhatTheLevelsAreBuiltFor)
{
    Flat game("orvane");
    game.press(Key::Right);
    game.press(Key::Jump);
    const Leap leap = followLeap(game);
    EXPECT_NEAR(leap.height, 174, 1.5);
    EXPECT_NEAR(leap.distance, 212, 3);
}

TEST(Orvane, CutsAJumpShortAndStopsDeadInMidAir)
{
    Flat game("orvane");
    game.press(Key::Right);
    game.press(Key::Jump);
    const Leap leap = followLeap(game, [&](int frame) {
        // Both keys go on the same frame. The rise ends at about 61 px instead of 174, and he
        // gains only 10 px sideways, as he keeps no speed without a direction key.
        if (frame == 4) {
            game.release(Key::Jump);
            game.release(Key::Right);
        }
    });
    EXPECT_NEAR(leap.height, 61, 3);
    EXPECT_NEAR(leap.distance, 10, 0.5);
}

// The last case starts on a block at y 96, so a jump of 174 px carries him above the upper edge of
// the map. Even there a jump straight up must not turn into a somersault.
TEST(Orvane, SomersaultsOnlyAtTheTopOfAMovingJump)
{
    const struct {
        bool moving;
        double floor;
    } cases[] = {{true, FLOOR}, {false, FLOOR}, {false, 96}};
    for (const auto& c : cases) {
        Playtest game({"   #", "", "", "", "", "", "", "", "", " P", "#"}, "orvane");
        game.place(c.floor == FLOOR ? 200 : 112, c.floor);
        game.wait(100);
        if (c.moving)
            game.press(Key::Right);
        game.press(Key::Jump);
        followLeap(game, [&](int frame) {
            const double risen = c.floor - game.player().y;
            // The change comes at about 60 px of rise. Frames within 10 px of it are left out, so
            // the exact frame is not pinned down.
            if (std::abs(risen - 60) > 10) {
                EXPECT_EQ(spinning(game), c.moving && risen > 60) << frame;
            }
        });
    }
}

TEST(Orvane, AVineEndsASomersault)
{
    OnVine game("orvane", 1);
    // Takes him off the vine to the ground, so that he can jump back at it with a direction held,
    // which is what starts the somersault.
    game.tap(Key::Right);
    game.hold(Key::Right, 300);
    ASSERT_TRUE(game.waitUntil([&] { return game.player().onGround; }));
    game.press(Key::Left);
    game.press(Key::Jump);
    ASSERT_TRUE(game.waitUntil([&] { return spinning(game); }));
    ASSERT_TRUE(game.waitUntil([&] { return game.player().cState == Orvane::ST_VINE; }));

    game.release(Key::Left);
    // Letting go of the vine puts him back in the air. The plain jump picture shows that the
    // somersault did not carry on from before.
    game.hold(Key::Left, 50);
    EXPECT_EQ(game.player().currentLabel(), "jump_1");
}

TEST(Orvane, RollsThroughATunnelAndStandsUpOnlyWhereThereIsRoom)
{
    Playtest game({"   ###", " P", "#"}, "orvane");
    curlUp(game);
    // Brings him under the three blocks, where the gap is one tile, 32 px, and he needs 60 px to
    // stand. Up and jump must both leave him a ball on the floor.
    game.hold(Key::Right, 600);
    for (const Key key : {Key::Up, Key::Jump}) {
        game.hold(key, 100);
        EXPECT_EQ(game.player().cState, Orvane::ST_BALL);
        EXPECT_EQ(game.player().y, FLOOR);
    }

    game.hold(Key::Right, 600);
    // Out in the open, jump is spent on standing up, so he gets no upward speed from the same
    // press.
    game.press(Key::Jump);
    EXPECT_EQ(game.player().vy, 0) << "standing up is no jump";
    game.wait(300);
    EXPECT_EQ(game.player().currentLabel(), "stand_1");
    EXPECT_EQ(game.player().hHeight, 60);
}

TEST(Orvane, StandsUpOnTheSpotInAGapTwoTilesHigh)
{
    // The gap is 64 px high and he is 60, so he fits with 4 px to spare and must not be shifted to
    // find room.
    Playtest game({"#####", "", "  P", "#"}, "orvane");
    curlUp(game);
    game.tap(Key::Up);
    game.wait(500);
    EXPECT_EQ(game.player().currentLabel(), "stand_1");
    EXPECT_EQ(game.player().x, 80);
    EXPECT_EQ(game.player().y, FLOOR);
}

// The brick's underside is 96 px above the floor. Standing 60 px tall, he meets it after rising
// 36. At power state 3 the bump is heard but the brick holds; as a ball there is neither sound nor
// damage.
TEST(Orvane, HeadBumpsBreakBricksBelowPowerThreeAndNeverAsABall)
{
    const struct {
        int power;
        bool ball;
        bool breaks;
    } cases[] = {{1, false, true}, {2, false, true}, {3, false, false}, {1, true, false}};
    for (const auto& c : cases) {
        Playtest game({" B", "", "", " P", "#"}, "orvane", c.power);
        game.wait(100);
        game.press(Key::Jump);
        if (c.ball)
            game.tap(Key::Down);
        game.wait(1000);
        EXPECT_EQ(game.count<Brick>() == 0, c.breaks) << c.power;
        EXPECT_EQ(game.heard("GameHitCeilingSnd"), !c.ball);
    }
}

TEST(Orvane, FootstepsSoundOnlyWhileWalking)
{
    Flat game("orvane");
    game.hold(Key::Right, 700);
    game.wait(500);
    EXPECT_EQ(game.timesHeard("OrvaneStepSnd"), 4);
    curlUp(game);
    game.hold(Key::Right, 700);
    // The count has not moved on from the walk, so rolling for the same 700 ms adds no steps.
    EXPECT_EQ(game.timesHeard("OrvaneStepSnd"), 4);
}

TEST(Orvane, FliesApartAtDeath)
{
    Flat game("orvane");
    game.place(250, FLOOR);
    hurt(game);
    game.wait(600);
    EXPECT_FALSE(game.player().visible);
    ASSERT_EQ(game.count<OrvaneGuts>(), 6);
    // The outermost pieces are 98 px to either side of x 250, so they spread evenly from where he
    // was hurt, without a knockback.
    EXPECT_NEAR(game.all<OrvaneGuts>().front()->x, 348, 4);
    EXPECT_NEAR(game.all<OrvaneGuts>().back()->x, 152, 4);
    game.wait(200);
    EXPECT_EQ(game.count<OrvaneGuts>(), 0);

    // With the waits above this makes 2950 ms since the hit; the life is lost within the next 100.
    game.wait(2150);
    EXPECT_EQ(statMngr().numLives(), 3);
    game.wait(100);
    EXPECT_EQ(statMngr().numLives(), 2);
}

TEST(OrvaneShot, LeavesTheLensInEveryStance)
{
    // The lens is measured from his feet, with negative y upwards. Left mirrors it, and in a jump
    // it sits 14 px lower. Up wins over Left: the beam goes straight up and takes no sideways
    // speed.
    const struct {
        std::vector<Key> held;
        Point lens;
        Point speed;
    } cases[] = {{{}, {25, -44}, {500, 0}},
                 {{Key::Left}, {-25, -44}, {-500, 0}},
                 {{Key::Jump}, {25, -30}, {500, 0}},
                 {{Key::Up, Key::Left}, {-4, -72}, {0, -500}}};
    for (const auto& c : cases) {
        Flat game("orvane");
        for (const Key key : c.held)
            game.press(key);
        game.wait(50);
        const Point feet{game.player().x, game.player().y};
        game.tap(Key::Attack);
        const OrvaneShot& beam = game.first<OrvaneShot>();
        EXPECT_NEAR(beam.x - feet.x, c.lens.x, 0.01);
        EXPECT_NEAR(beam.y - feet.y, c.lens.y, 0.01);
        EXPECT_EQ(beam.vx, c.speed.x);
        EXPECT_EQ(beam.vy, c.speed.y);
    }
}

TEST(OrvaneShot, GainsRangeAndThenPassesWalls)
{
    // He stands at x 48. Range grows from between 112 and 172 px at power state 1 to at least 352
    // at 3. The wall starts at x 288, so the target at 400 also shows that the beam passes through
    // it.
    const struct {
        int power;
        double targetX;
        bool hit;
    } cases[] = {{1, 160, true}, {1, 220, false}, {2, 220, true}, {2, 400, false}, {3, 400, true}};
    for (const auto& c : cases) {
        Playtest game({"         #", "         #", " P       #", "#"}, "orvane", c.power);
        game.wait(100);
        const auto target = putTarget(game, c.targetX, FLOOR - 30);
        // The key stays down for a second, yet the target takes a single hit of 40, so holding
        // does not repeat the shot.
        game.hold(Key::Attack, 1000);
        EXPECT_EQ(target->damage(), c.hit ? 40 : 0) << c.power << ' ' << c.targetX;
        EXPECT_EQ(game.count<OrvaneShot>(), 0);
    }
}

TEST(OrvaneShot, WavesTakeTurnsToSwingDownAndUp)
{
    Flat game("orvane", 3);
    for (const double swing : {30, -30}) {
        game.hold(Key::Attack, 100);
        // The newest beam is the last in the list. After 100 ms the first wave is 30 px below the
        // height of the lens, the second 30 px above it.
        EXPECT_NEAR(game.all<OrvaneShot>().back()->y, FLOOR - 44 + swing, 1.5);
    }
}

TEST(Orvane, HasThreeBeamsAndThreeBombsCountedApart)
{
    Flat game("orvane", 2);
    for (int round = 0; round < 2; ++round) {
        // Up makes him stand and Down curls him up, which selects beams or bombs. Five presses
        // each go past both limits, and beams still in the air must not use up the bombs.
        for (const Key stance : {Key::Up, Key::Down}) {
            game.tap(stance);
            for (int press = 0; press < 5; ++press)
                game.tap(Key::Attack);
        }
        EXPECT_EQ(game.count<OrvaneShot>(), 3);
        EXPECT_EQ(game.count<OrvaneBomb>(), 3);
        // Lets beams and bombs run out, so the second round shows that the full number is
        // available again.
        game.wait(2500);
    }
}

TEST(OrvaneBomb, WaitsForItsFuseAndThenHitsEverythingInTheBlastOnce)
{
    Playtest game(TestArea{.rows = {" P", "B$##"}, .legend = {{'$', {"brickBrown", "coinBrown"}}}}, "orvane");
    curlUp(game);
    game.tap(Key::Attack);
    // Moves him out of the blast, so the bomb goes off without him.
    game.place(300, FLOOR);
    const auto target = putTarget(game, 72);
    game.wait(900);
    EXPECT_EQ(target->damage(), 0);
    game.wait(1000);
    EXPECT_EQ(target->damage(), 100);
    // The floor holds two bricks, one with a coin in it. After the blast one brick is left and one
    // coin has been counted.
    EXPECT_EQ(game.count<Brick>(), 1);
    EXPECT_EQ(statMngr().numCoins(), 1);
    EXPECT_EQ(game.count<OrvaneBomb>(), 0);
}

TEST(OrvaneBomb, ThrowsTheBallUpOnceAndHighEnoughForAStep)
{
    Flat game("orvane");
    curlUp(game);
    game.tap(Key::Attack);
    // He stays on top of the bomb, so its blast throws him up.
    ASSERT_TRUE(game.waitUntil([&] { return game.player().vy < 0; }, 1000));
    EXPECT_EQ(game.player().vy, -230);

    const double head = FLOOR - game.player().y;
    // followLeap() measures from where he is now, so the height already gained is added. The total
    // of 40 px clears a step of one tile, 32 px.
    EXPECT_NEAR(head + followLeap(game).height, 40, 1.5);
    EXPECT_EQ(game.player().cState, Orvane::ST_BALL);
}
