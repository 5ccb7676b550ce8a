/*
 * Wraps and centres one message, and uses up whichever key closes it, so that the press handlers
 * do not get it as well.
 */
#include "messageBoxes/PlainMessageBox.h"

#include "main/GlobalFunctions.h"

namespace drov {
namespace {

constexpr double TXT_LEADING = 7;  // px

}

bool PlainMessageBox::takeAnyKey(int)
{
    cancel();
    return true;
}

void PlainMessageBox::setUpText()
{
    TextField& message = addText(msgStr);
    message.setFormat(GlobalFunctions::centredFormat(TXT_LEADING));
    message.wrapAt(TEXT_WIDTH);
}

}
