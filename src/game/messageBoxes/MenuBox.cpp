/*
 * Lists six rows of text under one cursor and acts on the row that the jump key picks. `initiate`
 * lets the base class build the rows, then restores the cursor from the message box manager, and
 * `destroy` saves it back there. Rows that lead to another box go through `closeFor`, which queues
 * that box and shrinks the menu.
 */
#include "messageBoxes/MenuBox.h"

#include "display/Clip.h"
#include "display/TextField.h"
#include "managers/MessageBoxManager.h"
#include "managers/SoundManager.h"
#include "managers/TutorialManager.h"
#include "messageBoxes/Invitations.h"
#include "messageBoxes/MessageBoxSounds.h"
#include "messageBoxes/PlainMessageBox.h"
#include "messageBoxes/SetButtonsDialog.h"
#include "text/MenuBoxItems.h"
#include "text/TextColors.h"
#include "utils/Strings.h"

namespace drov {
namespace {

using namespace MenuBoxItems;

constexpr double SPACE_BTWN_ITEMS = 38;        // px
constexpr double LEFT_MARGIN = 15;             // px
constexpr double SELECTOR_LEFT_MARGIN = 8;     // px
constexpr double SELECTOR_BOTTOM_MARGIN = 16;  // px

std::string_view tutorialsRow()
{
    return tutMngr().tutorialsEnabled() ? TUTORIALS_ON : TUTORIALS_OFF;
}

}

MenuBox::MenuBox(std::string_view firstRow, std::string_view secondRow) : ownRows{firstRow, secondRow} {}

void MenuBox::initiate()
{
    // Two menus at once would share `activeMenu` and the saved position.
    if (activeMenu)
        throw SingletonError();
    activeMenu = this;
    // Fills `rows` by way of `setUpText`, so it must run before `showSelection` indexes them.
    MessageBox::initiate();
    SELECTOR = add<Clip>("MushroomSelector");
    cSelNum = msgBxMngr().lastMenuPosition();
    showSelection();
}

void MenuBox::setUpText()
{
    TXT_CONT->x += LEFT_MARGIN;
    for (const auto item :
         {ownRows[0], ownRows[1], PLAY_NEW_VERSION, SET_BUTTONS, tutorialsRow(), GAME_PAD_INFO}) {
        TextField& row = addText(item);
        // The size is read before the row is pushed: the first row sits at 0, the third at 76.
        row.y = SPACE_BTWN_ITEMS * static_cast<double>(rows.size());
        rows.push_back(&row);
    }
}

std::string MenuBox::text() const
{
    std::string all;
    for (const TextField* row : rows)
        all += concat(all.empty() ? "" : "\n", row->text());
    return all;
}

void MenuBox::moveSelection(int rowsDown)
{
    const int count = static_cast<int>(rows.size());
    // Adding the count keeps the remainder from going negative. With six rows, up from row 0 gives
    // (0 - 1 + 6) % 6 = 5, and down from row 5 gives 0.
    cSelNum = (cSelNum + rowsDown + count) % count;
    showSelection();
    sndMngr().playSoundNow(MessageBoxSounds::SN_CHANGE_SELECTION);
}

void MenuBox::showSelection()
{
    const TextField* selected = rows[cSelNum];
    for (TextField* row : rows)
        row->setColor(isLocked(row->text()) ? COLOR_GRAY : row == selected ? COLOR_PINK : COLOR_WHITE);
    SELECTOR->moveTo(SELECTOR_LEFT_MARGIN, selected->y + SELECTOR_BOTTOM_MARGIN);
}

void MenuBox::pressJmpBtn()
{
    chooseItem(rows[cSelNum]->text());
}

void MenuBox::chooseItem(std::string_view item)
{
    if (item == PLAY_NEW_VERSION) {
        closeFor(Invitations::playNewVersion());
    } else if (item == SET_BUTTONS) {
        closeFor(createSetButtonsDialog());
    } else if (item == GAME_PAD_INFO) {
        closeFor(Invitations::gamePadInfo());
    } else {
        // The switch may refuse, so the row shows what it says afterwards.
        tutMngr().setTutorialsEnabled(!tutMngr().tutorialsEnabled());
        rows[cSelNum]->setText(std::string(tutorialsRow()));
    }
    sndMngr().playSoundNow(MessageBoxSounds::SN_CHOOSE_ITEM);
}

void MenuBox::closeForNotice(std::string_view message)
{
    closeFor(create<PlainMessageBox>(message));
}

void MenuBox::closeFor(std::shared_ptr<MessageBox> box)
{
    // Both links are set before `cancel`: `box` gets the menu that follows it, and this menu gets
    // `box`.
    msgBxMngr().writeNextMainMenu(*box);
    nextMsgBxToCreate = std::move(box);
    cancel();
}

void MenuBox::destroy()
{
    msgBxMngr().saveLastMenuPosition(cSelNum);
    // Must be cleared before the base class opens the next box, since that may be a menu whose
    // `initiate` throws while another is active.
    activeMenu = nullptr;
    MessageBox::destroy();
}

}
