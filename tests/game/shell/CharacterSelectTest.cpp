/*
 * Drives the character select screen: the cursor's paths, the pose after a choice, and the black
 * screen that leads into the level. openSelectScreen() gets there from a running level, so that
 * the hero brings a power state along. From then on the tests tap keys, pass time in small steps,
 * and read names, sounds and the state of the game.
 */
#include "game/shell/Shell.h"
#include "managers/ScreenManager.h"
#include "screens/CharacterSelectScreen.h"
#include "screens/Figure.h"

#include <set>

namespace drov {
namespace {

void openSelectScreen(Shell& game, const CastMember& hero, int pState = 1)
{
    game.start("1-1", hero.key, pState);
    // The old level has to go before the next one is asked for; loading 2-3 is what opens the
    // select screen here.
    game.level().destroyLevel();
    scrnMngr().loadNewLevel("2-3");
    game.wait(100);
}

std::string nameShown()
{
    return Shell::fields().front()->text();
}

TEST(CharacterSelect, TheCursorFollowsItsPaths)
{
    Shell game;
    openSelectScreen(game, Cast::PELKO);
    // Each path goes on where the one before ended. Right and Left run the full circle back to
    // PELKO, Down ends at DUSKO, and Up begins there and then swings between MORLAC and ORVANE.
    const std::pair<Key, std::vector<std::string>> paths[] = {
        {Key::Right, {"TAVRIN", "DUSKO", "MORLAC", "ZINTAR", "ORVANE", "PELKO"}},
        {Key::Left, {"ORVANE", "ZINTAR", "MORLAC", "DUSKO", "TAVRIN", "PELKO"}},
        {Key::Down, {"TAVRIN", "DUSKO", "ZINTAR", "MORLAC", "DUSKO"}},
        {Key::Up, {"MORLAC", "ORVANE", "MORLAC"}}};
    for (const auto& [key, names] : paths) {
        for (const std::string& name : names) {
            game.tap(key);
            game.tap(key);  // within 50 ms, so it is dropped
            game.wait(50);
            EXPECT_EQ(nameShown(), name);
        }
    }
    // 6 + 6 + 5 + 3 steps make 20; the dropped taps must not sound either.
    EXPECT_EQ(game.timesHeard("GameCharacterSelectCursorSnd"), 20);
}

TEST(CharacterSelect, EveryHeroStrikesItsPoseInEveryPowerStateAndStartsTheLevel)
{
    // poseTime is how long the figure is watched, blackScreenTime how much longer the level stays
    // away. minRise is the least height the figure must gain, with 0 for those that stay on the
    // ground.
    const struct {
        CastMember hero;
        double poseTime;
        double blackScreenTime;
        std::string pose;
        double minRise;
        std::vector<std::string> sounds;  ///< at power state 3
    } cases[] = {{Cast::PELKO, 1700, 2000, "jump", 110, {"PelkoJumpBigSnd", "PelkoSelectCharacterSnd"}},
                 {Cast::TAVRIN, 1700, 1800, "raiseArms", 0, {"TavrinSelectSnd"}},
                 {Cast::DUSKO, 1950, 2200, "electrocuteEnd", 0, {"DuskoElectrecuteSnd", "DuskoIntroSnd"}},
                 {Cast::MORLAC,
                  2000,
                  2000,
                  "attackEnd",
                  0,
                  {"MorlacIntroSnd", "MorlacFlameWhipSnd", "MorlacHitCandleSnd", "MorlacGetBigHeartSnd"}},
                 {Cast::ZINTAR, 1700, 2000, "teleportEnd", 384, {"ZintarTeleportSnd", "ZintarIntroSnd"}},
                 {Cast::ORVANE, 2000, 2500, "standFront", 0, {"OrvaneIntroSnd"}}};

    for (const auto& c : cases) {
        for (const int pState : {1, 2, 3}) {
            SCOPED_TRACE(concat(c.hero.key, std::to_string(pState)));
            Shell game;
            openSelectScreen(game, c.hero, pState);
            const auto figure =
                share(CharacterSelectScreen::instance->child<Figure>(concat(c.hero.key, "Stg")));
            const Point home{figure->x, figure->y};
            // Forgets the sounds of the way here, so that those of the choice can be compared as a
            // whole.
            game.sounds.clear();
            game.press(Key::Jump);
            EXPECT_EQ(sndMngr().bgmName(), "");

            std::set<std::string> poses;
            double highest = home.y;
            // Looks at the figure every 10 ms, because a pose may be short. The part of the label
            // before "_" names the pose, and the smallest y is the highest point.
            for (double time = 10; time < c.poseTime; time += 10) {
                game.wait(10);
                poses.emplace(before(figure->currentLabel(), "_"));
                highest = std::min(highest, figure->y);
            }
            EXPECT_THAT(poses, Contains(c.pose));
            EXPECT_GE(home.y - highest, c.minRise);
            EXPECT_EQ(figure->x, home.x);
            // The sounds depend on the power state, so the names are compared at 3 alone, while
            // their number is the same in all states.
            EXPECT_EQ(game.sounds.size(), c.sounds.size());
            if (pState == 3) {
                EXPECT_EQ(game.sounds, c.sounds);
            }

            EXPECT_EQ(game.state(), "watch");
            // Still the black screen, with the world and the lives. For PELKO that is 1690 + 2000
            // ms after the key; 11 ms later the level must be there with the chosen hero in the
            // old power state.
            game.wait(c.blackScreenTime);
            EXPECT_THAT(game.texts(), testing::IsSupersetOf({"WORLD 2-3", " 3"}));
            game.wait(11);
            EXPECT_EQ(game.player().identity.key, c.hero.key);
            EXPECT_EQ(game.player().pState, pState);
        }
    }
}

TEST(CharacterSelect, ABoxOverItKeepsTheKeysFromIt)
{
    Shell game;
    game.bootToStartMenu();
    game.choose("new game");
    // These keys would move the cursor to TAVRIN and choose him if they got past the tutorial box.
    game.tap(Key::Right);
    game.tap(Key::Jump);
    game.readTutorials();
    EXPECT_EQ(game.state(), "characterSelect");
    EXPECT_EQ(nameShown(), "PELKO");
}

}
}
