/*
 * Plays short scripted scenes with the character "zintar" and checks its walk, jump, slide,
 * blaster, head and death. A scene is built from rows of cells and a power state, then driven by
 * keys and waits; afterwards the test reads the player, the objects in the level, the sounds and
 * the drawn picture. Time advances between key presses, so their order and spacing decide the
 * outcome. The expected distances and times are the game's own tuning, and a change there needs
 * new figures here.
 */
#include "characters/Zintar.h"
#include "enemies/Trudgel.h"
#include "graphics/ZintarHead.h"
#include "ground/Brick.h"
#include "managers/GameStateManager.h"
#include "managers/SoundManager.h"
#include "managers/StatManager.h"
#include "pickups/PowerUps.h"
#include "projectiles/ZintarBullet.h"
#include "projectiles/ZintarParticle.h"
#include "support/Playtest.h"
#include "utils/Strings.h"

#include <gtest/gtest.h>
#include <set>

using namespace drov;

namespace {

constexpr double FRAME = Playtest::FRAME;
constexpr double FULL_CHARGE = 1500;  // ms

const TestArea OPEN_GROUND{.rows = {" P", "##"}};

/// Lets it settle on the ground, then slides.
void slide(Playtest& game)
{
    // Down must already be held when Jump is tapped, or the tap is a plain jump. The slide goes on
    // without Down, so the key is let go at once.
    game.wait(100);
    game.press(Key::Down);
    game.tap(Key::Jump);
    game.release(Key::Down);
}

bool sliding(Playtest& game)
{
    return game.player().cState == Zintar::ST_SLIDE;
}

bool humming()
{
    return sndMngr().isPlaying("ZintarChargeStartSnd") || sndMngr().isPlaying("ZintarChargeLoopSnd");
}

std::string face(Playtest& game)
{
    return game.player().child("head").currentLabel();
}

// Puts a new item on the player and runs three frames so that the touch takes effect. A Mushroom
// pauses play while the player grows, so callers wait for playing() before they go on.
template <typename Item, typename... Args>
void give(Playtest& game, Args... args)
{
    game.level().spawn<Item>(args...).moveTo(game.player().x, game.player().y);
    game.wait(3 * FRAME);
}

/// The colours on the screen around the player during that time.
std::set<Argb> colorsSeen(Playtest& game, double ms)
{
    // Every frame is sampled and the colours are pooled, so one that flickers for a single frame
    // is still found. Only pixels inside the hit box count.
    std::set<Argb> seen;
    for (; ms > 0; ms -= FRAME) {
        game.wait(FRAME);
        const Image& picture = runtime().picture();
        const Character& zintar = game.player();
        for (int y = static_cast<int>(zintar.hTop); y < zintar.hBot; ++y) {
            for (int x = static_cast<int>(zintar.hLft); x < zintar.hRht; ++x)
                seen.insert(picture.at(x, y));
        }
    }
    return seen;
}

}

TEST(Zintar, JumpsAsHighAndFarAsTheLevelsAssumeUnlessTheKeyIsLetGo)
{
    const struct {
        double held, height, distance, tolerance;
    } cases[] = {{2000, 148, 158, 3}, {50, 55, 80, 15}};
    for (const auto& c : cases) {
        Playtest game(OPEN_GROUND, "zintar");
        game.press(Key::Right);
        game.wait(500);
        const Point start{game.player().x, game.player().y};
        double top = start.y;
        game.press(Key::Jump);
        // The player still counts as grounded before the first frame of the jump. Without ms == 0
        // the loop would end before the jump began.
        for (double ms = 0; ms == 0 || !game.player().onGround; ms += FRAME) {
            if (ms >= c.held)
                game.release(Key::Jump);
            game.wait(FRAME);
            top = std::min(top, game.player().y);
        }
        EXPECT_NEAR(start.y - top, c.height, c.tolerance);
        EXPECT_NEAR(game.player().x - start.x, c.distance, c.tolerance);
        EXPECT_TRUE(game.heard("ZintarLandSnd"));
    }
}

TEST(Zintar, TakesASmallStepThenWalksAndKeepsItsStrideWhenItShoots)
{
    Playtest game(OPEN_GROUND, "zintar");
    game.wait(150);
    game.press(Key::Right);
    std::vector<std::string> poses;
    std::set<std::string> faces;
    for (int frame = 0; frame < 50; ++frame) {
        game.wait(FRAME);
        poses.push_back(game.player().currentLabel());
        faces.insert(face(game));
    }
    // Repeats in a row are dropped, so the list holds changes of pose. The first six show that
    // walk-0_1 is a single opening step and that the stride then loops from walk-4_1 to walk-1_1.
    poses.erase(std::ranges::unique(poses).begin(), poses.end());
    poses.resize(6);
    EXPECT_EQ(poses, (std::vector<std::string>{"walk-0_1", "walk-1_1", "walk-2_1", "walk-3_1", "walk-4_1",
                                               "walk-1_1"}));
    EXPECT_TRUE(faces.contains("openClosed_1") && faces.contains("openClosedWind_1"));

    ASSERT_TRUE(game.waitUntil([&] { return game.player().currentLabel() == "walk-3_1"; }));
    game.press(Key::Attack);
    EXPECT_EQ(game.player().currentLabel(), "walkShoot-3_1");
    game.wait(250);
    EXPECT_TRUE(game.player().currentLabel().starts_with("walk-"));
}

TEST(Zintar, SlideCoversItsDistanceUnlessAWallOrTheOtherDirectionStopsIt)
{
    // The wall stands three cells on from the start and cuts the slide from 130 to 68. Steering
    // back ends it almost where it began.
    const struct {
        TestArea area;
        bool steerBack;
        double distance;
    } cases[] = {
        {OPEN_GROUND, false, 130},
        {{.rows = OPEN_GROUND.rows, .music = "water"}, false, 101},
        {{.rows = {"    #", " P  #", "#####"}}, false, 68},
        {OPEN_GROUND, true, 5},
    };
    for (const auto& c : cases) {
        Playtest game(c.area, "zintar");
        const double start = game.player().x;
        slide(game);
        ASSERT_TRUE(sliding(game));
        if (c.steerBack)
            game.press(Key::Left);
        ASSERT_TRUE(game.waitUntil([&] { return !sliding(game); }, 600));
        EXPECT_NEAR(game.player().x - start, c.distance, 5);
    }
}

TEST(Zintar, NothingEndsASlideUnderALowCeiling)
{
    Playtest game({"   #########", " P          ", "############"}, "zintar");
    slide(game);
    game.wait(300);
    game.tap(Key::Jump);
    game.tap(Key::Attack);
    EXPECT_EQ(game.count<ZintarBullet>(), 0);

    give<Mushroom>(game, "red");
    ASSERT_TRUE(game.waitUntil([&] { return gsMngr().playing(); }));
    ASSERT_TRUE(game.waitUntil([&] { return !sliding(game); }));
    EXPECT_EQ(game.player().pState, 2);
    // The ceiling ends at 12 * TILE_SIZE. The slide may end only once the left edge of the hit box
    // has cleared that, and at most 6 beyond it.
    EXPECT_NEAR(game.player().hLft, 12 * TILE_SIZE + 3, 3);
    EXPECT_EQ(game.player().y, 416);
}

TEST(Zintar, TurnsItsSlideAroundInADeadEnd)
{
    Playtest game({"   #####", " P     #", "########"}, "zintar");
    slide(game);
    // A slide in the open is over within 600 ms, so after 1000 it is the ceiling that keeps the
    // player down, resting against the wall in column 7.
    game.wait(1000);
    EXPECT_TRUE(sliding(game));
    EXPECT_EQ(game.player().hRht, 7 * TILE_SIZE);

    game.tap(Key::Left);
    EXPECT_EQ(game.player().currentLabel(), "slide_1");
    EXPECT_EQ(game.player().vx, -300);
    ASSERT_TRUE(game.waitUntil([&] { return !sliding(game); }));
    EXPECT_NEAR(game.player().hRht, 3 * TILE_SIZE - 3, 3);
}

TEST(Zintar, BreaksBricksWithItsHeadOnlyInAHelmet)
{
    for (const int power : {1, 2, 3}) {
        Playtest game({" B ", "   ", "   ", " P ", "###"}, "zintar", power);
        game.wait(100);
        game.hold(Key::Jump, 1000);
        EXPECT_EQ(game.count<Brick>(), power == 1 ? 1 : 0) << power;
    }
}

TEST(ZintarBlaster, TheShotDependsOnThePowerStateAndOnHowLongAttackWasHeld)
{
    // Pairs of cases enclose the limits of the charge: between 780 and 820 ms the shot becomes a
    // weak charged one, between 1430 and 1470 a strong one. At power 1 even 1500 ms gives a plain
    // shot.
    const struct {
        int power;
        double held;
        const char* label;  // of the last shot
        int damage;
    } cases[] = {
        {1, 1500, "normal", 25},
        {2, 780, "normal", 25},
        {2, 820, "weakChargeStart", 50},
        {2, 1430, "weakChargeStart", 50},
        {2, 1470, "strongChargeStart", 75},
        {3, 100, "fireStart", 34},
        {3, 820, "weakChargeFireStart", 50},
        {3, 1470, "strongChargeFireStart", 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.power << ' ' << c.held);
        Playtest game(OPEN_GROUND, "zintar", c.power);
        game.wait(100);
        game.press(Key::Attack);
        game.wait(FRAME);
        // The press fires a plain shot at once. It is kept because it can be gone from the level
        // by the release, and it is the one to judge if the release fires nothing.
        auto shot = share(game.first<ZintarBullet>());
        game.wait(c.held - FRAME);
        EXPECT_EQ(humming(), c.power > 1 && c.held > 550);

        game.release(Key::Attack);
        game.wait(FRAME);
        if (game.count<ZintarBullet>() > 0)
            shot = share(*game.all<ZintarBullet>().back());
        EXPECT_EQ(shot->damageAmt, c.damage);
        EXPECT_TRUE(shot->currentLabel().starts_with(before(c.label, "Start"))) << shot->currentLabel();
        EXPECT_EQ(shot->y, 416 - 27);
        EXPECT_FALSE(humming());
        EXPECT_FALSE(game.player().replaceColor);
    }
}

TEST(ZintarBlaster, FiresNoPlainShotWhileThreeOrAStrongOneAreInFlight)
{
    Playtest game(OPEN_GROUND, "zintar", 2);
    for (int press = 0; press < 5; ++press)
        game.hold(Key::Attack, 50);
    EXPECT_EQ(game.count<ZintarBullet>(), 3);

    // This press comes while three shots are in flight, yet the charge builds all the same. The
    // two taps after the strong shot must add nothing.
    game.hold(Key::Attack, FULL_CHARGE);
    game.tap(Key::Attack);
    game.tap(Key::Attack);
    EXPECT_EQ(game.count<ZintarBullet>(), 1);

    game.wait(1500);
    game.tap(Key::Attack);
    EXPECT_EQ(game.count<ZintarBullet>(), 1);
}

TEST(ZintarBlaster, AStrongShotGoesThroughBricksAndTakesOneCoinFromABrickOfMany)
{
    Playtest game(
        TestArea{.rows = {"    P  B $ B", "############"}, .legend = {{'$', {"brickBrown", "coinBrown"}}}},
        "zintar", 2);
    // The press also fires a plain shot. Facing left sends that one away from the bricks, and the
    // turn with Attack still down aims the charged shot at them.
    game.hold(Key::Left, 50);
    game.press(Key::Attack);
    game.hold(Key::Right, 50);
    game.wait(FULL_CHARGE);
    game.release(Key::Attack);
    game.wait(1000);
    EXPECT_EQ(game.count<Brick>(), 1);
    EXPECT_EQ(statMngr().numCoins(), 1);
}

TEST(ZintarBlaster, OnlyAnEnemyThatSurvivesMakesTheHitSound)
{
    Playtest game({" P         t", "############"}, "zintar");
    // Four plain shots of 25 make 100 damage. The first three leave the Trudgel alive and sound;
    // the fourth kills it silently.
    for (int shot = 0; shot < 4; ++shot)
        game.hold(Key::Attack, 400);
    game.wait(400);
    EXPECT_EQ(game.timesHeard("ZintarHitEnemySnd"), 3);
    EXPECT_TRUE(game.count<Trudgel>() == 0 || game.first<Trudgel>().dying());
}

TEST(ZintarBlaster, EachStageOfAChargeHasItsOwnColors)
{
    Playtest game(OPEN_GROUND, "zintar", 2);
    game.press(Key::Attack);
    // The times add up to the limits of the blaster: 550 + 250 = 800 ms for a weak shot, and 300 +
    // 350 more make 1450 for a strong one.
    const struct {
        double lasts;
        Argb color;
    } stages[] = {
        {550, 0xFF0070EC}, {250, 0xFFA80010}, {300, 0xFFE40058}, {350, 0xFFFC74B4}, {300, 0xFFBCBCBC}};
    for (const auto& stage : stages) {
        // Leaving out 50 ms at each end keeps the neighbouring stage's colour away. The parts
        // still sum to the whole stage, so the next pass begins on time.
        game.wait(50);
        const auto seen = colorsSeen(game, stage.lasts - 100);
        game.wait(50);
        // The elements are compared by address, which works because both names refer into the same
        // array; a copied stage would never match.
        for (const auto& other : std::span(stages).subspan(1))
            EXPECT_EQ(seen.contains(other.color), &other == &stage)
                << std::hex << stage.color << ' ' << other.color;
    }
}

TEST(ZintarBlaster, StarColorsHideAChargeThatShowsAgainAfterwards)
{
    Playtest game(OPEN_GROUND, "zintar", 2);
    give<Star>(game);
    game.press(Key::Attack);
    game.wait(FULL_CHARGE);
    // The charge has reached its last stage, whose colour is 0xFFBCBCBC. Attack stays down from
    // here on, so the same charge is still there when the star runs out.
    const auto underStar = colorsSeen(game, 300);
    EXPECT_TRUE(underStar.contains(0xFFCB3DFF));
    EXPECT_FALSE(underStar.contains(0xFFBCBCBC));

    ASSERT_TRUE(game.waitUntil([&] { return !game.player().starPwr; }, 13000));
    EXPECT_TRUE(colorsSeen(game, 300).contains(0xFFBCBCBC));
}

TEST(ZintarBlaster, AChargeIsLostInASlideInAHitAndInAPit)
{
    // Each mishap starts from a full charge with Attack held. The slide releases the key while it
    // lasts, the others only after the hit or the fall.
    const struct {
        std::vector<std::string> rows;
        std::function<void(Playtest&)> mishap;
    } cases[] = {
        {OPEN_GROUND.rows, [](Playtest& game) { slide(game), game.release(Key::Attack); }},
        {{" P            t", "###############"},
         [](Playtest& game) { game.waitUntil([&] { return game.player().takeNoDamage; }); }},
        {{" P       ", "###     #"},
         [](Playtest& game) {
             game.press(Key::Right);
             game.waitUntil([&] { return game.player().dead; });
         }},
    };
    for (const auto& c : cases) {
        Playtest game(TestArea{.rows = c.rows}, "zintar", 2);
        game.press(Key::Attack);
        game.wait(FULL_CHARGE);
        c.mishap(game);
        game.release(Key::Attack);
        game.wait(100);
        EXPECT_FALSE(game.heard("ZintarChargeShotSnd"));
        EXPECT_FALSE(humming());
        EXPECT_FALSE(game.player().replaceColor);
    }
}

TEST(ZintarHead, ABlownCrestGivesWayToTheHelmetAndReturnsAfterAHit)
{
    Playtest game({" P            t", "###############"}, "zintar");
    auto& head = game.player().child<ZintarHead>("head");
    head.createHairOutline();
    game.press(Key::Right);
    ASSERT_TRUE(game.waitUntil([&] { return face(game) == "openClosedWind_1"; }));
    give<Mushroom>(game, "red");
    std::set<std::string> faces;
    // The comma expression records the face at each check until play resumes. Both endings must
    // turn up, because the head passes through _1 and _2 while it changes.
    game.waitUntil([&] { return faces.insert(face(game)), gsMngr().playing(); });
    EXPECT_TRUE(faces.contains("openClosed_1") && faces.contains("openClosed_2"));
    EXPECT_TRUE(face(game).ends_with("_2"));
    EXPECT_TRUE(head.children().empty());
    EXPECT_TRUE(game.player().currentLabel().ends_with("_1"));

    ASSERT_TRUE(game.waitUntil([&] { return game.player().cState == Zintar::ST_TAKE_DAMAGE; }));
    EXPECT_EQ(game.player().currentLabel(), "takeDamage_1");
    EXPECT_EQ(face(game), "closedOpen_2");
    ASSERT_TRUE(game.waitUntil([&] { return game.player().takeNoDamage; }));
    EXPECT_TRUE(face(game).ends_with("_1"));
    EXPECT_NE(face(game), "closedOpen_1");
    EXPECT_EQ(head.children().size(), 1U);
}

TEST(Zintar, BurstsIntoTwelveFeathersThatHangBeforeTheyFly)
{
    Playtest game({"       P t", "##########"}, "zintar");
    const int lives = statMngr().numLives();
    ASSERT_TRUE(game.waitUntil([&] { return game.player().dead; }));
    const auto speeds = [&] {
        std::multiset<double> all;
        for (const ZintarParticle* feather : game.all<ZintarParticle>())
            all.insert(std::max(std::abs(feather->vx), std::abs(feather->vy)));
        return all;
    };
    game.wait(250);
    EXPECT_EQ(speeds().count(0), 12U);
    EXPECT_TRUE(game.player().visible);

    game.wait(100);
    EXPECT_EQ(speeds().count(150), 4U);
    EXPECT_EQ(speeds().count(275), 8U);
    EXPECT_FALSE(game.player().visible);

    // At 250 + 100 + 2400 = 2750 ms after the death the life is still there; by 2850 it is taken.
    game.wait(2400);
    EXPECT_EQ(statMngr().numLives(), lives);
    game.wait(100);
    EXPECT_EQ(statMngr().numLives(), lives - 1);
}
