/*
 * Plays Tavrin through short scenes and checks his movement, sword, sword beam, death and
 * boomerang. The scenes set up a small level, place him at exact distances, tap keys and then read
 * fields, sounds and object counts. Many checks wait for a condition first, because hits and
 * returns come at moments that depend on flight and contact. Damage is read from enemies that
 * start with 100 health, and his power decides sword strength, beam and boomerang speed.
 */
#include "enemies/Enemy.h"
#include "ground/Brick.h"
#include "managers/SoundManager.h"
#include "managers/StatManager.h"
#include "pickups/Coin.h"
#include "pickups/PowerUps.h"
#include "projectiles/TavrinBoomerang.h"
#include "projectiles/TavrinSwordProjectile.h"
#include "support/Playtest.h"

#include <gtest/gtest.h>

using namespace drov;
using namespace drov::SoundNames;

namespace {

// He stands in column 7, at x 240, which leaves the boomerang room on both sides.
const TestArea FIELD{.rows = {"       P", "#"}};

/// The first enemy, which stays where it is from now on.
Enemy& dummy(Playtest& game)
{
    // Includes the settling time, so callers can measure from the enemy at once. With vx at 0 it
    // keeps the place that their distances are worked out from.
    game.wait(100);
    Enemy& enemy = game.first<Enemy>();
    enemy.vx = 0;
    return enemy;
}

// Reports that no boomerang is left, and false if one is still out after 4000.
bool waitForCatch(Playtest& game)
{
    return game.waitUntil([&] { return game.count<TavrinBoomerang>() == 0; }, 4000);
}

}

TEST(Tavrin, GathersSpeedSlidesToAStopAndHopsLowerOnATap)
{
    Playtest game(FIELD, "tavrin");
    game.wait(100);
    game.hold(Key::Right, 100);
    EXPECT_NEAR(game.player().vx, 60, 1);
    // Follows the first hold without a wait, so he gathers speed further instead of starting over.
    // After it the key is up and vx falls from 175 to about 35 within 100.
    game.hold(Key::Right, 300);
    EXPECT_EQ(game.player().vx, 175);
    game.wait(100);
    EXPECT_NEAR(game.player().vx, 35, 1);
    game.wait(200);
    EXPECT_EQ(game.player().cState, Character::ST_STAND);

    game.tap(Key::Jump);
    game.waitUntil([&] { return game.player().vy >= 0; });
    EXPECT_NEAR(416 - game.player().y, 38, 3);
}

TEST(Tavrin, StabHitsOnceAsFarAsTheSwordIsDrawn)
{
    // Damage is 34, 50 and 75 for powers 1 to 3, and a second hit from the same stab would show in
    // the health. The sword reaches 44 but not 48, so the last enemy keeps its 100.
    const struct {
        int power;
        double gap;  // from his middle to the enemy's side
        int health;
    } cases[] = {{1, 44, 66}, {2, 20, 50}, {3, 20, 25}, {1, 48, 100}};
    for (const auto& c : cases) {
        Playtest game({" P     t", "#"}, "tavrin", c.power);
        const Enemy& enemy = dummy(game);
        game.place(enemy.hLft - c.gap, 416);
        game.tap(Key::Attack);
        // Pressed while the stab is still running, which must swallow the jump.
        game.tap(Key::Jump);
        game.wait(100);
        EXPECT_EQ(enemy.health(), c.health) << c.power << " at " << c.gap;
        EXPECT_EQ(game.heard(SFX_TAVRIN_HIT_ENEMY), c.health < 100);
        EXPECT_TRUE(game.player().onGround) << "no jump out of a stab";
        EXPECT_TRUE(game.waitUntil([&] { return game.player().cState == Character::ST_STAND; }, 170));
    }
}

TEST(Tavrin, DownThrustBouncesOnAnEnemyUntilItIsBeaten)
{
    Playtest game({" P     t", "#"}, "tavrin");
    const Enemy& enemy = dummy(game);
    game.place(enemy.x, 340);
    game.press(Key::Down);
    game.wait(50);
    game.tap(Key::Attack);
    EXPECT_FALSE(game.heard(SFX_TAVRIN_STAB));

    // Each thrust takes 34, so 100 falls to 66, 32 and -2. Down stays held, so one tap on Attack
    // is enough for all three bounces.
    for (const int health : {66, 32, -2}) {
        ASSERT_TRUE(game.waitUntil([&] { return enemy.health() == health; }, 1000));
        EXPECT_EQ(game.player().vy, -300);
    }
    EXPECT_TRUE(enemy.dying());
}

TEST(Tavrin, ThrustsBreakBricksAboveAndBelow)
{
    Playtest game({" B ", "   ", "   ", " P  B", "#"}, "tavrin");
    game.wait(100);
    game.press(Key::Jump);
    game.press(Key::Up);
    ASSERT_TRUE(game.waitUntil([&] { return game.count<Brick>() == 1; }, 500));
    EXPECT_GE(game.player().vy, 0) << "the blow stops his rise";
    // The brick's underside is at y 320. It breaks while his head is still more than 20 below
    // that, so it is the sword that reaches it.
    EXPECT_GT(game.player().hTop, 340) << "before his head is there";

    game.release(Key::Up);
    game.press(Key::Down);
    // Above the second brick, which fills column 4 with its middle at 144 and its top at 384.
    game.place(144, 320);
    ASSERT_TRUE(game.waitUntil([&] { return game.count<Brick>() == 0; }, 500));
    EXPECT_LT(game.player().vy, -250);
}

TEST(Tavrin, SendsOneBeamAtATimeAndOnlyAtFullPower)
{
    using Beam = TavrinSwordProjectile;
    using Piece = TavrinSwordProjectileExplosion;
    // Returns how many beams have been heard since the game began, not whether this stab sent one.
    // An unchanged number therefore means that the stab was refused a beam.
    const auto stab = [](Playtest& game) {
        game.tap(Key::Attack);
        game.waitUntil([&] { return game.player().cState != Character::ST_ATTACK; });
        return game.timesHeard(SFX_TAVRIN_SHOOT_SWORD);
    };
    {
        Playtest game(FIELD, "tavrin", 2);
        EXPECT_EQ(stab(game), 0);
    }

    Playtest game({" P           t", "#"}, "tavrin", 3);
    // The enemy stands far beyond the sword's reach, so the 50 it loses comes from the beam alone.
    const Enemy& enemy = dummy(game);
    EXPECT_EQ(stab(game), 1);
    EXPECT_EQ(game.first<Beam>().y, 416 - 13);
    EXPECT_EQ(game.first<Beam>().vx, 500);
    EXPECT_EQ(stab(game), 1) << "while the beam flies";

    ASSERT_TRUE(game.waitUntil([&] { return game.count<Piece>() == 4; }));
    EXPECT_EQ(enemy.health(), 50);
    EXPECT_TRUE(enemy.stunned);
    EXPECT_EQ(stab(game), 1) << "while its pieces fly";

    ASSERT_TRUE(game.waitUntil([&] { return game.count<Piece>() == 0; }, 150));
    // Throws the boomerang so that it is out during the next stab; the count must still go up to
    // 2.
    game.tap(Key::Special);
    game.wait(250);
    EXPECT_EQ(stab(game), 2) << "the boomerang is no hindrance";
}

TEST(Tavrin, GrabbingAVineEndsAStab)
{
    Playtest game(TestArea{.rows = {" V", "  ", "  ", " P", "#"},
                           .legend = {{'V', {"brickBrown", "vineTransferStartGreen&&pTransDest=a"}}}},
                  "tavrin", 3);
    game.wait(100);
    game.hold(Key::Jump, 3000);
    game.tap(Key::Attack);
    // Moves him above the block, whose top is at y 288, and into the vine during the stab. At
    // power 3 a finished stab would send a beam, so the silence checked below shows that it was
    // cut short.
    game.place(48, 260);
    game.wait(400);
    EXPECT_EQ(game.player().currentLabel(), "climbStart_3");
    EXPECT_FALSE(game.player().checkAtkRect);
    EXPECT_FALSE(game.heard(SFX_TAVRIN_SHOOT_SWORD));
}

TEST(Tavrin, DeathSpinsForThirtyEightStepsBeforeHeVanishes)
{
    Playtest game({" P t", "#"}, "tavrin");
    const int lives = statMngr().numLives();
    ASSERT_TRUE(game.waitUntil([&] { return game.player().dead; }));
    ASSERT_TRUE(game.waitUntil([&] { return game.player().currentLabel() == "dieFlash-2_1"; }));

    // The letter after "die" at each step: Flash, Dwn, Rht, Up, Lft, Gray, Cross.
    std::string poses;
    // The first wait of 30 moves the samples away from the moment a pose changes; after that one
    // is taken every 75. The limit of 50 ends the loop if he never vanishes.
    for (game.wait(30); game.player().visible && poses.size() < 50; game.wait(75))
        poses += game.player().currentLabel()[3];
    EXPECT_EQ(poses, "FFFFFFFFDDDDDRULDRULDRULDRULDGGGGGGGGCC");
    EXPECT_EQ(game.timesHeard(SFX_TAVRIN_DIE), 1);

    // The life is not taken when he vanishes but between 550 and 670 later.
    game.wait(550);
    EXPECT_EQ(statMngr().numLives(), lives);
    game.wait(120);
    EXPECT_EQ(statMngr().numLives(), lives - 1);
}

TEST(TavrinBoomerang, FliesInEightDirectionsAndAlwaysComesBack)
{
    using enum Key;
    // Diagonals get 0.75 of the speed on both axes, so 225 each at 300. With opposite keys held,
    // Up wins over Down and Right over Left; with no keys it flies the way he faces.
    const struct {
        std::vector<Key> keys;
        Point share;  // of its speed
    } cases[] = {{{}, {1, 0}},
                 {{Left}, {-1, 0}},
                 {{Up}, {0, -1}},
                 {{Down}, {0, 1}},
                 {{Up, Right}, {0.75, -0.75}},
                 {{Up, Down, Left}, {-0.75, -0.75}},
                 {{Down, Left, Right}, {0.75, 0.75}},
                 {{Down, Left}, {-0.75, 0.75}}};
    for (const auto& [power, speed] : {std::pair{2, 300}, {3, 400}}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "case " << &c - cases << " at power " << power);
            Playtest game(FIELD, "tavrin", power);
            for (const Key key : c.keys)
                game.press(key);
            game.wait(100);
            game.tap(Special);
            EXPECT_EQ(game.first<TavrinBoomerang>().vx, c.share.x * speed);
            EXPECT_EQ(game.first<TavrinBoomerang>().vy, c.share.y * speed);
            EXPECT_TRUE(waitForCatch(game));
            EXPECT_FALSE(sndMngr().isPlaying(SFX_TAVRIN_BOOMERANG));
        }
    }
}

TEST(TavrinBoomerang, YellowTurnsAtItsRangeAndBlueAtTheEdgeOfTheStage)
{
    // At power 1 it turns 165 beyond x 60, at 225. At power 3 it flies on to 503, just short of
    // the stage edge at 512.
    for (const auto& [power, turnsAt] : {std::pair{1, 60 + 165}, {3, 512 - 9}}) {
        Playtest game({" P", "#"}, "tavrin", power);
        game.wait(100);
        game.tap(Key::Special);
        game.wait(300);
        // A second press while the first boomerang is out must not add another.
        game.tap(Key::Special);
        ASSERT_EQ(game.count<TavrinBoomerang>(), 1);

        const auto& boomerang = game.first<TavrinBoomerang>();
        ASSERT_TRUE(game.waitUntil([&] { return boomerang.vx < 0; }));
        EXPECT_NEAR(boomerang.x, turnsAt, 7);
    }
}

TEST(TavrinBoomerang, StunsAnEnemyWithoutHurtingIt)
{
    for (const int power : {1, 3}) {
        Playtest game({" P    t", "#"}, "tavrin", power);
        game.wait(100);
        game.tap(Key::Special);
        const Enemy& enemy = game.first<Enemy>();
        ASSERT_TRUE(game.waitUntil([&] { return enemy.stunned; }, 500));
        const double stunnedAt = enemy.x;
        EXPECT_LT(game.first<TavrinBoomerang>().vx, 0);

        // The enemy is left with its own motion here, because it has to walk on by itself. It
        // stands still for at least 2900 after the hit and has moved again by 3300.
        game.wait(2900);
        EXPECT_EQ(enemy.x, stunnedAt);
        game.wait(400);
        EXPECT_LT(enemy.x, stunnedAt);
        EXPECT_EQ(enemy.health(), 100);
    }
}

TEST(TavrinBoomerang, FetchesItemsThroughAWall)
{
    Playtest game({" P # oo", "#"}, "tavrin");
    // The wall fills x 96 to 128, so the mushroom at 160 and both coins lie behind it.
    game.level().spawn<Mushroom>("red").moveTo(160, 416);
    game.wait(100);
    game.tap(Key::Special);
    game.wait(600);
    // By now it has been out for 600, but the coins count only once he catches it.
    EXPECT_EQ(statMngr().numCoins(), 0);

    ASSERT_TRUE(waitForCatch(game));
    EXPECT_EQ(statMngr().numCoins(), 2);
    game.wait(1100);
    EXPECT_EQ(game.player().pState, 2);
}

TEST(TavrinBoomerang, FindsHimWhenItIsLeftFarBehind)
{
    Playtest game({" P", std::string(60, '#')}, "tavrin");
    game.wait(100);
    game.tap(Key::Special);
    // Moves him far away in mid-flight; the floor is 60 tiles long, so there is ground under him
    // at 900.
    game.place(900, 416);
    EXPECT_TRUE(waitForCatch(game));
}

TEST(TavrinBoomerang, HangsStillWhileHeTakesAPipeAndItsLoadIsLost)
{
    Playtest game(
        TestArea{.rows = {" P!  o", "#"},
                 .legend = {{'!', {.object = "pipeTransporterGlobalVert&&pTransDest=0&&number=0"}}}},
        "tavrin");
    // Stands him on the middle of the pipe in column 2, so that Down takes him in.
    game.place(80, 416);
    game.wait(100);
    game.tap(Key::Special);
    game.wait(400);
    game.hold(Key::Down, 50);
    const double hangsAt = game.first<TavrinBoomerang>().x;
    game.wait(500);
    EXPECT_EQ(game.first<TavrinBoomerang>().x, hangsAt);

    ASSERT_TRUE(game.waitUntil([&] { return game.level().previouslyVisitedArea; }));
    // None of the three can be negative, so a sum of 0 means that the boomerang is gone, the coin
    // is no longer in the level, and it was not credited to him either.
    EXPECT_EQ(game.count<TavrinBoomerang>() + game.count<Coin>() + statMngr().numCoins(), 0);
    EXPECT_FALSE(sndMngr().isPlaying(SFX_TAVRIN_BOOMERANG));
}
