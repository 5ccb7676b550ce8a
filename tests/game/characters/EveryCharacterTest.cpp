// What holds for all seven characters, in each power state.

#include "enemies/Enemy.h"
#include "managers/GameStateManager.h"
#include "managers/SoundManager.h"
#include "managers/StatManager.h"
#include "pickups/GravokAxe.h"
#include "pickups/PowerUps.h"
#include "projectiles/Effects.h"
#include "projectiles/Projectile.h"
#include "support/Playtest.h"

#include <gtest/gtest.h>

using namespace drov;

namespace {

// The y of a hero's feet on the bottom row. Tiles measure 32, so standing two tiles up means FLOOR
// - 64.
constexpr double FLOOR = 416;
constexpr std::array MOVE_KEYS{Key::Left, Key::Right,  Key::Up,     Key::Down,
                               Key::Jump, Key::Attack, Key::Special};

// The letters that these levels add. An entry may name a tile, an object or both: '$' is a brown
// brick with a coin in it. Options follow an object's name after "&&", and the two ends of a pipe
// journey share a number.
const std::map<char, Tile> LEGEND{
    {'[', {"pipeLeft"}},
    {']', {"pipeRight"}},
    {'<', {"pipeMouthTop"}},
    {'v', {.object = "pipeTransporterGlobalVert&&pTransDest=b&&number=1&&shiftRight"}},
    {'>', {.object = "pipeTransporterGlobalHorz&&pTransDest=b&&number=1"}},
    {'^', {"pipeTopLeft", "pipeTransporterGlobalVertEnd&&number=1&&shiftRight"}},
    {'V', {"brickBrown", "vineTransferStartGreen&&pTransDest=b"}},
    {'|', {.object = "vineTransferStartGreen"}},
    {'_', {"gravokBridge"}},
    {'/', {"bridgeChain"}},
    {'A', {.object = "gravokAxe"}},
    {'G', {.object = "enemyGravok"}},
    {'$', {"brickBrown", "coinBrown"}},
    {'+', {"itemBlockBrownInvisible", "mushroomGreenDay"}},
    {'C', {"blockCanon"}},
    {'X', {"boxBrown", "fireBarLeft"}},
    {'Z', {.object = "platform&&type=waveHorizontal&&width=6"}},
    {'U', {.object = "platform&&type=constantRise&&width=6"}},
    {'d', {.object = "platform&&type=stepFall&&width=6"}},
    {'k', {.object = "enemyCarapoGreen"}},
    {'w', {.object = "enemyWingedCarapoGreen"}},
    {'b', {.object = "enemyBeetleBlack"}},
    {'p', {.object = "enemyPiranhaGreen&&shiftRight"}},
    {'K', {.object = "enemyKrondelGreen"}},
    {'g', {.object = "enemyGillopRed"}},
    {'q', {.object = "enemyTentrel"}},
    {'f', {.object = "lavaFireBall"}},
    {'n', {.object = "nimbrelStart"}},
    {'N', {.object = "nimbrelEnd"}},
    {'r', {.object = "spawnRocketoStartBlack"}},
    {'R', {.object = "spawnRocketoEndBlack"}},
    {'l', {.object = "flyingGillopStart"}},
    {'L', {.object = "flyingGillopEnd"}},
};

// The music also decides the surroundings: the swimming test passes "water" with the rows of
// FIELD.
TestArea area(std::vector<std::string> rows, std::string music = "overWorld")
{
    return {std::move(rows), LEGEND, std::move(music)};
}

const TestArea FIELD = area({"       P", std::string(40, '#')});
// The second area of the pipe tests. Its exit '^' spans columns 4 and 5, so a hero comes out at
// their middle, x = 160.
const TestArea PIPE_ARRIVAL = area({" P  ^]", "    []", "#"});
// The bridge fills columns 4 to 11 and the axe hangs in column 12, from x 384 to 416. That is why
// the tests drop the hero at x 400.
const TestLevel CASTLE{
    .areas = {area({"            A", " P     G   /#", "####________#        E", std::string(32, '#')},
                   "dungeon")},
    .id = "1-4"};

/// Every kind of block and enemy.
const TestArea FUNFAIR = area({"  n         N                 r            R        l       L  ",
                               "                          q              U                     ",
                               "            oo       g           K                  Z          ",
                               "         d                    BBBBBB                           ",
                               "                 +                            X          ooo   ",
                               "   M?B$SM  V BBB       w     B?MB        #                     ",
                               "                   p                     #           v         ",
                               "          ##       []      C         BB  #           []  G     ",
                               " P    t t    k  J  []   b  #  t k        # f   ##    []        ", "#"});

struct Hero {
    const CastMember& cast;
    int power;
};

/// A game in which the hero has found its feet.
struct Play : Playtest {
    // The 200 ms pass before a test gets the game, so positions and speeds read at its start are
    // those of a hero at rest.
    Play(const Hero& hero, const TestLevel& level) : Playtest(level, hero.cast.key, hero.power) { wait(200); }
    Play(const Hero& hero, const TestArea& area) : Play(hero, TestLevel{.areas = {area}}) {}

    // The first 100 ms let the hero get off the ground. Without them, `onGround` could still be
    // true from before the jump.
    bool lands()
    {
        wait(100);
        return waitUntil([&] { return player().onGround; });
    }

    bool reaches(std::string_view gameState, double ms = 10000)
    {
        return waitUntil([&] { return gsMngr().gameState() == gameState; }, ms);
    }

    // Asks for both, so that a test does not go on while the new area is there but the hero has
    // not yet been given back to the player. The level is fetched anew at each check, as a journey
    // may replace it.
    bool playsInArea(char letter)
    {
        return waitUntil([&] { return level().areaStr == letter && gsMngr().playing(); }, 15000);
    }

    /// Whether the keys still move it.
    bool walks()
    {
        // The walking test expects more than 80 pixels in a second, so 20 in half a second leaves
        // room for a slow start and still tells a walker from a hero who is stuck.
        const double from = player().x;
        hold(Key::Right, 500);
        return player().x > from + 20;
    }

    // Moves the item to the hero before it joins the level, so that they touch in the next pass
    // and nothing has to walk or fall first.
    void give(const std::shared_ptr<Pickup>& item)
    {
        item->moveTo(player().x, player().y);
        level().addToLevel(item);
    }

    /// Works a random key, now and then with a pause or a power-up, and tells how many ms it has played.
    double fumble(Random& dice)
    {
        const Key key = MOVE_KEYS[dice.wholeBetween(0, MOVE_KEYS.size())];
        // Right is pressed more often than it is released, which carries the hero through the
        // level. Keys stay down from one call to the next, so combinations of several arise.
        if (dice.chance(key == Key::Right ? 0.7 : 0.45))
            press(key);
        else
            release(key);

        if (gsMngr().playing() && dice.chance(0.01)) {
            tap(Key::Pause);
            wait(500);
            tap(Key::Pause);
            // Play has to be back before the next key, or the following calls would work on a
            // paused game.
            EXPECT_TRUE(waitUntil([] { return gsMngr().gameState() != GameStates::PAUSE; }));
        } else if (gsMngr().playing() && dice.chance(0.005)) {
            give(create<FireFlower>());
        }

        // Only this last wait is returned. The time spent in a pause is left out, so the caller's
        // minute is one of play.
        const double ms = dice.between(0, 80);
        wait(ms);
        return ms;
    }
};

// Runs the check for each hero in each power state, with both in the trace of a failure. A failed
// ASSERT leaves only the check for that one hero, and an exception is reported without stopping
// the rest.
void forEveryHero(const std::function<void(const Hero&)>& check)
{
    for (const CastMember& cast : Cast::ALL) {
        for (int power = 1; power <= Character::MAX_PS; ++power) {
            SCOPED_TRACE(testing::Message() << cast.name << " at power state " << power);
            EXPECT_NO_THROW(check({cast, power}));
        }
    }
}

// Draws the object alone, with its origin at (80, 120) of a 160 by 160 picture. Where it stands in
// the level does not show, so two pictures differ only by pose and colours. What reaches more than
// 40 pixels below the origin is cut off.
Image pictureOf(const DisplayObject& object)
{
    Image picture(160, 160);
    object.drawInto(picture, Matrix::translation(80, 120));
    return picture;
}

/// Names a protected member for the tests.
struct CharacterColors : Character {
    using Character::keyColors;
};

}

TEST(EveryCharacter, WalksBothWaysInStepAndStops)
{
    forEveryHero([](const Hero& hero) {
        Play game(hero, FIELD);
        for (const auto& [key, direction] : {std::pair{Key::Right, 1}, {Key::Left, -1}}) {
            const double from = game.player().x;
            game.press(key);
            game.wait(1000);
            const Image stride = pictureOf(game.player());
            // A picture that stays the same for 300 ms would mean a hero who slides along without
            // moving the legs.
            EXPECT_TRUE(game.waitUntil([&] { return pictureOf(game.player()) != stride; }, 300));
            // Multiplying by the direction makes a walk to the left count as positive too.
            EXPECT_GT((game.player().x - from) * direction, 80);
            EXPECT_EQ(game.player().facing(), direction);

            game.release(key);
            game.wait(1000);
            EXPECT_EQ(game.player().vx, 0);
            EXPECT_EQ(game.player().y, FLOOR);
            EXPECT_EQ(game.player().cState, Character::ST_STAND);
        }
    });
}

TEST(EveryCharacter, JumpsAsHighAndAsFarAsTheLevelsAssume)
{
    // How far a jump from a full walk carries each hero (x) and how high (y), in pixels. Pelko
    // rises 136, so his feet get up to y 280.
    const std::map<std::string_view, Point> reach{
        {"pelko", {135, 136}},  {"dusko", {163, 147}}, {"tavrin", {184, 136}}, {"zintar", {158, 148}},
        {"orvane", {212, 174}}, {"morlac", {108, 96}}, {"jurok", {142, 100}}};
    forEveryHero([&](const Hero& hero) {
        Play game(hero, FIELD);
        game.press(Key::Right);
        // Long enough to reach full speed, on which the length of the jump depends.
        game.wait(1500);
        const double from = game.player().x;
        game.press(Key::Jump);

        double top = FLOOR;
        ASSERT_TRUE(game.waitUntil([&] {
            top = std::min(top, game.player().y);
            // The hero is still on the ground in the first frames, so a landing counts only once
            // the feet have been above the floor.
            return top < FLOOR && game.player().onGround;
        }));
        EXPECT_NEAR(game.player().x - from, reach.at(hero.cast.key).x, 4);
        EXPECT_NEAR(FLOOR - top, reach.at(hero.cast.key).y, 1);
    });
}

TEST(EveryCharacter, StompsAnEnemyAndBouncesOff)
{
    forEveryHero([](const Hero& hero) {
        Play game(hero, area({" P        t", "#"}));
        const Enemy& enemy = game.first<Enemy>();
        // Just above the enemy's head, so that the hero falls onto it. An upward speed then is the
        // bounce.
        game.place(enemy.x - 8, enemy.hTop - 12);
        ASSERT_TRUE(game.waitUntil([&] { return game.player().vy < 0; }, 500));
        EXPECT_EQ(statMngr().score(), 100);
        EXPECT_TRUE(game.lands());
        EXPECT_EQ(game.player().pState, hero.power);
    });
}

TEST(EveryCharacter, PowersUpInTheMiddleOfAnyMove)
{
    forEveryHero([](const Hero& hero) {
        for (const Key move : MOVE_KEYS) {
            SCOPED_TRACE(testing::Message() << "key " << static_cast<int>(move));
            Play game(hero, FIELD);
            game.press(move);
            game.wait(50);
            game.give(create<FireFlower>());
            // At power state 3 there is nothing left to gain, so the flower causes no freeze.
            EXPECT_EQ(game.reaches(GameStates::FREEZE, 100), hero.power < 3);
            // Released while the level may still be frozen. The move must end all the same, or the
            // checks below meet a hero who is still busy.
            game.release(move);
            game.wait(2500);
            // A flower raises the power by one state only, from 1 to 2 and not to 3.
            EXPECT_EQ(game.player().pState, std::min(hero.power + 1, 3));
            EXPECT_FALSE(game.player().replaceColor);
            EXPECT_TRUE(game.walks());
        }
    });
}

TEST(EveryCharacter, IsSetBackByDamageInTheMiddleOfAnyMoveAndThenSparedForAWhile)
{
    forEveryHero([](const Hero& hero) {
        // At power state 1 the hit would kill, which the tests of deaths cover.
        if (hero.power == 1)
            return;
        for (const Key move : MOVE_KEYS) {
            SCOPED_TRACE(testing::Message() << "key " << static_cast<int>(move));
            Play game(hero, area({"       P       t", std::string(40, '#')}));
            game.press(move);
            game.wait(50);
            // Calls the hit directly, so that it falls 50 ms into the move wherever the enemy is.
            game.player().hit(game.first<Enemy>(), Side::Neutral);
            EXPECT_EQ(gsMngr().gameState(), GameStates::FREEZE);
            game.release(move);

            ASSERT_TRUE(game.waitUntil([&] { return game.player().takeNoDamage; }, 2000));
            EXPECT_EQ(game.player().pState, 1);
            // At power state 1 a second hit that counted would be a death.
            game.player().hit(game.first<Enemy>(), Side::Neutral);
            EXPECT_FALSE(game.player().dead);
            // Otherwise the enemy could walk into the hero once the protection has run out during
            // the next wait.
            game.first<Enemy>().destroy();
            game.wait(3000);
            EXPECT_FALSE(game.player().takeNoDamage);
            EXPECT_EQ(game.player().alpha, 1);
            EXPECT_TRUE(game.walks());
        }
    });
}

TEST(EveryCharacter, WearsItsKeyColoursStandingWalkingAndJumping)
{
    forEveryHero([](const Hero& hero) {
        Play game(hero, FIELD);
        // Enter sets off no move, so its turn shows the hero standing.
        for (const Key key : {Key::Enter, Key::Right, Key::Jump}) {
            game.hold(key, 200);
            const Image picture = pictureOf(game.player());
            // The member pointer taken through CharacterColors has the type of a pointer into
            // Character, so it works on a player that is no CharacterColors. Power states count
            // from 1 and the colour lists from 0.
            for (const Argb color : (game.player().*&CharacterColors::keyColors)[hero.power - 1]) {
                // A transparent key colour is one that the character does not use.
                EXPECT_TRUE(alphaOf(color) == 0 || std::ranges::count(picture.pixels, color) > 0)
                    << std::hex << color << " in " << game.player().currentLabel();
            }
        }
    });
}

TEST(EveryCharacter, AStarKnocksOutWhatItTouchesForTwelveSeconds)
{
    forEveryHero([](const Hero& hero) {
        Play game(hero, area({" P    t", "#"}));
        game.give(create<Star>());
        ASSERT_TRUE(game.waitUntil([&] { return game.player().starPwr; }, 100));
        game.wait(2500);
        EXPECT_EQ(game.count<Enemy>(), 0);
        EXPECT_EQ(game.player().pState, hero.power);

        // Brings the time to about 11.9 seconds, with the star still on. The 200 ms after that go
        // past the twelve.
        game.wait(9400);
        EXPECT_TRUE(game.player().starPwr && game.player().replaceColor);
        game.wait(200);
        EXPECT_FALSE(game.player().starPwr || game.player().replaceColor);
    });
}

TEST(EveryCharacter, SinksAndWadesSlowlyInWater)
{
    forEveryHero([](const Hero& hero) {
        Play game(hero, area(FIELD.rows, "water"));
        // High above the floor, so that the hero sinks long enough to reach the greatest speed.
        game.place(100, 150);
        double fastest = 0;
        ASSERT_TRUE(game.waitUntil([&] {
            fastest = std::max(fastest, game.player().vy);
            return game.player().y == FLOOR;
        }));
        EXPECT_LT(fastest, 270);

        game.press(Key::Right);
        game.wait(1000);
        // Wading has its own limit of 90, well below the 150 at which Dusko walks on land.
        EXPECT_GT(game.player().vx, 0);
        EXPECT_LE(game.player().vx, 90);
        EXPECT_TRUE(game.waitUntil([&] { return game.count<Bubble>() > 0; }, 1500));

        game.hold(Key::Jump, 300);
        EXPECT_LT(game.player().y, FLOOR - 20);
    });
}

TEST(EveryCharacter, TravelsThroughBothKindsOfPipe)
{
    const std::pair<TestArea, Key> entries[] = {{area({" P", " v", " []", "#"}), Key::Down},
                                                {area({"    <", " P ><", "#"}), Key::Right}};
    forEveryHero([&](const Hero& hero) {
        for (const auto& [entry, key] : entries) {
            Play game(hero, TestLevel{.areas = {entry, PIPE_ARRIVAL}});
            // The pipe is one tile high, so its top is at FLOOR - 32, and x 64 is the middle of
            // its two tiles. In the other level the hero walks into the pipe from the floor.
            if (key == Key::Down)
                game.place(64, FLOOR - 32);
            game.hold(key, 1500);
            ASSERT_TRUE(game.playsInArea('b'));
            game.wait(200);
            EXPECT_EQ(game.player().x, 160);
            EXPECT_EQ(game.player().y, FLOOR - 64);
            EXPECT_EQ(game.player().pState, hero.power);
            EXPECT_TRUE(game.walks());
        }
    });
}

TEST(EveryCharacter, ClimbsAVineIntoTheSky)
{
    forEveryHero([](const Hero& hero) {
        Play game(hero,
                  TestLevel{.areas = {area({"   V", "", "", "", "   P", "#"}), area({" P", "#####|#"})}});
        // The brick spans x 96 to 128 with its underside at FLOOR - 128. Adding the hero's height
        // and 5 puts the head just below it, whatever the hero's size.
        game.place(112, FLOOR - 128 + game.player().hHeight + 5);
        // A fixed upward speed in place of a jump, so that each hero hits the brick equally hard.
        game.player().vy = -600;
        game.wait(3000);
        // After the 3000 ms in which the vine grows, the hero is put 10 pixels above the brick's
        // top, where the vine can be grasped.
        game.place(112, FLOOR - 170);
        game.wait(100);
        ASSERT_EQ(game.player().cState, Character::ST_VINE);

        game.hold(Key::Up, 2000);
        ASSERT_TRUE(game.playsInArea('b'));
        EXPECT_TRUE(game.lands());
        EXPECT_TRUE(game.walks());
    });
}

TEST(EveryCharacter, ASpringThrowsItHigherWithAJump)
{
    forEveryHero([](const Hero& hero) {
        // Returns the upward speed as a positive number, from a new game each time. It uses EXPECT
        // because an ASSERT may only stand in a function that returns nothing.
        const auto launchSpeed = [&](bool jumps) {
            Play game(hero, area({" P   J", "#"}));
            game.place(176, 340);
            // Jump has to be pressed while the hero is on the spring, so the test waits for that
            // first.
            EXPECT_TRUE(game.waitUntil([&] { return game.player().onSpring; }));
            if (jumps)
                game.press(Key::Jump);
            game.waitUntil([&] { return game.player().vy < 0; });
            return -game.player().vy;
        };
        const double plain = launchSpeed(false);
        EXPECT_GE(plain, 300);
        EXPECT_GT(launchSpeed(true), plain + 200);
    });
}

TEST(EveryCharacter, SlidesDownThePoleAndWalksOnToTheNextLevel)
{
    forEveryHero([](const Hero& hero) {
        // One catch near the top of the pole and one near its foot.
        for (const double height : {130, 380}) {
            Play game(hero, area({" P    F     E", std::string(24, '#')}));
            game.place(196, height);
            game.press(Key::Right);
            // Starts an attack right before the pole is reached: a move under way must not keep
            // the hero from sliding.
            game.tap(Key::Attack);
            ASSERT_TRUE(
                game.waitUntil([&] { return game.player().cState == Character::ST_FLAG_SLIDE; }, 500));
            ASSERT_TRUE(game.waitUntil([&] { return !game.player().visible; }));
            EXPECT_TRUE(game.heard(std::string(hero.cast.name) + "WinSnd"));
            EXPECT_TRUE(game.waitUntil([&] { return statMngr().curLev == "1-2a"; }, 15000));
            // The power state has to be stored for the next level, which starts from this entry.
            EXPECT_EQ(statMngr().pStateVec[hero.cast.num], hero.power);
        }
    });
}

TEST(EveryCharacter, TakesTheAxeAndWalksOnToTheNextWorld)
{
    forEveryHero([](const Hero& hero) {
        Play game(hero, CASTLE);
        // In the air above the axe, so that the hero falls onto it with an attack under way.
        game.place(400, 290);
        game.tap(Key::Attack);
        // Whoever the hero is, the castle plays Pelko's fanfare.
        ASSERT_TRUE(game.waitUntil([&] { return game.heard(SoundNames::MFX_PELKO_WIN_CASTLE); }));
        EXPECT_TRUE(game.waitUntil([&] { return statMngr().curLev == "2-1a"; }, 20000));
        EXPECT_EQ(statMngr().pStateVec[hero.cast.num], hero.power);
    });
}

TEST(EveryCharacter, AHitJustBeforeTheAxeDoesNotSpoilTheWalkOut)
{
    forEveryHero([](const Hero& hero) {
        if (hero.power == 1)
            return;
        Play game(hero, CASTLE);
        game.place(400, 290);
        game.player().hit(game.first<Enemy>(), Side::Neutral);
        ASSERT_EQ(gsMngr().gameState(), GameStates::FREEZE);
        // The axe is taken while the freeze from the hit still lasts.
        game.first<GravokAxe>().hit(game.player(), Side::Neutral);
        ASSERT_TRUE(game.waitUntil([&] { return game.heard(SoundNames::MFX_PELKO_WIN_CASTLE); }));
        // The end of the freeze must not hand control back to the player during the walk out.
        EXPECT_FALSE(gsMngr().playing());
        EXPECT_TRUE(game.waitUntil([&] { return statMngr().curLev == "2-1a"; }, 20000));
    });
}

TEST(EveryCharacter, LosesOneLifeAndItsPowerInAPitOrWhenTimeRunsOut)
{
    // The first level has a gap to fall into, the second a flat floor and a time of 2.
    const TestLevel deaths[] = {{.areas = {area({" P", "#  #"})}}, {.areas = {FIELD}, .time = 2}};
    forEveryHero([&](const Hero& hero) {
        for (const TestLevel& level : deaths) {
            Play game(hero, level);
            const int lives = statMngr().numLives();
            game.press(Key::Attack);
            ASSERT_TRUE(game.waitUntil([&] { return game.player().dead; }));
            // True for the first of the two levels only, the one with the pit.
            EXPECT_EQ(game.player().fellInPit, &level == deaths);

            ASSERT_TRUE(game.waitUntil([&] { return statMngr().numLives() != lives; }, 7000));
            EXPECT_TRUE(game.heard(std::string(hero.cast.name) + "DieSnd"));
            EXPECT_EQ(statMngr().numLives(), lives - 1);
            // The power state is read once the level is gone, as it need not be reset at the
            // moment the life is lost.
            ASSERT_TRUE(game.waitUntil([] { return !Level::levelInstance; }));
            EXPECT_EQ(statMngr().pStateVec[hero.cast.num], 1);
        }
    });
}

TEST(EveryCharacter, AHitAtTheVeryBottomOfAPitDoesNotGiveTheDeadBackTheirKeysOrTheirPower)
{
    forEveryHero([](const Hero& hero) {
        if (hero.power == 1)
            return;
        Play game(hero, FIELD);
        // Below the stage, where a pit is about to kill the hero. The hammer 10 pixels higher hits
        // at the same time.
        game.place(100, STAGE_HEIGHT + 100);
        const auto hammer = create<Projectile>("Hammer", Projectile::Origin::Enemy);
        hammer->moveTo(100, STAGE_HEIGHT + 90);
        game.level().addToLevelNow(hammer);
        ASSERT_TRUE(game.waitUntil([&] { return game.player().dead; }, 1100));
        EXPECT_TRUE(game.heard(SoundNames::SFX_GAME_PIPE)) << "the hit";

        // The hit starts a freeze, whose end would normally bring play back. For a hero who died
        // meanwhile it must not.
        EXPECT_FALSE(game.reaches(GameStates::PLAY, 1500));
        ASSERT_TRUE(game.waitUntil([&] { return statMngr().numLives() == 2; }));
        game.wait(100);
        EXPECT_EQ(statMngr().pStateVec[hero.cast.num], 1);
    });
}

TEST(EveryCharacter, APauseHoldsAnyMoveAndAKeyLetGoMeanwhileCounts)
{
    forEveryHero([](const Hero& hero) {
        for (const Key move : MOVE_KEYS) {
            SCOPED_TRACE(testing::Message() << "key " << static_cast<int>(move));
            Play game(hero, FIELD);
            game.press(move);
            game.wait(70);
            game.tap(Key::Pause);
            // Pose and place are kept separately, since the picture does not show where the hero
            // stands.
            const Image pose = pictureOf(game.player());
            const Point place{game.player().x, game.player().y};
            game.release(move);
            game.wait(2000);
            EXPECT_TRUE(pictureOf(game.player()) == pose);
            EXPECT_EQ((Point{game.player().x, game.player().y}), place);

            game.tap(Key::Pause);
            ASSERT_TRUE(game.reaches(GameStates::PLAY, 1000));
            game.wait(3000);
            // A release that the pause had swallowed would leave the hero walking, or an attack
            // still producing projectiles.
            EXPECT_EQ(game.player().vx, 0);
            EXPECT_TRUE(game.level().PLAYER_PROJ_DCT.empty());
            EXPECT_TRUE(game.walks());
        }
    });
}

TEST(EveryCharacter, SurvivesAMinuteOfRandomKeys)
{
    forEveryHero([](const Hero& hero) {
        Random dice;
        // Gives each pair of hero and power state its own seed, the same in each run, so that a
        // failure can be repeated.
        dice.seed(hero.cast.num * Character::MAX_PS + hero.power);
        // The minute may span several lives: a death ends the inner loop, and a new game goes on
        // with the time left.
        for (double left = 60000; left > 0;) {
            // Each life begins somewhere else, so that the whole level is played.
            Play game(hero, TestLevel{.areas = {FUNFAIR, PIPE_ARRIVAL}});
            game.place(dice.between(32, game.level().mapWidth - 64), 100);
            while (left > 0 && !game.player().dead) {
                left -= game.fumble(dice);
                // Stops at the first step that spoils the position, since a NaN would spread and
                // show up far from its cause.
                ASSERT_TRUE(std::isfinite(game.player().x) && std::isfinite(game.player().y));
            }

            const int lives = statMngr().numLives();
            // A hero still alive when the minute is over passes at once. A dead one must also lose
            // the life, or the game would hang.
            EXPECT_TRUE(!game.player().dead || game.waitUntil([&] { return statMngr().numLives() < lives; }));
        }
    });
}

TEST(EveryCharacter, ADeathUnderARowOfBricksKnocksOnceAtMost)
{
    // A Trudgel walks into the hero under the bricks. Those that a death throws backwards fly into them.
    const TestArea underBricks = area({"   BBB", "", "    P      t", "#"});
    // How often the bricks are struck during each death. Any second knock would mean that the body
    // keeps hitting them.
    const std::map<std::string_view, int> knocks{{"dusko", 1},  {"tavrin", 0}, {"pelko", 0}, {"zintar", 0},
                                                 {"orvane", 0}, {"morlac", 1}, {"jurok", 1}};
    for (const CastMember& cast : Cast::ALL) {
        SCOPED_TRACE(cast.name);
        Play game({cast, 1}, underBricks);
        const int lives = statMngr().numLives();
        ASSERT_TRUE(game.waitUntil([&] { return game.player().dead; }));
        ASSERT_TRUE(game.waitUntil([&] { return statMngr().numLives() < lives; }, 7000));
        EXPECT_EQ(game.timesHeard(SoundNames::SFX_GAME_HIT_CEILING), knocks.at(cast.key));
    }
}

TEST(EveryCharacter, EveryDeathEndsInALostLifeWhereverTheBodyComesToRest)
{
    // The longest that each hero's death may take. Thrown up, a body may land only just before its death
    // would have ended in the air, and its death runs on from there; Pelko's leap may carry him out of the
    // stage.
    const std::map<std::string_view, double> longest{
        {"dusko", 6000 + 1500}, {"tavrin", 3800}, {"pelko", 250 + 1600 + 3000}, {"zintar", 2800},
        {"orvane", 3000},       {"morlac", 6000}, {"jurok", 6000 + 3800}};
    std::map<char, Tile> legend = LEGEND;
    legend.insert({{'(', {"pullyCornerLeftPink"}},
                   {')', {"pullyCornerRightPink"}},
                   {'=', {.object = "platform&&width=6&&type=pully"}}});
    const auto at = [&](std::vector<std::string> rows, std::string music = "overWorld") {
        return TestArea{std::move(rows), legend, std::move(music)};
    };
    const struct {
        // Where the body comes to rest, as shown in the trace of a failure.
        const char* place;
        TestArea area;
        std::optional<double> restAt;  ///< x to which the body is moved once it has landed
    } cases[] = {
        {"ground", FIELD},
        {"springs", at({"   P", "JJJJJJJJ", "#"})},
        // Half on the block and half on the spring, the body sinks and rises with the spring and lands anew.
        {"a spring beside a block", at({"   P", "##JJ##", "#"}), 2 * TILE_SIZE},
        {"a moving platform", at({"   P", "  Z", "", "", "", "", "", "", " "})},
        {"a rising platform", at({"   P", "  U", "", "", "", "", "", "", " "})},
        {"a falling platform", at({"   P", "  d", "", "", "", "", "", "", " "})},
        {"a pulley", at({" (    )", "", "   P", " =    =", "", "", "", "", "", " "})},
        {"the bridge", at({"     P", "/#______________#", std::string(32, '#')}, "dungeon")},
        {"the edge of a pipe", at({"     P", "    <]", "    []", "#"})},
        {"water", at({"   P", "", "#"}, "water")}};
    for (const CastMember& cast : Cast::ALL) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << cast.name << " on " << c.place);
            // The time of 2 lets the hero die where he stands, with no enemy needed.
            Play game({cast, 1}, TestLevel{.areas = {c.area}, .time = 2});
            const int lives = statMngr().numLives();
            ASSERT_TRUE(game.waitUntil([&] { return game.player().dead; }));
            const double died = runtime().scheduler.now();
            // Only a case with a `restAt` waits for the landing here. For the spring beside a
            // block it is 64, the seam between the second block and the first spring.
            if (c.restAt && game.waitUntil([&] { return game.player().onGround; }, 2000))
                game.place(*c.restAt, game.player().y);
            ASSERT_TRUE(game.waitUntil([&] { return statMngr().numLives() < lives; }, 20000));
            // Measured on the game's own clock. One frame is allowed on top, because the lost life
            // is noticed only at the next check.
            EXPECT_LE(runtime().scheduler.now() - died, longest.at(cast.key) + Harness::FRAME);
        }
    }
}
