/*
 * Runs the title menu and turns the choice of a game away with a notice until loading is complete.
 * After that, a new game closes the menu and starts, while loading a game goes through the save
 * manager and leaves the menu to it. Stage clicks are answered too, from the time the menu is at
 * full size until cancel().
 */
#include "messageBoxes/StartMenu.h"

#include "host/Runtime.h"
#include "managers/SaveManager.h"
#include "managers/ScreenManager.h"
#include "managers/SoundManager.h"
#include "messageBoxes/MessageBoxSounds.h"
#include "preloader/PreloaderGraphic.h"
#include "text/MenuBoxItems.h"
#include "text/MessageBoxMessages.h"

namespace drov {
namespace {

using namespace MenuBoxItems;

constexpr double CENTRE_Y = 190;  // px; it leaves the heroes in view

}

StartMenu::StartMenu() : MenuBox(NEW_GAME, LOAD_GAME)
{
    centre.y = CENTRE_Y;
}

void StartMenu::initiate()
{
    MenuBox::initiate();
    // The grey rows light up by themselves when the last byte arrives.
    if (!PreloaderGraphic::finishedLoading())
        enterFrame = runtime().stage().enterFrame.connect([this] { showSelection(); });
}

void StartMenu::reachedMaxSize()
{
    MenuBox::reachedMaxSize();
    click = runtime().stage().clicked.connect([this](Point) { refuse(MessageBoxMessages::USE_ARROW_KEYS); });
    saveMngr().loadPickedFile();
}

void StartMenu::cancel()
{
    // Cut before the base class starts to cancel, so that a click from here on no longer brings up
    // the arrow-key notice.
    click.disconnect();
    MenuBox::cancel();
}

bool StartMenu::isLocked(std::string_view item) const
{
    return (item == NEW_GAME || item == LOAD_GAME) && !PreloaderGraphic::finishedLoading();
}

void StartMenu::chooseItem(std::string_view item)
{
    if (isLocked(item)) {
        refuse(MessageBoxMessages::WAIT_FOR_LOAD);
    } else if (item == NEW_GAME) {
        // The menu is cancelled, and its click connection with it, before the new game starts.
        cancel();
        scrnMngr().startNewGame();
        sndMngr().playSoundNow(MessageBoxSounds::SN_START_NEW_GAME);
    } else if (item != LOAD_GAME) {
        // Rows other than the two games are left to the base class; what falls through to the next
        // branch is LOAD_GAME. If the file dialog is already open, that choice does nothing and
        // makes no sound.
        MenuBox::chooseItem(item);
    } else if (!saveMngr().dialogIsOpen()) {
        saveMngr().loadSaveData();
        sndMngr().playSoundNow(MessageBoxSounds::SN_CHOOSE_ITEM);
    }
}

void StartMenu::refuse(std::string_view reason)
{
    closeForNotice(reason);
    sndMngr().playSoundNow(MessageBoxSounds::SN_CANCEL_ITEM);
}

}
