/*
 * Swaps the player's present key names into msgStr before the base class sets the text up.
 */
#include "messageBoxes/TutorialBox.h"

#include "managers/ButtonManager.h"
#include "text/KeyCodeToString.h"

namespace drov {

void TutorialBox::setUpText()
{
    msgStr = KeyCodeToString::withKeyNames(msgStr, btnMngr().keyCodes());
    PlainMessageBox::setUpText();
}

}
