/*
 * Checks saved games at two levels: SaveData alone, turning values into text and back, and the
 * whole game, saving and loading through the host's file dialog. The plain tests start from the
 * two constants at the ends of the accepted ranges and damage the text they write. The Saving
 * tests share a temporary file, and several write it in one game and load it in a second. A
 * damaged file must leave the state untouched, while unusable keys alone are replaced by the
 * defaults and the rest is kept.
 */
#include "game/shell/Shell.h"
#include "managers/ButtonManager.h"
#include "managers/TutorialManager.h"
#include "save/SaveData.h"
#include "support/TemporaryFolder.h"

#include <fstream>
#include <sstream>

namespace drov {
namespace {

// The smallest accepted values, so that taking one from a field makes a file that must be refused.
// The eight keys differ from one another because a save with a repeated key loses its keys.
constexpr SaveData LOWEST{1, 1, 1, 0, 0, {1, 1, 1, 1, 1, 1}, {0, 1, 2, 3, 4, 5, 6, 7}, 0};
// The largest accepted numbers apart from the keys, so adding one is refused: a score of 999951 is
// already over the cap. Its text ends in ",1356,1" and the closing tag, which makes ",1<" match
// the last field alone in the replacements below.
constexpr SaveData HIGHEST{8, 4, 99, 99, 999950, {3, 3, 3, 3, 3, 3}, {222, 39, 38, 40, 'Z', 'X', 'S', '1'},
                           1};

// Takes the data by value, so the shared constants stay as they are. write does not check ranges,
// which is what lets these tests produce files with values that read must refuse, such as 100
// lives.
template <typename Change>
std::string written(SaveData data, Change change)
{
    change(data);
    return data.write();
}

std::map<std::string, std::string> damagedFiles()
{
    const std::string good = HIGHEST.write();
    const std::string numbers = replaced(replaced(good, "<drov_save_data>", ""), "</drov_save_data>", "");
    // 4294967297 is 2^32 + 1, so a conversion that kept just the low 32 bits would see a valid 1.
    // The file over 1 MiB differs from a good one in its size alone, as text after the closing tag
    // is otherwise accepted. The entries from "world 0" on are well formed and one step out of
    // range.
    return {{"empty", ""},
            {"no opening tag", good.substr(1)},
            {"cut short", good.substr(0, good.size() - 1)},
            {"tags swapped", "</drov_save_data>" + numbers + "<drov_save_data>"},
            {"no fields", "<drov_save_data></drov_save_data>"},
            {"19 fields", replaced(good, ",1<", "<")},
            {"21 fields", replaced(good, ",1<", ",1,1<")},
            {"an empty field", replaced(good, ",1<", ",<")},
            {"a word", replaced(good, ",1<", ",yes<")},
            {"a word for a key", replaced(good, ",1356,1<", ",P,1<")},
            {"a fraction", replaced(good, ",1<", ",1.0<")},
            {"an overflow", replaced(good, ",1<", ",4294967297<")},
            {"over 1 MiB", good + std::string(1 << 20, ' ')},
            {"world 0", written(LOWEST, [](SaveData& d) { --d.worldNum; })},
            {"world 9", written(HIGHEST, [](SaveData& d) { ++d.worldNum; })},
            {"level 0", written(LOWEST, [](SaveData& d) { --d.levNum; })},
            {"level 5", written(HIGHEST, [](SaveData& d) { ++d.levNum; })},
            {"no lives", written(LOWEST, [](SaveData& d) { --d.lives; })},
            {"100 lives", written(HIGHEST, [](SaveData& d) { ++d.lives; })},
            {"100 coins", written(HIGHEST, [](SaveData& d) { ++d.coins; })},
            {"negative score", written(LOWEST, [](SaveData& d) { --d.score; })},
            {"score over the cap", written(HIGHEST, [](SaveData& d) { ++d.score; })},
            {"power state 0", written(LOWEST, [](SaveData& d) { --d.pStates.front(); })},
            {"power state 4", written(HIGHEST, [](SaveData& d) { ++d.pStates.back(); })},
            {"switch 2", written(HIGHEST, [](SaveData& d) { ++d.tutorialsEnabled; })}};
}

TEST(SaveData, ReadsBackWhatItWritesWhateverLiesAroundIt)
{
    EXPECT_EQ(SaveData::read(LOWEST.write()), LOWEST);
    // With two saves in a row the first one counts, and the text around them is passed over.
    EXPECT_EQ(SaveData::read("my game\n" + HIGHEST.write() + LOWEST.write() + "\r\n"), HIGHEST);
    // The closing tag is searched for after the opening one, so a stray one in front does no harm.
    EXPECT_EQ(SaveData::read("</drov_save_data>" + LOWEST.write()), LOWEST);
}

TEST(SaveData, StillReadsAFileOfTheFirstRelease)
{
    // Pins the stored form, in which a field is shifted by a fixed amount: world 3 is 416 and
    // level 2 is 415 (413 added), 5 lives are 2724 and 42 coins 2761 (2719 added), a power state
    // of 1 is 87, and key 37 is 1344 (1307 added). The tutorials' switch is stored unshifted.
    // Changing a shift would make existing saves unreadable.
    EXPECT_EQ(SaveData::read("<drov_save_data>416,415,2724,2761,10019,87,88,89,87,87,88,"
                             "1344,1346,1345,1347,1397,1395,1390,1356,1</drov_save_data>"),
              (SaveData{3, 2, 5, 42, 7300, {1, 2, 3, 1, 1, 2}, ButtonManager::DEFAULT_KEY_CODES, 1}));
}

class Saving : public testing::Test {
protected:
    // Needs the start menu to be up, since choose throws when it cannot find the row. The final
    // wait lets the game act on the picked file before the caller looks at the result.
    void load(Shell& game)
    {
        game.choose("load game");
        game.host.pick(file);
        game.wait(Shell::BOX_CHANGE);
    }

    TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "save.txt";
};

TEST_F(Saving, ALaterRunResumesAtTheStartOfTheSavedLevel)
{
    // None of these is a default key for the same action, so the keys found after loading must
    // have come from the file.
    const KeyBindings keys{'A', 'D', 'W', 'S', 'K', 'J', 'L', 'P'};
    {
        Shell game;
        game.start("2-3", "orvane", 3);
        statMngr().restoreTally({.lives = 12, .coins = 34, .score = 5600});
        // The tally is set before the level is reloaded, so it belongs to the level's start. The
        // coin added afterwards makes 35, yet the save must hold 34.
        game.level().reloadLevel();
        ASSERT_TRUE(game.passScreens());
        statMngr().addCoin();
        btnMngr().setKeyCodes(keys);
        game.answer(Key::Escape);
        game.choose("save game");
        game.host.pick(file);
        game.wait(Shell::BOX_CHANGE);
        EXPECT_EQ(game.highlighted(), "save game");
    }

    Shell game;
    game.bootToStartMenu();
    load(game);
    EXPECT_EQ(game.state(), "characterSelect");
    EXPECT_EQ(game.box(), "");
    EXPECT_EQ(btnMngr().keyCodes(), keys);
    // The file holds six power states and the vector seven. The last entry is not saved and is 1
    // after loading.
    EXPECT_THAT(statMngr().pStateVec, ElementsAre(1, 1, 1, 1, 3, 1, 1));
    ASSERT_TRUE(game.passScreens());
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"2-3", "34", "005600"}));
    EXPECT_EQ(statMngr().numLives(), 12);
}

TEST_F(Saving, AnyKeyThatThePromptsTakeIsLoadedAgain)
{
    // What each prompt is sent, in turn: codes that no key has are passed over, the next one is taken.
    const std::vector<std::vector<int>> sent{{108},      {0},        {255}, {-1, 'W'},
                                             {256, 'K'}, {1000, 58}, {127}, {'P'}};
    // Includes 0 and 255, the ends of the accepted range, and codes whose name is N/A. What the
    // prompts accept must be accepted by read as well, or a player's own save would lose its keys.
    const KeyBindings taken{108, 0, 255, 'W', 'K', 58, 127, 'P'};
    {
        Shell game({"P", "#"});
        game.answer(Key::Pause);
        game.choose("set buttons");
        game.choose("yes");
        for (const auto& codes : sent) {
            for (const int code : codes)
                game.answer(code);
        }
        EXPECT_THAT(game.box(), HasSubstr("Left: N/A\nRight: N/A\nUp: N/A\nDown: W\nJump: K\nAttack: N/A\n"));
        game.choose("yes");
        ASSERT_EQ(btnMngr().keyCodes(), taken);
        game.choose("save game");
        game.host.pick(file);
        game.wait(Shell::BOX_CHANGE);
    }

    Shell game;
    game.bootToStartMenu();
    load(game);
    EXPECT_EQ(game.state(), "characterSelect");
    EXPECT_EQ(btnMngr().keyCodes(), taken);
}

TEST_F(Saving, ADamagedOrMissingFileChangesNothing)
{
    Shell game;
    game.bootToStartMenu();
    // Loads the file and checks that the game is as it was after booting: no level, no lives,
    // default keys, tutorials on. Enter closes the message at the end, so the menu is back for the
    // next call.
    const auto expectRefusal = [&](const std::string& fault) {
        load(game);
        EXPECT_THAT(game.box(), StartsWith("The data could not be loaded.")) << fault;
        EXPECT_EQ(statMngr().curLev, "") << fault;
        EXPECT_EQ(statMngr().numLives(), 0) << fault;
        EXPECT_EQ(btnMngr().keyCodes(), ButtonManager::DEFAULT_KEY_CODES) << fault;
        EXPECT_TRUE(tutMngr().tutorialsEnabled()) << fault;
        game.answer(Key::Enter);
    };

    expectRefusal("missing");
    EXPECT_THAT(game.host.reports, testing::IsEmpty()) << "the host says why it could not read the file";
    for (const auto& [fault, bytes] : damagedFiles()) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the game reads it. Opening it also drops the previous case's bytes.
        std::ofstream(file) << bytes;
        expectRefusal(fault);
        ASSERT_EQ(game.host.reports.size(), 1u) << fault;
        EXPECT_THAT(game.host.reports.back(),
                    StartsWith("the game could not be loaded: the file is not a saved game, as "))
            << fault;
        // Cleared in each round so that the size check above counts the reports of one file alone.
        game.host.reports.clear();
    }
}

TEST(SaveData, SaysWhatARefusedFileLacks)
{
    const std::string good = HIGHEST.write();
    // Positions in the messages count from 1: world, level, lives, coins and score are 1 to 5, the
    // power states 6 to 11, the keys 12 to 19 and the tutorials' switch 20. Stored values are
    // quoted with their shift, so 100 lives appear as 2819. The length of 34 is given because the
    // text contains a zero byte, at which a plain C string would end: 16 characters of tag and 18
    // after it. Of the 200000 nines 48 are shown, which leaves 199952.
    const std::pair<std::string, std::string> cases[] = {
        {"", "it holds no <drov_save_data> followed by </drov_save_data>"},
        {replaced(good, ",1<", "<"), "it holds 19 numbers where a save has 20"},
        {replaced(good, ",1<", ",yes<"),
         "number 20, \"yes\", for the tutorials' switch, is not a whole number"},
        {written(HIGHEST, [](SaveData& d) { ++d.lives; }), "number 3, 2819, for the lives, is out of range"},
        {good + std::string(1 << 20, ' '), "it is larger than 1048576 bytes"},
        // What comes from the file is shown so that it cannot steer a terminal, nor run on for pages.
        {replaced(good, "<drov_save_data>421,",
                  std::string("<drov_save_data>\x1b]0;OWNED\a\x1b[2J\r\n\0,", 34)),
         "number 1, \"\\x1b]0;OWNED\\x07\\x1b[2J\\r\\n\\x00\", for the world, is not a whole number"},
        {replaced(good, "<drov_save_data>421,", "<drov_save_data>" + std::string(200'000, '9') + ","),
         "number 1, \"" + std::string(48, '9') + "\" and 199952 bytes more, for the world, is out of range"}};
    for (const auto& [file, reason] : cases) {
        std::string fault;
        EXPECT_EQ(SaveData::read(file, &fault), std::nullopt) << reason;
        EXPECT_EQ(fault, reason);
    }
}

TEST(SaveData, KeysThatTheButtonsCouldNotHaveSetGiveWayToTheDefaults)
{
    const auto withKeys = [](KeyBindings keys) {
        return written(HIGHEST, [&](SaveData& d) { d.keyCodes = keys; });
    };
    // Two equal keys are reported by the first such pair, 12 and 13 when all eight are 27. A code
    // of -1 is stored as 1306 and 256 as 1563, each one step outside the accepted range. A key too
    // long for a number is handled like one out of range, whereas a word in its place refuses the
    // whole file.
    const std::pair<std::string, std::string> cases[] = {
        {withKeys({27, 27, 27, 27, 27, 27, 27, 27}), "numbers 12 and 13, for keys, are both 1334"},
        {withKeys({37, 39, 38, 40, 'Z', 'X', 'S', 'S'}), "numbers 18 and 19, for keys, are both 1390"},
        {withKeys({37, -1, 38, 40, 'Z', 'X', 'S', '1'}), "number 13, 1306, for a key, is out of range"},
        {withKeys({37, 39, 38, 40, 'Z', 'X', 'S', 256}), "number 19, 1563, for a key, is out of range"},
        {replaced(HIGHEST.write(), ",1356,1<", ",99999999999,1<"),
         "number 19, \"99999999999\", for a key, is out of range"}};
    SaveData withDefaultKeys = HIGHEST;
    withDefaultKeys.keyCodes = ButtonManager::DEFAULT_KEY_CODES;
    for (const auto& [file, reason] : cases) {
        std::string keysFault;
        // The middle argument is null because the file itself is accepted. The reason for giving
        // up the keys comes through the separate third argument.
        EXPECT_EQ(SaveData::read(file, nullptr, &keysFault), withDefaultKeys) << reason;
        EXPECT_EQ(keysFault, reason);
    }
}

TEST_F(Saving, AGameWithOneKeyForEveryActionIsPlayedAndSavedWithTheDefaultKeys)
{
    SaveData saved{2, 3, 12, 34, 5600, {1, 1, 1, 1, 3, 1}, {}, 0};
    // With Escape on every action the player could not work the game, so the defaults must take
    // over. Escape opening the pause menu further down shows that they did.
    saved.keyCodes.fill(static_cast<int>(Key::Escape));
    std::ofstream(file) << saved.write();
    Shell game;
    game.bootToStartMenu();
    load(game);
    EXPECT_EQ(game.state(), "characterSelect");
    EXPECT_EQ(statMngr().curLev, "2-3a");
    EXPECT_EQ(statMngr().numLives(), 12);
    EXPECT_THAT(statMngr().pStateVec, ElementsAre(1, 1, 1, 1, 3, 1, 1));
    EXPECT_EQ(btnMngr().keyCodes(), ButtonManager::DEFAULT_KEY_CODES);
    EXPECT_THAT(
        game.host.reports,
        ElementsAre(
            "the game is loaded with the default keys, as numbers 12 and 13, for keys, are both 1334"));

    ASSERT_TRUE(game.passScreens());
    game.answer(Key::Escape);
    EXPECT_EQ(game.state(), "pause");
    game.choose("save game");
    game.host.pick(file);
    game.wait(Shell::BOX_CHANGE);
    std::stringstream again;
    again << std::ifstream(file).rdbuf();
    // Everything but the keys must come back as it was first written. The saved file now holds the
    // defaults in their place.
    saved.keyCodes = ButtonManager::DEFAULT_KEY_CODES;
    EXPECT_EQ(SaveData::read(again.str()), saved);
}

TEST_F(Saving, AFailureIsReportedAndACancelledDialogIsNot)
{
    Shell game({"P", "#"});
    game.answer(Key::Pause);
    game.choose("save game");
    game.host.cancelDialog();
    game.wait(Shell::BOX_CHANGE);

    // choose would throw here if the cancelled dialog had left a message up, so this line also
    // checks that the menu is back.
    game.choose("save game");
    // The folder "missing" is not created, so the file cannot be opened for writing.
    game.host.pick(folder.path / "missing" / "save.txt");
    game.wait(Shell::BOX_CHANGE);
    EXPECT_EQ(game.box(), "The game could not be saved.");
    game.answer(Key::Enter);
    EXPECT_EQ(game.highlighted(), "save game");
    EXPECT_EQ(game.state(), "pause");
}

TEST_F(Saving, AFailureAfterResumingWaitsForTheNextPause)
{
    Shell game({"P", "#"});
    game.answer(Key::Pause);
    game.choose("save game");
    game.choose("resume game");
    game.hold(Key::Right, 100);
    // The dialog is answered when play has already resumed. The failure must not put a box over
    // the running game, so it is held back until the next pause.
    game.host.pick(folder.path / "missing" / "save.txt");
    game.wait(Shell::BOX_CHANGE);
    EXPECT_EQ(game.box(), "");
    EXPECT_EQ(game.state(), "play");

    game.answer(Key::Pause);
    // A second wait on top of the one in answer, as the message is expected only after the pause
    // menu has had time to grow and give way.
    game.wait(Shell::BOX_CHANGE);
    EXPECT_EQ(game.box(), "The game could not be saved.");
    game.answer(Key::Enter);
    game.choose("save game");
    EXPECT_EQ(game.host.dialog(), "save");
}

TEST_F(Saving, AFilePickedWhileAHintIsUpIsLoadedWhenTheMenuReturns)
{
    std::ofstream(file) << HIGHEST.write();
    Shell game;
    game.bootToStartMenu();
    game.choose("load game");
    runtime().click({10, 10});  // as when the player looks for the dialog behind the window
    game.wait(Shell::BOX_CHANGE);
    // The load has to wait for the hint to be closed: until then the box keeps the hint's text,
    // and afterwards the game goes straight on to the character select.
    game.host.pick(file);
    game.wait(Shell::BOX_CHANGE);
    EXPECT_THAT(game.box(), StartsWith("Use the arrow keys"));

    game.answer(Key::Enter);
    game.wait(Shell::BOX_CHANGE);
    EXPECT_EQ(game.state(), "characterSelect");
    EXPECT_EQ(statMngr().curLev, "8-4a");
}

TEST_F(Saving, AFilePickedAfterANewGameHasBegunIsIgnored)
{
    for (const std::string& bytes : {HIGHEST.write(), std::string("rubbish")}) {
        std::ofstream(file) << bytes;
        Shell game;
        game.bootToStartMenu();
        // The row shows the present setting and choosing it flips it, so this switches the
        // tutorials off and keeps their boxes out of the new game.
        game.choose("tutorials on");
        game.choose("load game");
        game.choose("new game");
        ASSERT_TRUE(game.passScreens());

        game.host.pick(file);
        game.wait(Shell::BOX_CHANGE);
        EXPECT_EQ(game.box(), "");
        EXPECT_EQ(game.state(), "play");
        EXPECT_EQ(statMngr().curLev, "1-1a");

        game.answer(Key::Pause);
        game.choose("save game");
        // The late pick must not leave the game believing that a dialog is still open, so saving
        // has to work straight away.
        EXPECT_EQ(game.host.dialog(), "save");
    }
}

}
}
