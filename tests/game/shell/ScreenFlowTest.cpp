/*
 * Follows the game across its screens after lost lives, finished levels and castles, mostly by
 * waiting for a text and then checking the state shortly before and after a change is due. Such
 * pairs of waits pin the length of a screen to about 100 ms. Levels are built from a few rows of
 * text, and the tally is set directly so that an ending is one step away. runOutOfLives and castle
 * prepare the two kinds of ending that several tests share.
 */
#include "game/shell/Shell.h"
#include "screens/TitleScreen.h"

namespace drov {
namespace {

// Compares whole texts, so a field that merely contains the words does not count. Gives false when
// the time is up, and the game has then moved on by that time.
bool awaitText(Shell& game, const std::string& text, double ms = 10000)
{
    return game.waitUntil([&] { return std::ranges::count(game.texts(), text) > 0; }, ms);
}

// Ends at the question with YES highlighted. A failed ASSERT leaves just this helper, and the
// calling test carries on.
void runOutOfLives(Shell& game)
{
    statMngr().restoreTally({.lives = 1, .coins = 7, .score = 1200});
    game.player().die();
    ASSERT_TRUE(awaitText(game, "GAME OVER"));
    EXPECT_TRUE(game.heard("GameGameOverSnd"));
    game.answer(Key::Jump);
    // With the 400 ms inside answer the black screen still stands 3900 ms after the text, and the
    // question is up by 4000. The Jump must therefore not cut the screen short.
    game.wait(3500);
    EXPECT_EQ(game.state(), "blackScreen");
    game.wait(100);
    ASSERT_EQ(game.highlighted(), "YES");
}

TEST(ScreenFlow, TimeUpCostsALifeAndWithTheLastEndsTheGame)
{
    Shell game(TestLevel{.areas = {{{"P", "#"}}}, .time = 2});
    // One life is taken here and one by the first TIME UP, which leaves the "01" on the next
    // screen. The second TIME UP then takes the last.
    statMngr().loseLife();
    ASSERT_TRUE(awaitText(game, "TIME UP"));
    game.wait(2450);
    EXPECT_EQ(game.state(), "blackScreen");
    game.wait(100);
    EXPECT_EQ(game.state(), "characterSelect");
    EXPECT_EQ(game.field("01").text(), "01");

    ASSERT_TRUE(game.passScreens());
    ASSERT_TRUE(awaitText(game, "TIME UP"));
    EXPECT_TRUE(awaitText(game, "GAME OVER", 2600));
}

TEST(ScreenFlow, ContinuingStartsTheWorldAgain)
{
    Shell game(TestLevel{.areas = {{{"P", "#"}}}, .id = "3-3"});
    runOutOfLives(game);
    // Up leaves YES and Down returns to it, while Escape must choose nothing.
    game.tap(Key::Up);
    game.tap(Key::Down);
    game.tap(Key::Escape);
    EXPECT_EQ(game.state(), "continueSelect");

    game.press(Key::Jump);
    game.press(Key::Jump);  // the keyboard's auto-repeat must not choose a hero
    EXPECT_EQ(game.state(), "characterSelect");
    EXPECT_EQ(statMngr().curLev, "3-1a");
    EXPECT_EQ(statMngr().numLives(), 3);
    EXPECT_EQ(statMngr().score(), 0);
}

TEST(ScreenFlow, GivingUpLeadsToTheTitleAndFromThereToAFreshGame)
{
    Shell game(TestLevel{.areas = {{{"P", "#"}}}, .id = "3-3"});
    runOutOfLives(game);
    game.tap(Key::Up);
    game.tap(Key::Pause);
    EXPECT_TRUE(TitleScreen::instance);
    ASSERT_TRUE(game.passScreens());
    EXPECT_EQ(game.level().fullLevStr(), "1-1");
    // Qualified because the local variable hides the function. One child means that nothing of the
    // abandoned game is still attached.
    EXPECT_EQ(drov::game().children().size(), 1);
}

TEST(ScreenFlow, TheNewVersionIsRecommendedAfterTheFirstCompletedLevelOnly)
{
    Shell game({"P", "#"});
    game.level().beatLevel();
    ASSERT_TRUE(game.awaitBox());
    EXPECT_THAT(game.box(), StartsWith("You're playing an outdated version"));
    game.choose("okay");
    EXPECT_THAT(game.host.pages, ElementsAre(game.settings.newVersionUrl));
    EXPECT_EQ(game.state(), "characterSelect");

    ASSERT_TRUE(game.passScreens());
    game.level().beatLevel();
    // Time for a recommendation to appear if it were wrongly repeated.
    game.wait(100);
    EXPECT_EQ(statMngr().curLev, "1-3a");
    EXPECT_EQ(game.box(), "");
}

TEST(ScreenFlow, ThoseWhoCannotRunGetMoreTimeInTheTwoLongestLevels)
{
    const struct {
        const char* level;
        const char* character;
        int time;
    } cases[] = {{"8-1", "pelko", 300}, {"8-1", "dusko", 400}, {"8-2", "dusko", 300}, {"8-3", "morlac", 400}};
    for (const auto& c : cases) {
        const Shell game(TestLevel{.areas = {{{"P", "#"}}}, .id = c.level, .time = 300}, c.character);
        EXPECT_EQ(statMngr().timeLeft(), c.time) << c.level << c.character;
    }
}

/// A castle whose hero starts past the boss, next to the axe.
TestLevel castle(const std::string& id)
{
    // The boss stands over the bridge, the hero and the axe over solid ground, so walking right
    // for half a second is enough to end the castle.
    const TestArea area{
        .rows = {"     G      PA                  ", "#__________#####################"},
        .legend = {{'_', {"gravokBridge"}}, {'A', {.object = "gravokAxe"}}, {'G', {.object = "enemyGravok"}}},
        .music = "dungeon"};
    return {.areas = {area}, .id = id};
}

TEST(CastleEnding, ThanksTheHeroAndLeadsToTheNextWorld)
{
    Shell game(castle("1-4"), "tavrin");
    game.hold(Key::Right, 500);
    ASSERT_TRUE(awaitText(game, "Thank you Tavrin!", 20000));
    // The failed wait uses up 1450 ms, so together with the next line it places the second text
    // between 1450 and 1550 ms after the first.
    EXPECT_FALSE(awaitText(game, "The one you seek is held farther on!", 1450));
    EXPECT_TRUE(awaitText(game, "The one you seek is held farther on!", 100));
    game.wait(3550);
    EXPECT_EQ(game.state(), "characterSelect");
    EXPECT_EQ(statMngr().curLev, "2-1a");
}

TEST(CastleEnding, TheLastRollsTheCreditsAndReturnsToATitleThatWorks)
{
    Shell game(castle("8-4"));
    game.settings.makerUrl = "maker.invalid";
    game.start("8-4", "pelko", 1);
    game.hold(Key::Right, 500);
    ASSERT_TRUE(awaitText(game, "Your quest is over.", 20000));
    game.wait(2550);
    EXPECT_EQ(sndMngr().bgmName(), "GameEndingSnd");
    game.answer(Key::Escape);
    EXPECT_EQ(game.box(), "");

    const TextField& tail = game.field("A game by");
    EXPECT_THAT(tail.text(), testing::EndsWith("\nmaker.invalid"));
    const double from = tail.y;
    game.wait(1000);
    // The credits climb 40 pixels a second. They stop when the middle of the last text reaches
    // 240, and stay there for over 6 seconds before the title returns.
    EXPECT_NEAR(from - tail.y, 40, 1);
    ASSERT_TRUE(game.waitUntil([&] { return tail.y + tail.height() / 2 <= 240; }, 60000));
    game.wait(6400);
    EXPECT_NEAR(tail.y + tail.height() / 2, 240, 1);
    EXPECT_THAT(game.texts(), Not(Contains(HasSubstr("Thank you"))));

    game.wait(200);
    EXPECT_TRUE(TitleScreen::instance);
    ASSERT_TRUE(game.passScreens());
    EXPECT_EQ(game.level().fullLevStr(), "1-1");
    EXPECT_EQ(game.state(), "play");
}

}
}
