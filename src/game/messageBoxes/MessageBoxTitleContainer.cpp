/*
 * Shows the title picture in a box centred at a height of its own, and tells the title screen when
 * it is fully grown.
 */
#include "messageBoxes/MessageBoxTitleContainer.h"

#include "screens/TitleScreen.h"

namespace drov {
namespace {

constexpr double CENTRE_Y = 160;  // px

}

MessageBoxTitleContainer::MessageBoxTitleContainer()
{
    centre.y = CENTRE_Y;
}

bool MessageBoxTitleContainer::takeAnyKey(int)
{
    TitleScreen::instance->clickHandler();
    return true;
}

void MessageBoxTitleContainer::setUpText()
{
    TXT_CONT->add<Clip>("TitleBmp");
}

void MessageBoxTitleContainer::reachedMaxSize()
{
    // Arms the box before the title screen is told.
    MessageBox::reachedMaxSize();
    TitleScreen::instance->titleBoxFinishedGrowing();
}

}
