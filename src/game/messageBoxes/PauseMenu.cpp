/*
 * Adds resuming and saving to the shared menu rows. Choosing to resume does the same as the pause
 * key.
 */
#include "messageBoxes/PauseMenu.h"

#include "managers/EventManager.h"
#include "managers/SaveManager.h"
#include "managers/SoundManager.h"
#include "messageBoxes/MessageBoxSounds.h"
#include "text/MenuBoxItems.h"
#include "text/MessageBoxMessages.h"

namespace drov {

PauseMenu::PauseMenu() : MenuBox(MenuBoxItems::RESUME_GAME, MenuBoxItems::SAVE_GAME) {}

void PauseMenu::pressPseBtn()
{
    // `destroyed` fires at the end of the shrinking, so the game stays paused until then.
    destroyed.listen([] { eventMngr().unpauseGame(); });
    cancel();
}

void PauseMenu::reportFailedSave()
{
    if (saveMngr().takeSaveFailure())
        closeForNotice(MessageBoxMessages::SAVE_GAME_ERROR);
}

void PauseMenu::reachedMaxSize()
{
    MenuBox::reachedMaxSize();
    // Catches a failure that came up before the menu was fully open.
    reportFailedSave();
}

void PauseMenu::chooseItem(std::string_view item)
{
    if (item == MenuBoxItems::RESUME_GAME) {
        pressPseBtn();
    } else if (item == MenuBoxItems::SAVE_GAME) {
        // While a save dialog is open no second save is started, though the sound still plays.
        if (!saveMngr().dialogIsOpen())
            saveMngr().saveData();
        sndMngr().playSoundNow(MessageBoxSounds::SN_CHOOSE_ITEM);
    } else {
        MenuBox::chooseItem(item);
    }
}

}
