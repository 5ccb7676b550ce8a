/*
 * Writes the game to a file and reads one back through dialogs that answer by callback.
 * `dialogOpen` spans the time from the request to the answer. A picked file is kept in
 * `filePicked` and `pickedGame` until `loadPickedFile()` finds an open start menu, which may be at
 * once or on a later call. Only then does it reach the other managers.
 */
#include "managers/SaveManager.h"

#include "host/Runtime.h"
#include "level/Level.h"
#include "managers/ButtonManager.h"
#include "managers/EventManager.h"
#include "managers/GameStateManager.h"
#include "managers/StatManager.h"
#include "managers/TutorialManager.h"
#include "messageBoxes/PauseMenu.h"
#include "messageBoxes/StartMenu.h"
#include "screens/TitleScreen.h"
#include "text/MessageBoxMessages.h"
#include "utils/Strings.h"

namespace drov {
namespace {

constexpr auto PROPOSED_NAME = "drov_save_data.txt";
constexpr auto FILE_DESCRIPTION = "saveData";
constexpr auto FILE_PATTERN = "*.txt";

/// Null unless a menu of that kind is up, and not already on its way out.
template <typename Menu>
Menu* openMenu()
{
    auto* menu = dynamic_cast<Menu*>(MenuBox::activeMenu.get());
    return menu && !menu->readyToShrink() ? menu : nullptr;
}

void restore(const SaveData& data)
{
    StatManager& stats = statMngr();
    // The reset comes first, as it would overwrite the level and tally set below. It also sets
    // `newLev`, so a loaded game starts with character selection.
    stats.resetAllStats();
    // World 4 and level 1 give "4-1a": a saved game resumes in the first area.
    stats.curLev = concat(std::to_string(data.worldNum), "-", std::to_string(data.levNum), "a");
    stats.restoreTally({data.lives, data.coins, data.score});
    std::ranges::copy(data.pStates, stats.pStateVec.begin());
    btnMngr().setKeyCodes(data.keyCodes);
    tutMngr().setTutorialsEnabled(data.tutorialsEnabled == 1);
}

}

void SaveManager::saveData()
{
    // Set before the host is asked, so that an answer given within the call still clears it.
    dialogOpen = true;
    // The contents are fixed here, before the dialog is answered, even if play goes on meanwhile.
    runtime().host.saveFile(PROPOSED_NAME, currentGame().write(),
                            [this](DialogResult result) { saveAnswered(result); });
}

void SaveManager::loadSaveData()
{
    dialogOpen = true;
    runtime().host.openFile(
        FILE_DESCRIPTION, FILE_PATTERN,
        [this](DialogResult result, const std::string& bytes) { loadAnswered(result, bytes); });
}

void SaveManager::saveAnswered(DialogResult result)
{
    forgetDialog();
    saveFailed = result == DialogResult::Failed;

    // Without a pause menu the news waits for the next one.
    if (auto* menu = openMenu<PauseMenu>())
        menu->reportFailedSave();
}

void SaveManager::loadAnswered(DialogResult result, const std::string& bytes)
{
    forgetDialog();

    // Without the title screen, the player has begun a new game in the meantime.
    if (!TitleScreen::instance || result == DialogResult::Cancelled)
        return;
    filePicked = true;
    // An earlier pick is dropped before the failure check; otherwise a failed read could load the
    // older game.
    pickedGame.reset();
    if (result != DialogResult::Done)
        return loadPickedFile();

    std::string fault;
    std::string keysFault;
    pickedGame = SaveData::read(bytes, &fault, &keysFault);
    if (!pickedGame)
        runtime().host.report(
            concat("the game could not be loaded: the file is not a saved game, as ", fault));
    else if (!keysFault.empty())
        runtime().host.report(concat("the game is loaded with the default keys, as ", keysFault));
    loadPickedFile();
}

void SaveManager::loadPickedFile()
{
    auto* menu = openMenu<StartMenu>();
    // The flag is cleared only if a menu is open, so without one the pick waits. Once taken, it
    // cannot be loaded or refused twice.
    if (!menu || !std::exchange(filePicked, false))
        return;
    if (!pickedGame) {
        menu->closeForNotice(MessageBoxMessages::LOAD_GAME_ERROR);
        return;
    }
    restore(*pickedGame);
    eventMngr().loadGame();
}

void SaveManager::forgetDialog()
{
    dialogOpen = false;

    // The dialog may have swallowed the release of the key that opened it. In play, a key is really held.
    if (!gsMngr().playing())
        btnMngr().relBtns();
}

SaveData SaveManager::currentGame() const
{
    // The tally is the one from the start of the level, so coins and points gained since then are
    // not saved.
    const StatManager::Tally& tally = statMngr().levelStartTally();
    SaveData data{.worldNum = level->worldNum,
                  .levNum = level->levNum,
                  .lives = tally.lives,
                  .coins = tally.coins,
                  .score = tally.score,
                  .keyCodes = btnMngr().keyCodes(),
                  .tutorialsEnabled = tutMngr().tutorialsEnabled() ? 1 : 0};
    std::copy_n(statMngr().pStateVec.begin(), data.pStates.size(), data.pStates.begin());
    return data;
}

}
