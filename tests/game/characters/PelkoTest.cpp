/*
 * Drives Pelko through small test levels with simulated keys and compares his movement, poses,
 * size changes, death and fireballs with fixed numbers. A test builds a level, presses or holds
 * keys, lets game time pass with wait or waitUntil, and then reads the player's fields directly. A
 * pressed key stays down until it is released, so later steps often rely on keys pressed much
 * earlier. Positions are absolute: tiles are 32 wide, the floor lies at y 416, and a smaller y is
 * higher.
 */
#include "characters/Pelko.h"

#include "game/characters/Sparring.h"
#include "ground/Brick.h"
#include "pickups/Vine.h"
#include "projectiles/PelkoFireBall.h"
#include "utils/Strings.h"

#include <gtest/gtest.h>

#include <set>

using namespace drov;
using namespace drov::sparring;

namespace {

// Returns with Right, and Attack when running, still held down, so a caller that wants him to stop
// or turn must release them. A walk has settled at vx 150 by then; on the sea floor vx is 90 even
// with Attack held.
void getUpToSpeed(Playtest& game, bool running)
{
    game.press(Key::Right);
    if (running)
        game.press(Key::Attack);
    game.wait(900);
}

}

TEST(Pelko, GathersSpeedToAWalkOrARunAndEasesBack)
{
    Flat game("pelko");
    game.press(Key::Right);
    game.wait(250);
    EXPECT_NEAR(game.player().vx, 100, 7);
    game.wait(500);
    EXPECT_EQ(game.player().vx, 150);

    // hold lets go of the key when its time is up, while Right stays down. The readings therefore
    // follow the fall from a run to a walk: 300, about 230 after 100, and 150 again by 600.
    game.hold(Key::Attack, 500);
    EXPECT_EQ(game.player().vx, 300);
    game.wait(100);
    EXPECT_NEAR(game.player().vx, 230, 12);
    game.wait(500);
    EXPECT_EQ(game.player().vx, 150);

    game.release(Key::Right);
    game.wait(400);
    EXPECT_NEAR(game.player().vx, 45, 3);
    game.wait(100);
    EXPECT_EQ(game.player().currentLabel(), "stand_1");
}

TEST(Pelko, WalksThroughAllThreeStepsAndNoOtherFrame)
{
    for (const int power : {1, 2, 3}) {
        Flat game("pelko", power);
        getUpToSpeed(game, true);
        std::set<std::string> seen;
        // Comparing whole sets fails both when a step is missed and when a foreign frame slips in.
        // For power 2 the set must be exactly walk-1_2, walk-2_2 and walk-3_2.
        for (int frame = 0; frame < 30; ++frame) {
            game.wait(Playtest::FRAME);
            seen.insert(game.player().currentFrameLabel());
        }
        const std::string suffix = "_" + std::to_string(power);
        EXPECT_EQ(seen, (std::set{"walk-1" + suffix, "walk-2" + suffix, "walk-3" + suffix}));
    }
}

TEST(Pelko, SkidsUntilHisMotionHasTurned)
{
    Flat game("pelko");
    getUpToSpeed(game, true);
    game.release(Key::Right);
    game.press(Key::Left);
    // Taken before any time passes with Left held, so that the whole skid is measured: he already
    // faces left after 100, yet the skid ends about 20 to the right of this point.
    const double from = game.player().x;
    game.wait(100);
    EXPECT_EQ(game.player().currentLabel(), "skid_1");
    EXPECT_EQ(game.player().scaleX, -1);

    // The wait ends as soon as the skid does, so vx and x are read at the turn itself and not
    // after he has walked back to the left.
    ASSERT_TRUE(game.waitUntil([&] { return game.player().cState != Pelko::ST_SKID; }, 200));
    EXPECT_LT(game.player().vx, 0);
    EXPECT_NEAR(game.player().x - from, 20, 3);
}

TEST(Pelko, JumpsHigherTheLongerJumpIsHeld)
{
    const struct {
        int framesHeld;
        double height;
    } cases[] = {{1, 43}, {10, 101}, {40, 136}};
    for (const auto& c : cases) {
        Flat game("pelko");
        game.press(Key::Jump);
        // followLeap runs the callback before it waits out the frame, so a release at frame 1
        // comes after exactly one frame with the key down.
        const Leap leap = followLeap(game, [&](int frame) {
            if (frame == c.framesHeld)
                game.release(Key::Jump);
        });
        EXPECT_NEAR(leap.height, c.height, 2) << c.framesHeld;
    }
}

TEST(Pelko, ReachesWhatTheLevelsAreBuiltFor)
{
    // Reach is height, then distance. Jump is not released here, so these are full leaps: 136 up
    // and 135 across from a walk, 169 and 295 from a run.
    const struct {
        bool running;
        Leap reach;
    } cases[] = {{false, {136, 135}}, {true, {169, 295}}};
    for (const auto& c : cases) {
        Flat game("pelko");
        getUpToSpeed(game, c.running);
        game.press(Key::Jump);
        const Leap leap = followLeap(game);
        EXPECT_NEAR(leap.height, c.reach.height, 1.5);
        EXPECT_NEAR(leap.distance, c.reach.distance, 6);
    }
}

TEST(Pelko, RunsOverAGapOfOneTileButWalksIntoIt)
{
    // A gap at column 10 covers x 320 to 352, and the one at column 5 covers 160 to 192. The last
    // floor has a gap of two tiles, 320 to 384, which even a run must not carry him over.
    const struct {
        const char* floor;
        bool running;
        bool crosses;
    } cases[] = {{"########## #########", true, true},
                 {"##### ##############", true, true},  // reached before he is at full speed
                 {"########## #########", false, false},
                 {"##########  ########", true, false}};
    for (const auto& c : cases) {
        // Wherever in a step he comes to the edge.
        for (int headStart = 0; headStart < 5; ++headStart) {
            Playtest game({" P", c.floor});
            game.place(48 + headStart, FLOOR);
            getUpToSpeed(game, c.running);
            // x 420 lies beyond the far edge of the widest gap, so the wait ends either with him
            // across or with him dead.
            game.waitUntil([&] { return game.player().x > 420 || game.player().dead; });
            EXPECT_EQ(game.player().dead, !c.crosses) << c.floor << headStart;
        }
    }
}

TEST(Pelko, CrouchesOnlyWhenGrownAndThenSlidesToAStop)
{
    for (const int power : {1, 2}) {
        Flat game("pelko", power);
        getUpToSpeed(game, false);
        game.press(Key::Down);
        game.wait(600);
        // Right is still held, so a small Pelko simply walks on at 150 with his height of 28. A
        // grown one comes to rest despite the key and shrinks from 56 to 30.
        EXPECT_EQ(game.player().vx, power == 1 ? 150 : 0);
        EXPECT_EQ(game.player().hHeight, power == 1 ? 28 : 30);
    }
}

TEST(Pelko, SlidesUnderALowRoofAndIsEasedOutWhenHeStandsUp)
{
    // The roof covers x 320 to 416 and leaves one tile, 32, above the floor. Crouched at 30 he
    // fits beneath it; standing at 56 he does not.
    Playtest game({"          ###", " P", "####################"}, "pelko", 2);
    getUpToSpeed(game, true);
    game.waitUntil([&] { return game.player().x > 290; });
    game.release(Key::Right);
    game.hold(Key::Down, 1000);
    EXPECT_GT(game.player().x, 350);

    // Down is up again by now, so he stands up beneath the roof. He must be moved out sideways,
    // with his right edge back at 320 or less, and not be pushed off the floor.
    game.wait(1000);
    EXPECT_LE(game.player().hRht, 320);
    EXPECT_EQ(game.player().y, FLOOR);
}

TEST(Pelko, SwimsInStrokesUpToTheSurface)
{
    Flat game("pelko", 1, "water");
    getUpToSpeed(game, true);
    EXPECT_EQ(game.player().vx, 90);

    game.press(Key::Jump);
    // Read without a wait in between: the stroke takes effect with the key press itself.
    EXPECT_EQ(game.player().vy, -200);
    EXPECT_EQ(game.player().currentLabel(), "paddleSlowStart_1");
    game.wait(400);
    EXPECT_EQ(game.player().cState, Pelko::ST_JUMP);
    EXPECT_EQ(game.player().vx, 150) << "there is no running in water";

    double highest = FLOOR;
    // A stroke needs a fresh press, hence the release first. hTop is tracked at its smallest
    // because the strokes may leave him bobbing; his head must get above y 64 but not as far as
    // 30.
    for (int stroke = 0; stroke < 30; ++stroke) {
        game.release(Key::Jump);
        game.press(Key::Jump);
        game.wait(150);
        highest = std::min(highest, game.player().hTop);
    }
    EXPECT_LT(highest, 64);
    EXPECT_GT(highest, 30);
}

TEST(Pelko, IsSafeFromSquidOnlyOnTheSeaFloor)
{
    for (const bool swimming : {false, true}) {
        Flat game("pelko", 1, "water");
        // Lifts him off the sea floor but leaves him close enough to touch the target, which is
        // put at floor height in both cases.
        if (swimming)
            game.hold(Key::Jump, 50);
        putTarget(game, game.player().x)->sparesSeaFloor = true;
        game.wait(100);
        EXPECT_EQ(game.player().dead, swimming);
    }
}

TEST(Pelko, GrowsAndShrinksDuringAFreeze)
{
    Flat game("pelko");
    powerUp(game);
    // The change takes about 1000. Just before its end the pose is already the grown one while
    // pState still holds the old value, and only afterwards do pState and the height follow.
    game.wait(950);
    EXPECT_EQ(game.player().pState, 1);
    EXPECT_EQ(game.player().currentLabel(), "stand_2");
    game.wait(100);
    EXPECT_EQ(game.player().pState, 2);
    EXPECT_EQ(game.player().hHeight, 56);

    game.press(Key::Down);
    game.wait(50);
    hurt(game);
    game.wait(950);
    EXPECT_EQ(game.player().pState, 2);
    // The same lag while shrinking: the pose is small, pState is still 2. Down stays held, yet he
    // ends up standing, because he cannot crouch when small.
    EXPECT_EQ(game.player().currentLabel(), "crouch_1");
    game.wait(100);
    EXPECT_EQ(game.player().currentLabel(), "stand_1");
    EXPECT_TRUE(game.player().takeNoDamage);
}

TEST(Pelko, AHitInMidThrowLeavesTheCubInAPoseThatHeHas)
{
    const struct {
        std::optional<Key> held;
        const char* pose;
    } cases[] = {{{}, "stand_1"}, {Key::Jump, "jump_1"}, {Key::Right, "walk-"}};
    for (const auto& c : cases) {
        Flat game("pelko", 3);
        if (c.held)
            game.press(*c.held);
        game.wait(200);
        game.tap(Key::Attack);
        // Leaving out the first letter matches both "shoot" and "Shoot" within a label. The check
        // makes sure that the hit really lands during the throw.
        ASSERT_TRUE(contains(game.player().currentLabel(), "hoot"));
        hurt(game);
        game.wait(950);
        EXPECT_TRUE(game.player().currentLabel().starts_with(c.pose)) << game.player().currentLabel();
    }
}

TEST(Pelko, KeepsHisHoldOnAVineWhileHeChangesSize)
{
    for (const int power : {1, 2}) {
        OnVine game("pelko", power);
        ASSERT_EQ(game.player().cState, Pelko::ST_VINE);
        (power == 1 ? powerUp : hurt)(game);
        game.wait(1100);
        const double before = game.player().y;
        game.hold(Key::Up, 200);
        EXPECT_NEAR(before - game.player().y, 26, 3);
    }
}

TEST(Pelko, AVineTouchedInTheSameStepDoesNotCallOffHisChangeOfSize)
{
    for (const int power : {1, 2}) {
        OnVine game("pelko", power);
        game.tap(Key::Right);
        game.hold(Key::Right, 300);
        ASSERT_NE(game.player().cState, Pelko::ST_VINE);

        (power == 1 ? powerUp : hurt)(game);
        game.player().ny = 250;
        // Hitting the vine by a direct call, with no wait after the size change began, puts both
        // into the same step without depending on where he happens to be.
        game.player().hit(game.first<Vine>(), Side::Neutral);
        game.wait(4000);
        // 3 - power is the other size: 1 becomes 2 and 2 becomes 1. By now alpha must also be back
        // at 1.
        EXPECT_EQ(game.player().pState, 3 - power);
        EXPECT_EQ(game.player().alpha, 1);
    }
}

TEST(Pelko, HangsThenLeapsOffTheStageWhenHeDies)
{
    Flat game("pelko");
    hurt(game);
    // He is still on the floor at 230, near y 316 at 660, and below 480 by 2160, so the three
    // readings catch the pause, the leap and the fall.
    game.wait(230);
    EXPECT_EQ(game.player().currentLabel(), "die_1");
    EXPECT_EQ(game.player().y, FLOOR);
    game.wait(430);
    EXPECT_NEAR(game.player().y, FLOOR - 100, 4);
    game.wait(1500);
    EXPECT_GT(game.player().y, 480);
    EXPECT_EQ(game.timesHeard("PelkoDieSnd"), 1);
}

TEST(PelkoFireBall, NeedsPowerThreeAFreeHandAndRoomForTwo)
{
    const struct {
        int power;
        bool crouching;
        int thrown;
    } cases[] = {{1, false, 0}, {2, false, 0}, {3, true, 0}, {3, false, 2}};
    for (const auto& c : cases) {
        Flat game("pelko", c.power);
        if (c.crouching)
            game.press(Key::Down);
        // Four presses in quick succession while the first balls are still out: at power 3 only
        // two of them may throw.
        for (int press = 0; press < 4; ++press) {
            game.wait(50);
            game.tap(Key::Attack);
        }
        EXPECT_EQ(game.count<PelkoFireBall>(), c.thrown) << c.power;
    }
}

TEST(PelkoFireBall, SkipsAlongTheFloorAndBurstsOnABrickWithoutBreakingIt)
{
    Playtest game({"             B", " P           B", "#"}, "pelko", 3);
    game.wait(100);
    game.tap(Key::Attack);
    // Held through share because its fields are still read after it has been destroyed.
    const auto ball = share(game.first<PelkoFireBall>());
    EXPECT_EQ(ball->vx, 475);

    // The two waits find the top of the first hop: vy goes below zero at the bounce and is no
    // longer negative at the peak, where the lower edge is about 27 above the floor.
    ASSERT_TRUE(game.waitUntil([&] { return ball->vy < 0; }));
    ASSERT_TRUE(game.waitUntil([&] { return ball->vy >= 0; }));
    EXPECT_NEAR(FLOOR - ball->hBot, 27, 3);

    ASSERT_TRUE(game.waitUntil([&] { return ball->cState == PelkoFireBall::ST_DESTROY; }));
    // The bricks stand in column 13, so their near side is at 13 * 32 = 416.
    EXPECT_NEAR(ball->hRht, 416, 8);
    game.wait(300);
    EXPECT_TRUE(ball->destroyed);
    EXPECT_TRUE(game.heard("GameHitCeilingSnd"));
    EXPECT_EQ(game.count<Brick>(), 2);
}

TEST(PelkoFireBall, IsSpentOnTheFirstEnemyEvenIfThatIsProofAgainstIt)
{
    for (const bool proof : {false, true}) {
        Flat game("pelko", 3);
        // The targets nearly coincide, so a ball that survived the first would also hurt the
        // second. With 1000 health each, a hit of 250 shows as damage and does not kill.
        const auto first = putTarget(game, 120);
        const auto second = putTarget(game, 122);
        first->bulletProof = proof;
        game.hold(Key::Attack, 500);
        EXPECT_EQ(first->damage(), proof ? 0 : 250);
        EXPECT_EQ(second->damage(), 0);
        EXPECT_EQ(game.heard("GameHitCeilingSnd"), proof);
    }
}

TEST(PelkoFireBall, AStrokeInMidThrowIsNotUndone)
{
    Flat game("pelko", 3, "water");
    game.tap(Key::Attack);
    // The stroke begins during the throw and is looked at 150 later; its pose must not have been
    // replaced by the one from before the throw.
    game.hold(Key::Jump, 150);
    EXPECT_TRUE(game.player().currentLabel().starts_with("paddleSlow")) << game.player().currentLabel();
}

TEST(PelkoFireBall, AThrowAtThePoleOrAPipeLeavesHimWalkingAsUsual)
{
    const TestArea pole{.rows = {" P    F           E", std::string(24, '#')}};
    const TestArea pipe{.rows = {"      #", " P   >#", "#"},
                        .legend = {{'>', {.object = "pipeTransporterGlobalHorz&&pTransDest=a&&number=1"}}}};
    // Each case starts him beside the pole or the pipe mouth and throws as he moves into it. The
    // pole needs the longer wait, since he slides down before he walks.
    const struct {
        const TestArea& area;
        Point from;
        LevObj::State sequence;
        double thenFor;
    } cases[] = {{pole, {196, 300}, Pelko::ST_FLAG_SLIDE, 2500}, {pipe, {180, FLOOR}, Pelko::ST_PIPE, 200}};
    for (const auto& c : cases) {
        Playtest game(c.area, "pelko", 3);
        game.wait(100);
        game.place(c.from.x, c.from.y);
        game.press(Key::Right);
        game.hold(Key::Attack, 50);
        ASSERT_EQ(game.player().cState, c.sequence);
        game.wait(c.thenFor);
        EXPECT_TRUE(game.player().currentLabel().starts_with("walk-")) << game.player().currentLabel();
    }
}
