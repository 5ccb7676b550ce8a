/*
 * Picks the menu that follows a box, and strings tutorial texts into a chain of boxes whose last
 * one thaws the level.
 */
#include "managers/MessageBoxManager.h"

#include "characters/Character.h"
#include "level/Level.h"
#include "managers/GameStateManager.h"
#include "messageBoxes/Invitations.h"
#include "messageBoxes/PauseMenu.h"
#include "messageBoxes/StartMenu.h"
#include "messageBoxes/TutorialBox.h"

namespace drov {

void MessageBoxManager::writeNextMainMenu(MessageBox& box) const
{
    if (gsMngr().gameState() == GameStates::PAUSE)
        box.nextMsgBxToCreate = create<PauseMenu>();
    else
        box.nextMsgBxToCreate = create<StartMenu>();
}

void MessageBoxManager::recommendNewVersionOnce()
{
    if (!std::exchange(showedNewVersionMsg, true))
        Invitations::recommendNewVersion()->initiate();
}

void MessageBoxManager::tutorialStart(const std::vector<std::string>& texts)
{
    const auto first = create<TutorialBox>(texts.front());
    MessageBox* last = first.get();
    for (auto text = texts.begin() + 1; text != texts.end(); ++text)
        last = &last->chain<TutorialBox>(*text);
    // Only the end of the last box thaws the level, so it stays frozen between boxes.
    last->destroyed.listen([this] { tutorialEnd(); });

    // A box already on screen is not replaced: the series follows it, though the freeze below
    // begins at once.
    if (MessageBox::activeInstance)
        MessageBox::activeInstance->nextMsgBxToCreate = first;
    else
        first->initiate();

    if (level) {
        level->freezeGame();
        playerStopAnim = std::exchange(player->stopAnim, true);
    }
}

void MessageBoxManager::tutorialEnd()
{
    // The level may have gone while the boxes were up, and then there is nothing to thaw.
    if (!level)
        return;
    level->unfreezeGame();
    player->stopAnim = playerStopAnim;
}

}
