/*
 * Plays a table of foes against stomps, weapon damage, star power, shots and stuns. A new Duel is
 * built for each row, so that damage and stuns from one foe do not carry over to the next. The
 * last three tests leave the table loop: they cover a bump from below, a stomped Rocketo and the
 * errors raised for badly built areas.
 */
#include "enemies/Gillop.h"
#include "enemies/Gravok.h"
#include "enemies/Nimbrel.h"
#include "enemies/Quillet.h"
#include "enemies/Rocketo.h"
#include "errors/Errors.h"
#include "game/enemies/Arena.h"
#include "projectiles/Projectile.h"

#include <gmock/gmock.h>

using namespace drov;
using namespace drov::arena;

namespace {

// HURTS and PROOF have the same value but belong to different columns: HURTS goes in `stomp`,
// PROOF in `health`.
constexpr int HURTS = -1;
constexpr int PROOF = -1;

struct Foe {
    const char* name;  ///< its cell, unless it is made by `make`
    // Points for landing on it, or HURTS if the landing harms the player and scores nothing.
    int stomp;
    // The exact damage that fells it: with 125, a hit of 124 leaves it alive and 1 more finishes
    // it. A PROOF foe withstands even 9999.
    int health;
    int attack;
    int star;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    std::shared_ptr<Enemy> (*make)() = nullptr;
};

// Rocketo has to stay last, because the stomped-rocket test picks the final entry.
const Foe FOES[] = {
    {"enemyCarapoGreen", 100, 125, 200, 200},
    {"enemyWingedCarapoHorizontalGreen", 100, 125, 200, 200},
    {"enemyBeetleBlack", 100, PROOF, 0, 200},
    {"enemyPiranhaBlue", HURTS, 75, 200, 200},
    {"enemyGillopGray", HURTS, 75, 200, 200},
    {"enemyTentrel", HURTS, 175, 200, 200},
    {"enemyKrondelBlue", 1000, 200, 1000, 1000},
    {"enemyGravok", HURTS, 1250, 5000, 5000},
    {"Quillet", HURTS, 100, 200, 200,
     []() -> std::shared_ptr<Enemy> {
         return create<Quillet>(Point{300, 300});
     }},
    {"Nimbrel", 800, 200, 200, 200, []() -> std::shared_ptr<Enemy> { return create<Nimbrel>(9999); }},
    {"leaping Gillop", 200, 50, 200, 200, []() -> std::shared_ptr<Enemy> { return create<FlyingGillop>(); }},
    {"Rocketo", 100, PROOF, 0, 200,
     []() -> std::shared_ptr<Enemy> {
         return create<Rocketo>(Point{450, 300}, -1);
     }},
};

/// A big Pelko and one foe, which has had time to show itself.
struct Duel : Playtest {
    explicit Duel(const Foe& kind)
        : Playtest(
            with(kind.make ? "0" : kind.name, {"          e     ", "P         #     ", "################"}),
            "pelko", 2)
    {
        wait(FRAME);
        if (kind.make)
            level().addToLevel(kind.make());
        // A Piranha takes about 613 ms to come up, so after 650 ms it is fully out and can be hit.
        wait(650);
        foe = &first<Enemy>();
    }

    // Weak, because the level may remove the foe during a test; the star power test waits for
    // exactly that.
    Weak<Enemy> foe;
};

}

TEST(Defeat, AStompScoresOrHurtsByTheKind)
{
    for (const Foe& kind : FOES) {
        SCOPED_TRACE(kind.name);
        Duel game(kind);
        EXPECT_EQ(dropOn(game, *game.foe), std::max(kind.stomp, 0));
        EXPECT_EQ(game.player().cState == Character::ST_TAKE_DAMAGE, kind.stomp == HURTS);
    }
}

TEST(Defeat, WeaponsWearDownAllButTheArmoured)
{
    for (const Foe& kind : FOES) {
        SCOPED_TRACE(kind.name);
        Duel game(kind);
        // The first hit stops one point short of the foe's health, so the single point that
        // follows must decide it. For Gravok that is 1249, then 1, for 5000 points.
        game.foe->hitByAttack(kind.health == PROOF ? 9999 : kind.health - 1);
        game.wait(500);  // through all of its flashing
        ASSERT_FALSE(game.foe->dying());

        game.foe->hitByAttack(1);
        EXPECT_EQ(game.foe->dying(), kind.health != PROOF);
        EXPECT_EQ(statMngr().score(), kind.attack);
    }
}

TEST(Defeat, StarPowerKnocksOutEveryKindAndItFallsAway)
{
    for (const Foe& kind : FOES) {
        SCOPED_TRACE(kind.name);
        Duel game(kind);
        game.player().starPwr = true;
        EXPECT_EQ(dropOn(game, *game.foe), kind.star);
        EXPECT_TRUE(game.waitUntil([&] { return !game.foe; }, 3000));
    }
}

TEST(Defeat, ABlowFreezesAllButTheCloudRiderAndTheBoss)
{
    for (const Foe& kind : FOES) {
        Duel game(kind);
        // One point is far below the lowest health in the table, 50, so the foe survives and a
        // freeze cannot be confused with its defeat.
        game.foe->hitByAttack(1);
        const bool unstoppable = game.foe->is<Nimbrel>() || game.foe->is<Gravok>();
        EXPECT_EQ(game.foe->stopUpdate, kind.health != PROOF && !unstoppable) << kind.name;
    }
}

TEST(Defeat, AShotIsSpentOnEveryKindButFellsOnlyTheUnarmoured)
{
    for (const Foe& kind : FOES) {
        Duel game(kind);
        const auto shot = create<Projectile>("Hammer", Projectile::Origin::Player);
        shot->damageAmt = 9999;
        // The shot starts in the middle of the foe, so one frame is enough for the hit. The local
        // handle keeps the shot readable after it is spent.
        shot->moveTo(game.foe->hMidX, game.foe->hMidY);
        game.level().addToLevelNow(shot);
        game.wait(Playtest::FRAME);
        EXPECT_TRUE(shot->destroyed) << kind.name;
        EXPECT_EQ(statMngr().score(), kind.attack) << kind.name;
    }
}

TEST(Defeat, TheBoomerangHoldsTheCloudRiderAndTheBossOnlyBriefly)
{
    for (const Foe& kind : FOES) {
        Duel game(kind);
        const auto boomerang = create<Projectile>("Hammer", Projectile::Origin::Player);
        boomerang->onlyStuns = true;
        // The hit is reported directly, without any overlap in the level, so the time measured
        // below begins at the stun itself. Armoured foes are held for the full 3000 ms too.
        game.foe->confirmedHitProj(*boomerang);
        const double held = game.foe->is<Gravok>() ? 200 : game.foe->is<Nimbrel>() ? 1000 : 3000;
        EXPECT_NEAR(timeUntil(game, [&] { return !game.foe->stopUpdate; }), held, 20) << kind.name;
    }
}

TEST(Defeat, ABumpFromBelowFellsEvenTheArmoured)
{
    const std::pair<const char*, int> cases[] = {{"enemyBeetleGray", 100}, {"enemyKrondelGreen", 1000}};
    for (const auto& [cell, points] : cases) {
        Playtest game(with(cell, {"   e ", "BBBBB", "     ", "     ", "   P ", "#####"}));
        // Taken before the jump, so it refers to the foe that stood on the bricks when they were
        // struck.
        const Weak<Enemy> foe = &game.first<Enemy>();
        game.wait(50);
        game.hold(Key::Jump, 400);
        EXPECT_TRUE(foe->dying()) << cell;
        EXPECT_EQ(statMngr().score(), points);
    }
}

TEST(Defeat, AStompedRocketDropsSilentlyAndLeavesTheChainAlone)
{
    Duel game(FOES[std::size(FOES) - 1]);
    game.player().numContStomps = 3;
    // The chain count sets the reward: this stomp is worth 100 in the table, but 400 with the
    // count at 3. The count must still be 3 afterwards.
    EXPECT_EQ(dropOn(game, *game.foe), 400);
    EXPECT_EQ(game.player().numContStomps, 3);
    EXPECT_EQ(game.foe->vx, 0);
    EXPECT_TRUE(game.heard(SoundNames::SFX_GAME_STOMP));
    EXPECT_FALSE(game.heard(SoundNames::SFX_GAME_KICK_SHELL));
}

TEST(MalformedArea, TheErrorNamesTheLevelAndTheCell)
{
    const struct {
        const char* cell;
        const char* row;
        const char* floor;
        const char* reason;
    } cases[] = {{"enemyCarapo", "P e", "###", "no colour"},  {"enemyKrondelRed", "P e", "###", "no colour"},
                 {"enemyPiranha", "P e", "###", "no colour"}, {"enemyGillop", "P e", "###", "no colour"},
                 {"gravokAxe", "P e", "#_#", "has no boss"},  {"gravokAxe", "PGe", "###", "has no bridge"}};
    for (const auto& c : cases) {
        // The matcher needs something to call, so the area is built inside a lambda. Rows and
        // columns count from zero and a two-row area sits at the bottom, which puts the `e` in row
        // 12, column 2.
        EXPECT_THAT(
            [&] {
                Playtest game(with(c.cell, {c.row, c.floor}));
            },
            testing::ThrowsMessage<LevelError>(
                testing::ContainsRegex(concat("1-1a: row 12, column 2.*", c.reason))));
    }
}
