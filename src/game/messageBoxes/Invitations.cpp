/*
 * Builds the two-answer boxes that lead out of a menu. Both helpers create a box, hook a listener
 * to its `answered` signal and return it unopened. What follows a page box is left to the caller,
 * as in `MenuBox::closeFor`, while a form box settles its own successor when the answer comes.
 */
#include "messageBoxes/Invitations.h"

#include "Drovanta.h"
#include "host/Runtime.h"
#include "managers/MessageBoxManager.h"
#include "messageBoxes/MessageBoxSpriteContainer.h"
#include "messageBoxes/PlainMessageMenuBox.h"
#include "text/MenuBoxItems.h"
#include "text/MessageBoxMessages.h"

namespace drov::Invitations {
namespace {

using namespace MessageBoxMessages;

constexpr PlainMessageMenuBox::Answers ANSWERS{MenuBoxItems::CANCEL, MenuBoxItems::OKAY};
constexpr bool SUGGEST_OKAY = true;

std::shared_ptr<MessageBox> toPage(std::string_view message, const std::string& address,
                                   bool suggestOkay = false)
{
    const auto box = create<PlainMessageMenuBox>(message, ANSWERS, suggestOkay);
    box->answered.listen([address](bool okay) {
        if (okay)
            runtime().host.openPage(address);
    });
    return box;
}

std::shared_ptr<MessageBox> toForm(std::string_view message, const std::string& recipient)
{
    const auto box = create<PlainMessageMenuBox>(message, ANSWERS);
    // The box is captured by reference because the listener lives in that box's own signal; a
    // shared pointer here would keep it alive for ever. `answered` fires before the box cancels
    // itself, so what is chained here is in place by the time it has shrunk away.
    box->answered.listen([&asking = *box, recipient](bool okay) {
        if (okay)
            asking.chain<PlainMessageBox>(TEXT_ENTRY_START).chain<MessageBoxSpriteContainer>(recipient);
        else
            msgBxMngr().writeNextMainMenu(asking);
    });
    return box;
}

}

std::shared_ptr<MessageBox> gamePadInfo()
{
    return toPage(GAME_PAD_INFO_MSG_1, game().settings.gamePadInfoUrl);
}

std::shared_ptr<MessageBox> playNewVersion()
{
    return toPage(PLAY_NEW_VERSION_MSG_1, game().settings.newVersionUrl, SUGGEST_OKAY);
}

std::shared_ptr<MessageBox> recommendNewVersion()
{
    return toPage(RECOMMEND_PLAY_NEW_VERSION_MSG_1, game().settings.newVersionUrl, SUGGEST_OKAY);
}

std::shared_ptr<MessageBox> sendFeedback()
{
    return toForm(SEND_FEEDBACK_MSG_1, game().settings.feedbackRecipient);
}

std::shared_ptr<MessageBox> reportABug()
{
    return toForm(REPORT_A_BUG_MSG_1, game().settings.bugRecipient);
}

}
