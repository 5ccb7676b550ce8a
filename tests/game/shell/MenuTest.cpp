/*
 * Drives the title, the start menu, the pause menu and the key-setting boxes with simulated keys
 * and clicks, and checks what the player would see. Game time passes through calls such as wait,
 * so a check can be tied to a moment after an input. tap sends a key alone, while answer also
 * waits for the next box to grow, so tap suits moves within a box and answer suits whatever
 * replaces one. The SetButtons fixture enters its keys in the constructor, so its tests begin at
 * the final yes-or-no question.
 */
#include "game/shell/Shell.h"
#include "managers/ButtonManager.h"
#include "screens/Figure.h"
#include "screens/TitleScreen.h"
#include "text/KeyCodeToString.h"

#include <ranges>

namespace drov {
namespace {

// Compared with the whole text of the box, so any change to a row's wording or place shows up
// here. The cursor visits the rows in this order.
constexpr auto START_MENU = "new game\nload game\nplay new version\nset buttons\ntutorials on\ngame pad info";

TEST(TitleScreen, IgnoresInputUntilTheTitleIsUpAndThenOpensOneMenu)
{
    Shell game;
    game.boot();
    EXPECT_EQ(sndMngr().bgmName(), "PelkoOverWorldSnd");
    // Both inputs come before the title is up. The empty box 2000 ms later shows that they were
    // neither acted on nor kept for later.
    game.wait(4500);
    game.tap(Key::Jump);
    runtime().click({10, 10});
    game.wait(2000);
    EXPECT_EQ(game.box(), "");

    // The second click must not open a further box, so a single answer is enough to reach the
    // menu.
    runtime().click({10, 10});
    runtime().click({10, 10});
    game.answer('Q');
    EXPECT_EQ(game.box(), START_MENU);
    EXPECT_THROW(create<TitleScreen>(), SingletonError);
}

TEST(TitleScreen, TheHeroesWalkInOneAfterAnother)
{
    Shell game;
    game.bootToStartMenu();
    Clip places("TitleScreen");
    std::vector<std::string> waiting{"pelkoStg",  "zintarStg", "tavrinStg",
                                     "morlacStg", "orvaneStg", "duskoStg"};
    const auto figure = [](const std::string& name) -> Figure& {
        return TitleScreen::instance->child<Figure>(name);
    };

    while (!waiting.empty()) {
        // Copied rather than referenced, because the erase below destroys the front element.
        // Taking the walker out first also leaves just the figures still to come for the off-stage
        // check.
        const std::string walker = waiting.front();
        waiting.erase(waiting.begin());
        ASSERT_TRUE(game.waitUntil([&] { return figure(walker).x == places.child(walker).x; })) << walker;
        game.wait(600);
        EXPECT_TRUE(figure(walker).isOn("stand")) << walker;
        for (const std::string& other : waiting)
            EXPECT_TRUE(figure(other).x < 0 || figure(other).x > STAGE_WIDTH) << other;
    }
}

TEST(StartMenu, TheCursorWrapsAndComesBackToItsRowAfterAHint)
{
    Shell game;
    game.bootToStartMenu();
    EXPECT_FALSE(game.heard("PelkoFireballSnd"));
    // From the first of six rows Up wraps to the last, the first Down wraps back and the second
    // reaches "load game": three moves, three sounds.
    game.tap(Key::Up);
    EXPECT_EQ(game.highlighted(), "game pad info");
    game.tap(Key::Down);
    game.tap(Key::Down);
    EXPECT_EQ(game.timesHeard("PelkoFireballSnd"), 3);

    game.answer(Key::Escape);
    EXPECT_EQ(game.box(), START_MENU);
    runtime().click({10, 10});
    game.wait(Shell::BOX_CHANGE);
    EXPECT_THAT(game.box(), StartsWith("Use the arrow keys"));
    game.answer('Q');
    EXPECT_EQ(game.highlighted(), "load game");
}

TEST(StartMenu, OpensAPageOnlyOnOkay)
{
    Shell game;
    game.settings.gamePadInfoUrl = "pad";
    game.settings.newVersionUrl = "newest";
    game.bootToStartMenu();
    for (const auto& [row, suggested] :
         {std::pair{"game pad info", "cancel"}, {"play new version", "okay"}}) {
        // cancel goes first, so a page opened by it would show as an extra entry in host.pages,
        // which must end up with one page for each row.
        for (const auto* answer : {"cancel", "okay"}) {
            game.choose(row);
            EXPECT_EQ(game.highlighted(), suggested);
            game.choose(answer);
            EXPECT_EQ(game.highlighted(), row);
        }
    }
    EXPECT_THAT(game.host.pages, ElementsAre("pad", "newest"));
}

TEST(PauseMenu, HoldsTheGameThroughItsBoxesUntilItIsLeft)
{
    for (const Key leave : {Key::Pause, Key::Escape, Key::Jump}) {
        Shell game({"P", "#"});
        game.answer(Key::Escape);
        game.choose("game pad info");
        game.choose("cancel");
        EXPECT_THAT(game.box(), StartsWith("resume game\nsave game\n"));
        EXPECT_EQ(game.state(), "pause");
        EXPECT_EQ(statMngr().timeLeft(), 400);

        // Jump takes the row under the cursor, so Down first brings it from "game pad info" round
        // to "resume game". The onGround check then shows that this Jump did not reach the hero as
        // well.
        game.tap(Key::Down);
        game.answer(leave);
        EXPECT_EQ(game.state(), "play");
        EXPECT_TRUE(game.player().onGround);

        game.tap(Key::Pause);
        game.answer(Key::Pause);  // too early: the menu is still growing
        EXPECT_EQ(game.highlighted(), "resume game");
    }
}

class SetButtons : public testing::Test {
protected:
    /// Gives Z, which is jump so far, to left, and tries to give it to right as well.
    SetButtons()
    {
        game.answer(Key::Pause);
        game.choose("set buttons");
        EXPECT_THAT(game.box(), HasSubstr("Left: Left\nRight: Right\nUp: Up\nDown: Down\nJump: Z\n"));
        EXPECT_EQ(game.highlighted(), "no");
        game.choose("yes");
        game.answer('Z');
        game.answer('Z');
        EXPECT_EQ(game.box(), "The button you pressed is already in use.");
        game.answer('Q');
        EXPECT_EQ(game.box(), "Press new right button.");
        // Left already holds Z, so the first entry is dropped and the remaining seven answer the
        // prompts from right to pause.
        for (const int key : NEW_KEYS | std::views::drop(1))
            game.answer(key);
        EXPECT_THAT(game.box(),
                    HasSubstr("Left: Z\nRight: D\nUp: W\nDown: Esc\nJump: SpaceBar\nAttack: Numpad 5\n"
                              "Special: F12\nPause: P\n"));
    }

    static constexpr KeyBindings NEW_KEYS{'Z', 'D', 'W', 27, ' ', 101, 123, 'P'};

    Shell game{"   P", "####"};
};

TEST_F(SetButtons, KeptKeysSteerTheGameWhileTheArrowsStillWorkTheMenus)
{
    game.choose("yes");
    game.choose("resume game");

    const double start = game.player().x;
    game.hold(Key::Right, 200);
    // Escape now means down. If it still paused the game, the hold of Z below could not move the
    // hero.
    game.tap(Key::Escape);
    EXPECT_EQ(game.player().x, start);
    game.hold(static_cast<Key>('Z'), 200);
    EXPECT_LT(game.player().x, start);
    EXPECT_TRUE(game.player().onGround);
    game.answer('P');
    EXPECT_EQ(game.state(), "pause");
}

TEST_F(SetButtons, DeclinedKeysAreForgotten)
{
    game.choose("no");
    EXPECT_EQ(btnMngr().keyCodes(), ButtonManager::DEFAULT_KEY_CODES);
    game.choose("set buttons");
    game.choose("yes");
    // D was given to right in the declined round. It is accepted for left here, so the keys
    // already in use are counted afresh each time.
    game.answer('D');
    EXPECT_EQ(game.box(), "Press new right button.");
}

TEST(KeyNames, RunsEndWhereTheyShould)
{
    // Codes at the ends of the runs and just past them: 58 follows the digit 9 at 57, and 127
    // follows F15 at 126.
    const std::map<int, std::string> names{{-1, "N/A"},  {47, "Insert"},    {48, "0"},    {58, "N/A"},
                                           {90, "Z"},    {105, "Numpad 9"}, {108, "N/A"}, {112, "F1"},
                                           {126, "F15"}, {127, "N/A"}};
    for (const auto& [code, name] : names)
        EXPECT_EQ(KeyCodeToString::convertKeyCode(code), name) << code;
}

}
}
