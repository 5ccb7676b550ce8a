/*
 * Puts two answers below a message and keeps the choice in `positive`. Left and right both flip
 * it, since there are only two answers. The jump key reports it through `answered` and then closes
 * the box.
 */
#include "messageBoxes/PlainMessageMenuBox.h"

#include "display/Clip.h"
#include "display/TextField.h"
#include "managers/SoundManager.h"
#include "messageBoxes/MessageBoxSounds.h"
#include "text/TextColors.h"

namespace drov {
namespace {

constexpr double ITEM_TXT_TOP_PADDING = 30;       // px
constexpr double SELECTOR_BOTTOM_MARGIN = 17;     // px
constexpr double SELECTOR_RIGHT_PADDING = 7;      // px
// With a message width of 374 the answers are centred at 93.5 and 280.5.
constexpr std::array ANSWER_CENTRES{0.25, 0.75};  // of the message's width

}

PlainMessageMenuBox::PlainMessageMenuBox(std::string_view message, Answers answers, bool suggestPositive)
    : PlainMessageBox(message), answers(answers), positive(suggestPositive)
{
}

void PlainMessageMenuBox::initiate()
{
    // Creates the answer fields by way of `setUpText`, and `showSelection` needs them.
    PlainMessageBox::initiate();
    SELECTOR = add<Clip>("MushroomSelector");
    showSelection();
}

void PlainMessageMenuBox::setUpText()
{
    PlainMessageBox::setUpText();
    // Measured once, before an answer is added, so that both stand at the same height.
    const double top = TXT_CONT->height() + ITEM_TXT_TOP_PADDING;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        answerTxts[i] = &addText(answers[i]);
        answerTxts[i]->moveTo(TEXT_WIDTH * ANSWER_CENTRES[i] - answerTxts[i]->width() / 2, top);
    }
}

void PlainMessageMenuBox::switchAnswer()
{
    positive = !positive;
    showSelection();
    sndMngr().playSoundNow(MessageBoxSounds::SN_CHANGE_SELECTION);
}

void PlainMessageMenuBox::showSelection()
{
    TextField& selected = *answerTxts[positive ? 1 : 0];
    for (TextField* answer : answerTxts)
        answer->setColor(answer == &selected ? COLOR_PINK : COLOR_WHITE);
    SELECTOR->moveTo(selected.x - SELECTOR_RIGHT_PADDING, selected.y + SELECTOR_BOTTOM_MARGIN);
}

void PlainMessageMenuBox::pressJmpBtn()
{
    sndMngr().playSoundNow(positive ? MessageBoxSounds::SN_CHOOSE_ITEM : MessageBoxSounds::SN_CANCEL_ITEM);
    // Emitted before `cancel`, so a listener can still chain the box that comes next.
    answered.emit(positive);
    cancel();
}

}
