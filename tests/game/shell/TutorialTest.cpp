/*
 * Checks when the tutorial boxes appear, that each is shown once in a run of the game, and that
 * they name the keys in use. The heroes are changed by restarting the level within one run,
 * because a new Shell would begin with nothing shown yet.
 */
#include "game/shell/Shell.h"
#include "managers/ButtonManager.h"
#include "managers/ScreenManager.h"
#include "managers/TutorialManager.h"
#include "pickups/PowerUps.h"

namespace drov {
namespace {

/// Starts 1-1 anew within the same run of the game.
void restartAs(Shell& game, const CastMember& hero)
{
    game.level().destroyLevel();
    // Set between the two calls, so that the old level is gone and the next one is built for this
    // hero.
    statMngr().curCharNum = hero.num;
    scrnMngr().preLevelScreenFinished();
}

void newGameUpToTheLevel(Shell& game)
{
    game.choose("new game");
    EXPECT_THAT(game.readTutorials(), ElementsAre(StartsWith("Character Select:")));
    ASSERT_TRUE(game.passScreens());
}

TEST(Tutorials, FreezeTheFirstLevelUntilTheLastIsReadAndNameThePlayersOwnKeys)
{
    Shell game;
    game.bootToStartMenu();
    // Jump is the fifth binding and attack the sixth, hence SpaceBar and C in the texts below.
    btnMngr().setKeyCodes({37, 39, 38, 40, ' ', 'C', 'S', '1'});
    newGameUpToTheLevel(game);

    game.wait(500);
    // Pressed 500 ms after the box came up and ignored, as the list that follows still holds all
    // four texts.
    game.answer(Key::Enter);  // within its first second
    EXPECT_EQ(game.state(), "freeze");
    EXPECT_THAT(game.readTutorials(),
                ElementsAre(StartsWith("Each character"), StartsWith("Press SpaceBar to jump and C to"),
                            StartsWith("Pelko:"),
                            HasSubstr("hold C while moving. If he has firepower, press C to")));
    EXPECT_EQ(game.state(), "play");
    EXPECT_EQ(statMngr().timeLeft(), 400);

    game.hold(Key::Right, 500);
    EXPECT_THAT(game.player().currentLabel(), StartsWith("walk"));
    restartAs(game, Cast::PELKO);
    EXPECT_EQ(game.box(), "");
}

TEST(Tutorials, WaitWhileSwitchedOffAndStayOffOnceAllAreShown)
{
    Shell game({" M ", "   ", "   ", " P ", "###"});
    tutMngr().setTutorialsEnabled(true);
    // This game starts straight in a level, so the character select tutorial is called up by hand
    // to count as shown.
    tutMngr().characterSelect();
    game.readTutorials();

    game.answer(Key::Pause);
    game.choose("tutorials on");
    game.answer(Key::Pause);
    // Nothing may appear while switched off, and nothing may be counted as shown either: tavrin
    // still gets all 4 boxes below.
    restartAs(game, Cast::TAVRIN);
    EXPECT_EQ(game.box(), "");
    game.answer(Key::Pause);
    game.choose("tutorials off");
    game.answer(Key::Pause);

    // The order matters. The first hero's 4 boxes include the two general ones, so pelko, who has
    // 4 in a fresh game, has 2 left here.
    const std::pair<CastMember, int> boxes[] = {{Cast::TAVRIN, 4}, {Cast::PELKO, 2},  {Cast::DUSKO, 1},
                                                {Cast::JUROK, 0},  {Cast::ORVANE, 2}, {Cast::MORLAC, 2},
                                                {Cast::ZINTAR, 1}};
    for (const auto& [hero, count] : boxes) {
        restartAs(game, hero);
        EXPECT_EQ(std::ssize(game.readTutorials()), count) << hero.key;
    }

    game.hold(Key::Jump, 1500);
    // Put on the mushroom directly, which brings up the last tutorial. With that one shown the
    // switch stays off, so choosing it below changes nothing.
    game.place(game.first<Mushroom>().x, game.first<Mushroom>().y);
    ASSERT_TRUE(game.awaitBox());
    EXPECT_THAT(game.readTutorials(), ElementsAre(HasSubstr("hold X to charge up his Tide Caster.")));

    game.answer(Key::Pause);
    game.choose("tutorials off");
    EXPECT_EQ(game.highlighted(), "tutorials off");
}

}
}
