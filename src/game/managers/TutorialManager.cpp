/*
 * Turns a moment in the game into lookup keys, collects the help texts still unseen under those
 * keys and passes them to the message box manager as one batch.
 */
#include "managers/TutorialManager.h"

#include "characters/Character.h"
#include "managers/MessageBoxManager.h"
#include "messageBoxes/StartMenu.h"
#include "utils/Strings.h"

namespace drov {

void TutorialManager::characterSelect()
{
    // The start menu is only shrinking away. After any other box the text waits for a later select screen.
    MessageBox* box = MessageBox::activeInstance;
    if (!box || dynamic_cast<StartMenu*>(box))
        show({"characterSelect"});
}

void TutorialManager::startLevel(const Character& character)
{
    show({"firstTimeStart", concat(character.identity.key, "Start")});
}

void TutorialManager::gotPowerUp(const Character& character)
{
    show({concat(character.identity.key, "PowerUp")});
}

void TutorialManager::show(std::initializer_list<std::string> keys)
{
    std::vector<std::string> texts;
    for (const std::string& key : keys) {
        // A key with no entry left is skipped. When a character's "PowerUp" text has been shown,
        // the next power-up gathers nothing and no box opens.
        const auto tutorial = std::ranges::find(unseen, key, &Tutorial::key);
        if (tutorial == unseen.end())
            continue;
        std::ranges::copy(tutorial->texts, std::back_inserter(texts));
        // Comes after the copy, since erasing invalidates the iterator.
        unseen.erase(tutorial);
    }
    if (!texts.empty())
        msgBxMngr().tutorialStart(texts);
}

}
