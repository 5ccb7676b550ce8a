// Two things that happen to an enemy at once.

#include "enemies/Carapo.h"
#include "enemies/Trudgel.h"
#include "game/enemies/Arena.h"
#include "projectiles/Projectile.h"

using namespace drov;
using namespace drov::arena;

TEST(Coincidence, ABlowOnTopOfAStompNeitherSlidesTheWalkerNorSendsItOffFlat)
{
    // A blow of 1 leaves the flattened Trudgel alive, and it must stay where it was stomped. One
    // of 999 kills it, and it must then show its upright picture again. Either way it is gone
    // within two seconds.
    for (const int damage : {1, 999}) {
        Playtest game({"P      t", "########"});
        const Weak<Enemy> foe = &game.first<Trudgel>();
        game.wait(100);
        ASSERT_EQ(dropOn(game, *foe), 100);
        const double flattenedAt = foe->x;
        foe->hitByAttack(damage);

        if (foe->dying()) {
            EXPECT_EQ(foe->currentLabel(), "walkStart_1");
        } else {
            game.wait(700);
            EXPECT_EQ(foe->x, flattenedAt);
        }
        EXPECT_TRUE(game.waitUntil([&] { return !foe; }, 2000));
    }
}

TEST(Coincidence, ABlowStruckInDyingDoesNotSetTheEnemyMovingAgain)
{
    Playtest game(with("0", {"P         k", "###########"}), "morlac");
    const Weak<Enemy> foe = &game.first<Carapo>();
    const int health = foe->health();
    game.wait(100);
    game.tap(Key::Attack);
    // The whip only hurts while checkAtkRect is set, so the player is moved against the crab at
    // that moment and both blows fall together.
    ASSERT_TRUE(game.waitUntil([&] { return game.player().checkAtkRect; }));

    // Close enough for both the whip and the bite.
    game.place(foe->hLft - game.player().hWidth / 2 + 10, FLOOR);
    ASSERT_TRUE(game.waitUntil([&] { return game.player().dead; }, 100));
    ASSERT_LT(foe->health(), health);

    game.wait(1000);
    ASSERT_TRUE(foe);
    EXPECT_EQ(foe->y, FLOOR);
}

TEST(Coincidence, AStunnedShellSleepsOnWhenItComesBackIntoView)
{
    Playtest game(with("0", {"P      k", std::string(60, '#')}));
    const Weak<Enemy> foe = &game.first<Carapo>();
    game.wait(100);
    dropOn(game, *foe);
    game.place(48, FLOOR);
    // After 4000 ms the shell is close to waking, which it does at about 4950 when left alone.
    game.wait(4000);

    const auto boomerang = create<Projectile>("Hammer", Projectile::Origin::Player);
    boomerang->onlyStuns = true;
    foe->confirmedHitProj(*boomerang);
    for (const double x : {1500, 48}) {
        game.place(x, FLOOR);
        game.wait(100);
    }

    // With the 200 ms of going away and coming back this makes about 6200 ms since the stomp, well
    // past the usual waking time, so only the stun can still hold it.
    game.wait(2000);
    EXPECT_EQ(foe->cState, Carapo::ST_SHELL);
    EXPECT_TRUE(game.waitUntil([&] { return foe->cState == Carapo::ST_WALK; }, 3000));
    EXPECT_FALSE(foe->stopAnim);
}
