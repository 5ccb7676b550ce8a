/*
 * Tests Dusko's aim, his three guns, his jump, the interplay of torso and legs, and his death. The
 * power state passed to the game chooses the gun. `fire` measures a volley from his feet, and
 * `fillSky` uses up the room that a gun's limit leaves. Several tests read animation labels, which
 * end in an underscore and the power state.
 */
#include "enemies/Enemy.h"
#include "managers/StatManager.h"
#include "projectiles/DuskoBullet.h"
#include "support/Playtest.h"

#include <gmock/gmock.h>
#include <ranges>
#include <set>

using namespace drov;
using namespace drov::SoundNames;
using namespace std::literals;
using testing::ElementsAre;
using Stance = DuskoBullet::Stance;

namespace {

const TestArea FIELD{.rows = {"       P", "#"}};

/// A new bullet: where it starts, from his feet, and its speed.
using Shot = std::array<double, 4>;

// Taps the attack key and returns only the bullets that this added, by skipping as many as were
// there before. Positions are rounded to whole pixels, speeds are compared as they are.
std::vector<Shot> fire(Playtest& game)
{
    const int before = game.count<DuskoBullet>();
    // Taken before the tap, so that the offsets do not depend on how far he has walked or fallen.
    const Point feet{game.player().x, game.player().y};
    game.tap(Key::Attack);

    std::vector<Shot> shots;
    for (const DuskoBullet* bullet : game.all<DuskoBullet>() | std::views::drop(before))
        shots.push_back(
            {std::round(bullet->x - feet.x), std::round(bullet->y - feet.y), bullet->vx, bullet->vy});
    return shots;
}

/// Leaves that many bullets hanging in the air.
void fillSky(Playtest& game, int bullets)
{
    for (int i = 0; i < bullets; ++i)
        game.level().spawn<DuskoBullet>(Stance::OnFoot, 0).stopUpdate = true;
    game.wait(Playtest::FRAME);
}

const std::string& labelOf(Playtest& game, std::string_view part)
{
    return game.player().child(part).currentLabel();
}

}

TEST(Dusko, AimsInEightDirectionsFromEachStance)
{
    using enum Key;
    using enum Stance;
    // A diagonal shot has three quarters of the speed on each axis: 340 * 0.75 = 255. With Left
    // and Right both held, Right wins. Down alone means a low shot ahead on foot, a shot straight
    // down in a somersault, and a plain shot ahead while falling.
    const struct {
        Stance stance;
        std::vector<Key> keys;
        Shot shot;
    } cases[] = {
        {OnFoot, {}, {35, -45, 340, 0}},
        {OnFoot, {Left}, {-35, -45, -340, 0}},
        {OnFoot, {Up}, {9, -93, 0, -340}},
        {OnFoot, {Up, Right}, {27, -69, 255, -255}},
        {OnFoot, {Up, Left}, {-27, -69, -255, -255}},
        {OnFoot, {Up, Left, Right}, {27, -69, 255, -255}},
        {OnFoot, {Down, Right}, {30, -26, 255, 255}},
        {OnFoot, {Down, Left}, {-30, -26, -255, 255}},
        {OnFoot, {Down}, {36, -15, 340, 0}},
        {Somersault, {}, {25, -25, 340, 0}},
        {Somersault, {Up}, {0, -45, 0, -340}},
        {Somersault, {Up, Left}, {-19, -39, -255, -255}},
        {Somersault, {Down, Right}, {19, -6, 255, 255}},
        {Somersault, {Down}, {0, 0, 0, 340}},
        {Falling, {Up}, {0, -78, 0, -340}},
        {Falling, {Up, Right}, {25, -61, 255, -255}},
        {Falling, {Down, Left}, {-25, -26, -255, 255}},
        {Falling, {Down}, {25, -45, 340, 0}},
    };
    for (const auto& c : cases) {
        Playtest game(FIELD, "dusko");
        game.wait(100);
        // A jump turns into a somersault, whereas being placed in the air at y 200 makes him fall
        // without one.
        if (c.stance == Somersault)
            game.tap(Jump);
        else if (c.stance == Falling)
            game.place(240, 200);
        for (const Key key : c.keys)
            game.press(key);
        game.wait(100);
        EXPECT_THAT(fire(game), ElementsAre(c.shot)) << "case " << &c - cases;
    }
}

TEST(Dusko, SpreadGunFansItsVolleyAroundTheAim)
{
    Playtest game(FIELD, "dusko", 3);
    game.wait(100);
    // The order counts: first the middle bullet, then the inner pair, then the outer pair. Each
    // pair starts 6 pixels further back, at 35, 29 and 23.
    EXPECT_THAT(fire(game),
                ElementsAre(Shot{35, -45, 400, 0}, Shot{29, -45, 400, 60}, Shot{29, -45, 400, -60},
                            Shot{23, -45, 400, -120}, Shot{23, -45, 400, 120}));
    game.press(Key::Left);
    game.press(Key::Up);
    // On the diagonal the middle bullet has 400 * 0.75 = 300 on each axis. The others move 50 or
    // 100 from one axis to the other, as in -350 and -250.
    EXPECT_THAT(fire(game), ElementsAre(Shot{-27, -69, -300, -300}, Shot{-21, -63, -350, -250},
                                        Shot{-21, -63, -250, -350}, Shot{-15, -57, -200, -400},
                                        Shot{-15, -57, -400, -200}));

    game.wait(580);
    EXPECT_DOUBLE_EQ(game.first<DuskoBullet>().scaleX, 1.6);
}

TEST(Dusko, EachGunStopsAtItsLimit)
{
    // The limits are 4, 6 and 10 bullets. A volley is cut to the room left: with 7 flying, the
    // third gun fires 3 of its 5.
    const struct {
        int power;
        int flying;
        std::size_t fired;
    } cases[] = {{1, 3, 1}, {1, 4, 0}, {2, 5, 1}, {2, 6, 0}, {3, 5, 5}, {3, 7, 3}, {3, 9, 1}, {3, 10, 0}};
    for (const auto& c : cases) {
        Playtest game(FIELD, "dusko", c.power);
        game.wait(100);
        fillSky(game, c.flying);
        EXPECT_EQ(fire(game).size(), c.fired) << c.power << " with " << c.flying;
        // The torso sinks only when a shot leaves the gun, so a refused shot shows no recoil.
        EXPECT_EQ(game.player().child("torso").y > 0, c.fired > 0) << "the recoil";
    }
}

TEST(Dusko, MachineGunFiresInBurstsUntilReleased)
{
    // At the edge of the stage his bullets are gone at once, and never reach their limit.
    Playtest game({"              P ", "#"}, "dusko", 2);
    game.wait(100);
    game.press(Key::Attack);
    // Half a beat of 110 ms, so that the checks fall between the shots and not on them.
    game.wait(55);

    std::string beats;
    for (int beat = 0; beat < 18; ++beat) {
        // The sounds are cleared after each look, so an x means a shot within the last beat. The
        // first burst has seven shots and the next has six, with one silent beat after each.
        beats += game.heard(SFX_DUSKO_MACHINE_GUN) ? 'x' : '.';
        game.sounds.clear();
        // The shot of beat 15 has been heard by now. Without the release, beats 16 and 17 would go
        // on with the burst.
        if (beat == 15)
            game.release(Key::Attack);
        game.wait(110);
    }
    EXPECT_EQ(beats, "xxxxxxx.xxxxxx.x..");
}

TEST(Dusko, HeldMachineGunWaitsForRoomAndFallsSilentWhenHeIsHurt)
{
    Playtest game({"       P      t", "#"}, "dusko", 2);
    game.wait(100);
    // Six bullets are this gun's limit, so the held key can add none until one of them goes.
    fillSky(game, 6);
    game.press(Key::Attack);
    game.wait(300);
    EXPECT_EQ(game.count<DuskoBullet>(), 6);

    game.first<DuskoBullet>().destroy();
    game.sounds.clear();
    game.wait(130);
    EXPECT_EQ(game.timesHeard(SFX_DUSKO_MACHINE_GUN), 1);

    ASSERT_TRUE(game.waitUntil([&] { return game.player().takeNoDamage; }));
    // Clears the sky, so that the limit no longer holds the gun back. The key is still down, and
    // any new bullet would show that he went on firing.
    for (DuskoBullet* bullet : game.all<DuskoBullet>())
        bullet->destroy();
    game.wait(300);
    EXPECT_EQ(game.count<DuskoBullet>(), 0);
}

TEST(Dusko, MachineGunFallsSilentInAPit)
{
    Playtest game({" P", "#  #"}, "dusko", 2);
    game.press(Key::Attack);
    ASSERT_TRUE(game.waitUntil([&] { return game.player().dead; }));
    // Shows that the gun was firing before the fall, without which the silence below would prove
    // nothing.
    ASSERT_TRUE(game.heard(SFX_DUSKO_MACHINE_GUN));
    game.wait(100);
    game.sounds.clear();
    game.wait(2000);
    EXPECT_THAT(game.sounds, testing::IsEmpty());
}

TEST(Dusko, ProneShotsPassThroughWallsAndSoundOnlyWhileTheyWound)
{
    Playtest game({" P  #     t", "#"}, "dusko");
    game.press(Key::Down);
    game.wait(100);
    EXPECT_EQ(game.player().hHeight, 26);
    const Enemy& trudgel = game.first<Enemy>();
    // Each shot takes 25. Waiting until no bullet is left keeps the hits apart.
    for (const int health : {75, 50, 25, 0}) {
        game.tap(Key::Attack);
        ASSERT_TRUE(game.waitUntil([&] { return game.count<DuskoBullet>() == 0; }));
        EXPECT_EQ(trudgel.health(), health);
    }
    EXPECT_TRUE(trudgel.dying());
    // Four shots hit, but the one that brings the health to 0 makes no hit sound.
    EXPECT_EQ(game.timesHeard(SFX_DUSKO_SHOT_HIT), 3);
}

TEST(Dusko, JumpHasOneHeightAndKeepsItsSpeedWithoutKeys)
{
    Playtest game(FIELD, "dusko");
    game.hold(Key::Right, 100);
    game.tap(Key::Jump);
    game.wait(530);
    // 530 ms after the tap he is near the top of the jump, 147 above the floor at 416. He still
    // moves at 150, although Right was released before the jump.
    EXPECT_NEAR(game.player().y, 416 - 147, 1);
    EXPECT_EQ(game.player().vx, 150);

    game.sounds.clear();
    game.wait(700);
    EXPECT_EQ(game.player().vx, 0);
    EXPECT_EQ(game.timesHeard(SFX_DUSKO_LAND), 1);
}

TEST(Dusko, TorsoAimsWhileTheLegsWalkAndThenFallsBackInStep)
{
    Playtest game({" P", "#"}, "dusko", 2);
    game.press(Key::Right);
    game.wait(200);
    game.tap(Key::Attack);
    game.wait(200);
    EXPECT_EQ(labelOf(game, "torso"), "normal");
    game.hold(Key::Up, 100);
    EXPECT_EQ(labelOf(game, "torso"), "diagUp");

    std::set<std::string> steps;
    for (int frame = 0; frame < 60; ++frame) {
        game.wait(Playtest::FRAME);
        const std::string& legs = labelOf(game, "legs");
        // Right is still held, so the legs walk on. The torso's label lacks the power state:
        // "walk-2" belongs to the legs' "walk-2_2". At that step alone the torso sits 2 pixels
        // lower.
        EXPECT_EQ(labelOf(game, "torso") + "_2", legs);
        EXPECT_EQ(game.player().child("torso").y, legs == "walk-2_2" ? 2 : 0);
        steps.insert(legs);
    }
    EXPECT_EQ(steps.size(), 6U);
}

TEST(Dusko, LegsStandStillInAFreezeAndWalkOnInTheirNewColours)
{
    Playtest game({" P      t", "#"}, "dusko", 3);
    game.press(Key::Right);
    ASSERT_TRUE(game.waitUntil([&] { return game.player().cState == Character::ST_TAKE_DAMAGE; }));
    // Keeps the first seven characters, such as "walk-3_", to which the power state is added
    // below.
    const std::string step = labelOf(game, "legs").substr(0, "walk-1_"sv.size());

    std::set<std::string> frozen;
    game.waitUntil([&] {
        frozen.insert(labelOf(game, "legs"));
        return game.player().takeNoDamage;
    });
    // During the freeze the legs hold one step and change only between the colours of states 1 and
    // 3. The set is sorted, so 1 comes first.
    EXPECT_THAT(frozen, ElementsAre(step + '1', step + '3'));
    EXPECT_TRUE(game.waitUntil([&] { return labelOf(game, "legs") == "walk-6_1"; }, 800));
}

TEST(Dusko, DeathThrowsHimBackAndEndsAfterHeLandsOrDropsOutOfSight)
{
    for (const std::string floor : {"#", "#      #"}) {
        SCOPED_TRACE(floor);
        Playtest game({"       P  t", floor}, "dusko");
        const int lives = statMngr().numLives();
        ASSERT_TRUE(game.waitUntil([&] { return game.player().dead; }));
        EXPECT_EQ(game.player().vx, -150);

        // Gives him time to leave the floor on which he was hit, since `onGround` could otherwise
        // end the next wait at once.
        game.wait(100);
        ASSERT_TRUE(game.waitUntil([&] { return game.player().onGround || game.player().fellInPit; }));
        // The life is lost between 1450 and 1520 ms after he lands or drops out of sight.
        game.wait(1450);
        EXPECT_EQ(game.player().currentLabel(), "dieEnd_1");
        EXPECT_EQ(game.timesHeard(SFX_DUSKO_DIE), 1);
        EXPECT_EQ(statMngr().numLives(), lives);
        game.wait(70);
        EXPECT_EQ(statMngr().numLives(), lives - 1);
    }
}
